#pragma once

#include "scenes/kit/kit.h"

/// Lets a figure from the cloud that is longer than any sum the game makes, as one that a backend may still
/// hold, wrap between its groups and make its box taller, where it would be cut off even when shrunk.
kit::Node wraps_when_long(kit::Node figure);

void build_shop_screens();
void build_gym_screen();
void build_place_screens();
