/*
 * Declares the outings panel and, as constants, the four outings that it offers. Each constant
 * names its toggle through a member pointer, so the panel gets from the toggle that is on to the
 * costs, effects and texts without a branch for each outing.
 */
#pragma once

#include "production/timed_run.h"

// Declared ahead because the class returns a pointer to it, while the full struct needs the class
// for the member pointer to its toggle.
struct Outing;

/// Outings: money, stamina and sometimes health for inspiration and a better mood.
class LingGanHuoQu : public StaticScript<LingGanHuoQu>, public TimedRun {
 public:
  void LingGan_Panel();                ///< Opens the panel.
  void KaishiZhixing();                ///< Starts the selected outing.
  void QuedingAnniu() { Collect(1); }  ///< Collects its inspiration.
  void GuanggaoZhixing();              ///< Collects it threefold, after an advert.

  ui::Widget* LingGanPanel = nullptr;
  ui::Toggle* Game = nullptr;          ///< Playing games.
  ui::Toggle* Sanbu = nullptr;         ///< A walk.
  ui::Toggle* Meishuguan = nullptr;    ///< The art gallery.
  ui::Toggle* Dianwancheng = nullptr;  ///< The arcade.
  ui::Widget* Sanbu_Suo = nullptr;     ///< Their locks.
  ui::Widget* Meishuguan_Suo = nullptr;
  ui::Widget* Dianwancheng_Suo = nullptr;

  // A lock goes once its level is reached: at 3 the walk is locked, at 4 it is open.
  static constexpr int kWalkLevel = 4;
  static constexpr int kGalleryArtLevel = 4;
  static constexpr int kArcadeLevel = 8;

 private:
  const Outing* Selected() const;
  void RollResult() override;
  void Collect(int factor);

  // Set by RollResult and emptied by Collect, so it is 0 between a collection and the next roll.
  int duoshaolinggan = 0;  ///< The inspiration rolled.
};

struct Outing {
  // Says which member of the panel holds the toggle and isn't a toggle itself, so it has to be
  // applied to an instance, as Selected does.
  ui::Toggle* LingGanHuoQu::*toggle;
  // Positive amounts, taken off at the start; having exactly this much is enough.
  int money, stamina;  ///< What it costs.
  int health, mood;    ///< What it changes. Health that it takes must be there.
  std::array<int, 4> inspiration;
  std::string_view picture, run_text, refusal;
  // At 0 the outing has no lucky day, and find_text is never shown.
  int find = 0;  ///< The money that a lucky day brings.
  std::string_view find_text = {};
  // Shown after the costs are paid; when it is empty, no toast appears.
  std::string_view start_toast = {};
};

// Needs 5 health to set out, since its health change is -5.
inline constexpr Outing kPlayGames{.toggle = &LingGanHuoQu::Game,
                                   .money = 100,
                                   .stamina = 25,
                                   .health = -5,
                                   .mood = 10,
                                   .inspiration = {10, 15, 20, 25},
                                   .picture = "JinbiLinggan/玩游戏",
                                   .run_text = "游戏真好玩，我要玩一天！",
                                   .refusal = "→金钱或者体力或者健康值不足←"};
// Gives health, so only money and stamina can refuse it, as its refusal says.
inline constexpr Outing kWalk{.toggle = &LingGanHuoQu::Sanbu,
                              .money = 50,
                              .stamina = 30,
                              .health = 10,
                              .mood = 10,
                              .inspiration = {12, 18, 25, 35},
                              .picture = "JinbiLinggan/散步",
                              .run_text = "风景真好，应该多出来走走",
                              .refusal = "→金钱或者体力不足←",
                              .find = 3000,
                              .find_text = "天降大运，路上捡到3000元"};
// Leaves health alone, so can_go passes it on 1000 money and 25 stamina.
inline constexpr Outing kGallery{.toggle = &LingGanHuoQu::Meishuguan,
                                 .money = 1000,
                                 .stamina = 25,
                                 .health = 0,
                                 .mood = 20,
                                 .inspiration = {25, 35, 45, 50},
                                 .picture = "JinbiLinggan/美术馆",
                                 .run_text = "会画画真好，呜呜，好缺美工",
                                 .refusal = "→金钱或者体力不足←"};
// Asks for the most of the four: 3000 money, 40 stamina and 30 health. With 29 health it is
// refused, with 30 it can start.
inline constexpr Outing kArcade{.toggle = &LingGanHuoQu::Dianwancheng,
                                .money = 3000,
                                .stamina = 40,
                                .health = -30,
                                .mood = 50,
                                .inspiration = {60, 70, 80, 90},
                                .picture = "JinbiLinggan/电玩城",
                                .run_text = "打游戏打游戏！我要疯狂打游戏！",
                                .refusal = "→金钱或者体力或健康值不足←",
                                .find = 10'000,
                                .find_text = "游戏奖励10000元！",
                                .start_toast = "获得60点灵感"};
