#pragma once

// The publishing licence (版号) of the current game.

#include "core/script.h"

inline constexpr int kLicenceFee = 30'000;

/// Shows whether the player may apply for a licence.
class GameFaXing : public StaticScript<GameFaXing> {
 public:
  void BanHao_TiaoJian();

  ui::Button* ShenqingBanHao = nullptr;  ///< Applies.
  ui::Text* Gongsi = nullptr;            ///< The conditions: a company, the fee and the genre's level.
  ui::Text* cailiaofei = nullptr;
  ui::Text* zhutilevel = nullptr;
};

/// The application: decided after a countdown, or at once after an advert.
class BanHaoShenQing : public StaticScript<BanHaoShenQing> {
 public:
  void putongshenqing();    ///< The ordinary application.
  void Guanggaoshenqing();  ///< The one by advert.
  /// Counts a pending application down, with the apply button off.
  void StartCountdown();

 private:
  Routine putong_Shenqingbanhao();
  void BanhaoShenqingMain();  ///< One tick.
};
