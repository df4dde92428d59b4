#pragma once

#include "core/script.h"

/// The rival companies, which release a game every fifth day, and the genre market that everyone shares.
class AIGongSi : public StaticScript<AIGongSi> {
 public:
  void AIGngsiChanpin();  ///< One rival releases a game.

  void Zhuyaoleixing_Zong();  ///< Adds up the genres' pick counters.
  /// Works out the saturations from the counters and the stored total. A total of 0 leaves them alone.
  void ZhuyaoleixingShichangjisuan();
  /// Both in turn, after a counter changed.
  void RecountMarket();

 private:
  struct Release;

  PlayerData::AIGongSi& PickRival();
  void Zhuyaoleixingsuiji(Release& game);  ///< Picks the genre.
  /// Picks publisher, engine and price, sells the game and pays any royalty.
  void AIzuopinshoumaifenshu(const PlayerData::AIGongSi& rival, Release& game);
  void AddRankingRecord(const PlayerData::AIGongSi& rival, const Release& game);
  void OfferToFactory(const PlayerData::AIGongSi& rival, const Release& game);
};
