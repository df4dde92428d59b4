/*
 * Decides which engine a rival's game uses, from the own engine's lead over the online one and the
 * royalty rate asked. Each row of the odds table may yield a threshold, and a draw at or below it
 * takes the own engine. When no row yields one, a rented engine is rolled.
 */
#include "production/licensing.h"

#include <array>

#include "core/script.h"

namespace {

/// The lowest share of the highest rate that still falls in each price band.
constexpr std::array kBandFloors{0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0.0};

// Thresholds are inclusive on draws of 0 to 100, so 33 wins 34 times in 101. They never fall from
// one band to the next, so a lower royalty is never less attractive.
struct Odds {
  std::array<int, kBandFloors.size()> by_band;
  int when_outdated;  ///< While the own engine is below even the single-player engine.
};

constexpr std::array<Odds, kLicensingRows> kOdds{{
    {{33, 40, 45, 50, 50, 50, 60, 70, 90, 100}, 32},
    {{38, 42, 48, 50, 55, 60, 70, 80, 90, 100}, 31},
    {{40, 45, 50, 55, 58, 65, 80, 85, 95, 100}, 30},
    {{50, 53, 56, 60, 60, 70, 80, 90, 100, 100}, 29},
    {{60, 63, 66, 68, 70, 80, 80, 90, 100, 100}, 28},
    {{65, 68, 70, 75, 80, 83, 86, 90, 100, 100}, 27},
    {{80, 83, 86, 88, 93, 96, 98, 98, 100, 100}, 26},
    {{90, 92, 93, 94, 95, 96, 98, 98, 100, 100}, 25},
    {{95, 96, 97, 98, 99, 99, 100, 100, 100, 100}, 24},
    {{100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, 23},
}};

int level_of(const PlayerData& data, int engine_index) {
  return data.AIYinQing[engine_index].AI_YinQing_DanJi_LEVEL;
}

std::optional<int> threshold_of_row(const PlayerData& data, int row) {
  const int lead = own_engine_lead(data);
  if (lead == row)
    return licensing_threshold(row, data.Ziyanyinqing_shezhijiage,
                               data.AIYinQing[kOwnEngine].AI_yinqingMoeny);
  const Odds& odds = engine::at(kOdds, row);
  if (level_of(data, kOwnEngine) < level_of(data, kSinglePlayerEngine)) return odds.when_outdated;
  // A lead of 12 matches no row, so each row gives its first entry and the last row's 100 decides:
  // the own engine is certain.
  if (lead >= kLicensingRows - 1) return odds.by_band.front();
  return std::nullopt;
}

}  // namespace

int own_engine_lead(const PlayerData& data) {
  return engine::subtract(level_of(data, kOwnEngine), level_of(data, kOnlineEngine));
}

std::optional<int> licensing_threshold(int row, double rate, int highest_rate) {
  // The floors descend, so the first one reached is the right band. Rate 20 of at most 30 misses
  // 27, 24 and 21 but reaches 18, which is band 3, and row 0 gives 50.
  for (std::size_t band = 0; band < kBandFloors.size(); ++band)
    if (rate >= highest_rate * kBandFloors[band]) return engine::at(kOdds, row).by_band[band];
  return std::nullopt;
}

int roll_licensed_engine(const PlayerData& data) {
  // Every row draws, and the last one that has a threshold decides.
  std::optional<int> chosen;
  for (int row = 0; row < kLicensingRows; ++row) {
    const int draw = engine::random::range(0, 101);
    if (const auto threshold = threshold_of_row(data, row))
      chosen = draw <= *threshold ? kOwnEngine : roll_rented_engine();
  }
  return chosen ? *chosen : roll_rented_engine();
}

// The upper end is excluded, so the own engine can't come up; this needs the rented engines to sit
// directly below kOwnEngine.
int roll_rented_engine() { return engine::random::range(kSinglePlayerEngine, kOwnEngine); }
