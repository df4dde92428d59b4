#pragma once

void build_shop_screens();
void build_gym_screen();
void build_place_screens();
