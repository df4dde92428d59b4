#pragma once

// The odds that a rival builds a game on the player's own engine.

#include <optional>

#include "core/player_data.h"

/// The odds table has a row for each lead of 0 to 9 levels over the online engine.
inline constexpr int kLicensingRows = 10;

/// By how many levels the own engine stands above the online engine.
int own_engine_lead(const PlayerData& data);

/// The highest draw of 0 to 100 that takes the own engine, on this row and at this royalty rate. A negative
/// rate has none.
std::optional<int> licensing_threshold(int row, double rate, int highest_rate);

/// The engine of a rival's game, once the player has an own engine.
int roll_licensed_engine(const PlayerData& data);

/// One of the two rented engines, by chance.
int roll_rented_engine();
