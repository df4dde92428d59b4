#pragma once

#include <string>
#include <string_view>

#include "core/player_data.h"

/// The save record as indented JSON, without a closing line end. `from_save_text` accepts whatever this
/// gives.
std::string to_save_text(const PlayerData& record);

/// Reads a save file's text. Throws unless it is one JSON object whose known keys have the right types.
PlayerData from_save_text(std::string_view text);
