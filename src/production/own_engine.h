#pragma once

#include "core/script.h"

/// The player's own engine: unlocking it, researching its modules, and the royalty that rivals pay for it.
class ZiYanYinQing : public StaticScript<ZiYanYinQing> {
 public:
  void OnStart() override;
  void ShowTab();  ///< Its tab of the engine panel was chosen.

  void JiesuoZiyanyinqing_Button();  ///< Unlocks it.
  // Each opens the research dialog of one module.
  void Tuxingyinxiao_Panel() { OpenResearch(0); }
  void Wulipengzhuang_Panel() { OpenResearch(1); }
  void Wangluoyinqing_Panel() { OpenResearch(2); }
  void Button_Level();      ///< Starts the research of the open module.
  void Jiagetuodongtiao();  ///< The royalty slider moved.
  void Tiqushouyi();        ///< Withdraws the royalty.

  /// Why the open module can't be researched whatever the player has; empty when it can.
  std::string_view Hindrance() const;

  ui::Widget* JiesuoYanjiu_Panel = nullptr;  ///< The unlock panel.
  ui::InputField* ZiyanyinqingName = nullptr;
  ui::Text* ZIYANYINQINGNAMETEXT = nullptr;

  ui::Slider* JiageShezhi = nullptr;     ///< The royalty rate.
  ui::Text* MeiyueJiage = nullptr;       ///< The same in words.
  ui::Text* Zuyonggailv = nullptr;       ///< The odds of being licensed.
  ui::Text* Gameshiyongliang = nullptr;  ///< The games built on it.
  ui::Text* MeiyueShouyou = nullptr;     ///< The royalty waiting.

  ui::Text* Tuxingyinxiao_Level = nullptr;   ///< Graphics and sound.
  ui::Text* Wulipengzhuang_Level = nullptr;  ///< Physics.
  ui::Text* Wangluoyinqing_Level = nullptr;  ///< Networking.
  ui::Image* graphics_bar = nullptr;
  ui::Image* physics_bar = nullptr;
  ui::Image* network_bar = nullptr;

  ui::Widget* Yanjiu_Panel = nullptr;  ///< The research dialog.
  ui::Text* YanjiuYinqingPanel_Text1 = nullptr;
  ui::Text* YanjiuYinqingPanel_Text2 = nullptr;
  ui::Text* YanjiuYinqing_Level1 = nullptr;
  ui::Text* YanjiuYinqing_Level2 = nullptr;
  ui::Text* XiaohaoMoney = nullptr;  ///< What it costs.
  ui::Text* Xiaohaotili = nullptr;
  ui::Text* Xiaohaokejidian = nullptr;

  static constexpr int kUnlockPrice = 300'000;

 private:
  void ZiyanyinqingHanshu();  ///< Refreshes the tab and moves the research on, five times a second.
  void CompleteResearch(int module_index);
  void OpenResearch(int module_index);
  void ShowResearch();
  void ShowFigures();
  void ShowOdds();
  void FitSlider();

  int open_module_ = 0;
};
