#pragma once

// The tables that a save gets once: first by seeding, then by the migration. Their values are in `world/`.

#include "core/script.h"

/// Seeds the theme catalogue.
class AIZhuTi : public StaticScript<AIZhuTi> {
 public:
  void ZhuTi_Tianjia_A();
};

void seed_engines(PlayerData& data);
void seed_rivals(PlayerData& data);
void seed_publishers(PlayerData& data);
void seed_platforms(PlayerData& data);
void seed_candidates(PlayerData& data);
void seed_shop(PlayerData& data);
void seed_update_entries(PlayerData& data);

// The two revisions skip the rows that a short list lacks.
void revise_update_entries(PlayerData& data);
void revise_publishers(PlayerData& data);
void add_later_candidates(PlayerData& data);
void add_later_shop_items(PlayerData& data);

/// The rows of the shop table with the first two houses.
inline constexpr int kFirstHouseRow = 25;
inline constexpr int kSecondHouseRow = 26;
