#pragma once

#include "production/timed_run.h"

struct SideJob;

/// Side jobs: stamina, health and mood for money, with a chance of an accident.
class ZhuanQian : public StaticScript<ZhuanQian>, public TimedRun {
 public:
  void Zhuanqian_Panel();              ///< Opens the panel.
  void KaishiZhixing();                ///< Starts the selected job.
  void QuedingAnniu() { Collect(1); }  ///< Collects its pay.
  void GuanggaoZhixing();              ///< Collects it threefold, after an advert.

  ui::Widget* ZhuanqianPanel = nullptr;
  ui::Toggle* Banzhuan = nullptr;        ///< Carrying bricks.
  ui::Toggle* Songwaimai = nullptr;      ///< Delivering food.
  ui::Toggle* Jiedanchengxu = nullptr;   ///< A coding gig.
  ui::Toggle* Jiedanmeishu = nullptr;    ///< An art gig.
  ui::Widget* Songwaimai_Suo = nullptr;  ///< Their locks.
  ui::Widget* Chengxu_Suo = nullptr;
  ui::Widget* Meishu_Suo = nullptr;

  static constexpr int kDeliveryLevel = 4;
  static constexpr int kCodingLevel = 4;
  static constexpr int kArtLevel = 6;

 private:
  const SideJob* Selected() const;
  void RollResult() override { JisuanMoney(); }
  void JisuanMoney();
  /// Returns what it paid.
  int Collect(int factor);

  int Zhuanleduoshaoqian = 0;  ///< The pay rolled.
};

struct SideJob {
  ui::Toggle* ZhuanQian::*toggle;
  int stamina, health, mood;  ///< What it costs.
  std::array<int, 4> pay;
  std::string_view picture, run_text;
  int injury = 0;  ///< The health that an accident takes.
  std::string_view accident_text = {};
};

// clang-format off
inline constexpr SideJob kBricks{&ZhuanQian::Banzhuan, 30, 5, 10, {1500, 2000, 2500, 3000},
    "JinbiLinggan/搬砖", "搬呀搬呀搬呀~赚钱钱", 50, "啊！搬砖不小心摔到扭伤，健康-50"};
inline constexpr SideJob kDelivery{&ZhuanQian::Songwaimai, 20, 15, 5, {2500, 3500, 4000, 4500},
    "JinbiLinggan/送外卖", "骑上我心爱的小摩托~", 100, "啊！闯红灯被出车祸，健康-100"};
inline constexpr SideJob kCodingGig{&ZhuanQian::Jiedanchengxu, 25, 15, 15, {4000, 5000, 6000, 7000},
    "JinbiLinggan/敲代码", "努力敲代码，努力变头秃", 80, "每天都在熬夜，健康-80"};
inline constexpr SideJob kArtGig{&ZhuanQian::Jiedanmeishu, 50, 25, 25, {6000, 7000, 8000, 10'000},
    "JinbiLinggan/画画", "我是大艺术家！"};
// clang-format on
