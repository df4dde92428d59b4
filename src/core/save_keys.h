#pragma once

#include <concepts>
#include <type_traits>

#include "core/player_data.h"

// `for_each_key(record, visit)` calls `visit(key, field)` for each field of the save record, or of a record
// in one of its lists, in the order of the save file. The writer and the reader are built on it.

template <class Record, class Wanted>
concept MaybeConst = std::same_as<std::remove_const_t<Record>, Wanted>;

#define FIELD(type, key, ...) visit(#key, record.key);
#define RECORD(name) void for_each_key(MaybeConst<PlayerData::name> auto& record, auto&& visit) {
#define END_RECORD }
#include "core/save_records.inc"

void for_each_key(MaybeConst<PlayerData> auto& record, auto&& visit) {
#include "core/save_fields.inc"
}
#undef END_RECORD
#undef RECORD
#undef FIELD
