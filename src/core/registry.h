#pragma once

#include "core/script.h"
#include "platform/engine/audio.h"

/// The colours in which the rules say that something is in order, and that a live update is due.
inline constexpr ui::Color kAvailableBlue{67, 152, 190};
inline constexpr ui::Color kDueRed{226, 45, 20};
/// Of the update button while none is due.
inline constexpr ui::Color kUpToDateBrown{140, 108, 85};

/// The scene registry: the widgets that several features write, the toast, and the money and stamina
/// displays.
class GameObject_Zong : public StaticScript<GameObject_Zong> {
 public:
  void OnStart() override;

  /// The toast. Each stays its own time, below those raised before it that are still showing, or, where there
  /// is no room for it, once those after it have gone; the same text raised again shows once, for its new
  /// time.
  void ShowPrompt(std::string_view prompt);
  /// The texts of the toasts before the newest that may show beside it, oldest first.
  std::vector<std::string_view> EarlierPrompts() const;
  /// How many of the toasts before the newest the box has room for, the latest of them; the others wait,
  /// their time standing still, until there is room for them.
  void RoomForEarlierPrompts(std::size_t count);
  /// Caps the money and shows it.
  void Money_Show_Main();
  /// Keeps the stamina between 0 and its maximum, and shows it.
  void Tili_SHow_Main();
  /// Fills the player's experience bar.
  void UpdataBar_Time(float curAmount, int MaxAmount);

  void ShowLevel();
  void ShowFans();
  void ShowHaters();
  void ShowTechPoints();
  /// Draws a backpack item into its place in the room.
  void ShowInRoom(const PlayerData::Beibaoing& item);
  /// Says on the allocation page how many points each engine module takes, by the game kind.
  void ShowModuleCaps(int graphics, int physics, int network);

  // The steps of the new-game wizard, in wizard_steps.cpp.
  void KaiFaFangShi_XuanZhongAnNiu();  ///< A mode toggle changed.
  void Kaifafangshi_Xiayibu();         ///< From the mode page to page one.
  void Close_KaiFaYouXi_Onee() { KaiFaYouXi_One->set_scale(0); }
  void ZhuYaoLeiXing_HanShu();  ///< Copies the chosen genre's name, level and saturation into the project.
  void GameName_chuandi();      ///< Hands the typed name over to the project.
  void Shejidapeiyemian();      ///< Opens the allocation page.
  void ShowStudiedCaps();
  /// Until a sequel has its IP, the other rows of page one are covered.
  void OpenWizardRows(bool open);
  /// Sets the game-kind toggles quietly: their handler would drop the chosen engine.
  void ShowGameKind();

  // The status bar and the room.
  ui::Widget* FangjianPhoto = nullptr;  ///< The room, with a named sprite for each furnishing slot.
  ui::Button* KaifaButton = nullptr;    ///< The develop button.
  ui::Text* Money_Text_Show = nullptr;
  ui::Text* TiLi_Text_Show = nullptr;
  ui::Text* Fans_Text = nullptr;
  ui::Text* Heifen = nullptr;
  ui::Text* Kejidian = nullptr;
  ui::Text* Level = nullptr;
  ui::Text* Level_num = nullptr;
  ui::Image* Level2 = nullptr;  ///< The experience bar.
  ui::Text* Rongyudian = nullptr;

  // The steps of the release road, in release_steps.cpp.
  void Open_GamePingfen_Panel();     ///< The evaluation page.
  void Open_GameFaxing_Panel();      ///< The release page.
  void Open_XuanZeFaxing_Panel();    ///< The publishers.
  void Open_Pingtai_Panel();         ///< The platforms.
  void Open_Shenqingbanhao_Panel();  ///< The licence application.
  void GuanggaoJiaPingfen();         ///< An advert for a better review score.
  /// Name, quality, genre and theme on the release page.
  void ShowGameToRelease();

  // The toast.
  ui::Widget* Tishikuang = nullptr;
  ui::Image* prompt_image = nullptr;
  ui::Text* promptText = nullptr;  ///< The newest.
  /// The toasts before it that are still showing, a line each, oldest first.
  ui::Text* earlier_prompts = nullptr;
  float displayTime = 3;
  float fadeTime = 1;

  // The wizard.
  int KaiFaFangShi_Num = kNewIp;       ///< The development mode chosen on the mode page.
  ui::Widget* Kaifafangshi = nullptr;  ///< The mode page.
  ui::Toggle* YuanChuang = nullptr;    ///< A new IP.
  ui::Toggle* IPYanXu = nullptr;       ///< A sequel.
  ui::Toggle* ChaoXi = nullptr;        ///< A copy, which selects no mode.
  ui::Button* XiayiBu_KaiFaYouXi_One = nullptr;
  ui::Widget* KaiFaYouXi_One = nullptr;   ///< Page one.
  ui::Widget* Yuanchuangkaifa = nullptr;  ///< The marks of the three modes.
  ui::Widget* IPyanxu = nullptr;
  ui::Widget* Chaoxi = nullptr;
  ui::Widget* Yuanchuang_Panel = nullptr;
  ui::Widget* Ipyanxu_Panel = nullptr;
  ui::Button* Ipyanxuxiayibu = nullptr;
  ui::InputField* GameName = nullptr;
  ui::Button* suijianniu = nullptr;  ///< Makes a name up.
  ui::Toggle* DanJiGame = nullptr;
  ui::Toggle* WangLuoGame = nullptr;
  ui::Text* DanjiYouxiText = nullptr;
  ui::Text* WangluoText = nullptr;
  ui::Widget* youxileixing = nullptr;  ///< The covers of genre, theme, name, the two kinds and engine.
  ui::Widget* youxizhuti = nullptr;
  ui::Widget* youxiname = nullptr;
  ui::Widget* danjiyouxi = nullptr;
  ui::Widget* wangluoyoxui = nullptr;
  ui::Widget* yinqing = nullptr;

  // The levels on the study screen: code, planning, art, eloquence and the genres.
  ui::Text* daimashuipingLevelShow = nullptr;
  ui::Text* cehuashuipingLevelShow = nullptr;
  ui::Text* yinqingshuipLevelShow = nullptr;
  ui::Text* koucaishuipLevelShow = nullptr;
  ui::Text* JuesebanyanLevel = nullptr;
  ui::Text* DongzuoLevel = nullptr;
  ui::Text* ShejiLevel = nullptr;
  ui::Text* CelueLevel = nullptr;
  ui::Text* MoniLevel = nullptr;
  ui::Text* MOBALevel = nullptr;
  ui::Text* JingsuLevel = nullptr;
  ui::Text* XiuxianLevel = nullptr;

  // The allocation page.
  bool project_awaits_start = false;  ///< The page is open or put away; the develop button brings it back.
  ui::Widget* ShejiDapei_Panel = nullptr;
  ui::Text* tuxingyinxiaoLevelUp = nullptr;
  ui::Text* wulipengzhuagnLevelUp = nullptr;
  ui::Text* wangluoyinqingLevelUp = nullptr;

  // The evaluation and release pages.
  ui::Widget* Game_PingFen_Panel = nullptr;
  ui::Text* YinQingfahui = nullptr;    ///< How much of the engine was used.
  ui::Text* shejizhongdian = nullptr;  ///< The design matches.
  ui::Text* bugshengyu = nullptr;      ///< The bugs left.
  ui::Widget* Game_Faxing_Panel = nullptr;
  ui::Text* Game_Name = nullptr;
  ui::Text* Game_Pingfen = nullptr;      ///< The quality.
  ui::Text* Game_ZhuTi = nullptr;        ///< The genre.
  ui::Text* Game_ZiXuanZhuTi = nullptr;  ///< The theme.
  ui::Button* ShenQingBanHaoButton = nullptr;
  ui::Widget* ShenQingBanHao_Panel = nullptr;
  ui::Widget* FaXingShang_Panel = nullptr;
  ui::Button* Xuanzefaxing = nullptr;
  ui::Text* Faxingshang_Text = nullptr;
  ui::Text* Faxingshang_Lirun_Text = nullptr;  ///< The publisher's cut.
  ui::Widget* Pigntai_Panel = nullptr;
  ui::Button* XuanzePingtai = nullptr;
  ui::Text* Pingtai_Text = nullptr;
  ui::Text* PingTai_Huafei_Text = nullptr;

  // The company screen.
  ui::InputField* GongsiName = nullptr;

  // The sales card.
  ui::Widget* Game_Xiaoliang_Panel = nullptr;
  ui::Text* GameNameShow = nullptr;
  ui::Text* GamePingfenShow = nullptr;  ///< The review score.
  ui::Text* meMainType = nullptr;
  ui::Text* GameScendType = nullptr;  ///< The theme.
  ui::Text* GameZhonglei = nullptr;   ///< The game kind.
  ui::Text* Money_Text = nullptr;     ///< What the sale has earned.
  ui::Text* haoping_Text = nullptr;   ///< Good and bad reviews.
  ui::Text* chaping_Text = nullptr;
  ui::Widget* Fuwuqirenshushangxiantishi = nullptr;  ///< Says that the servers are full.
  ui::Text* Shoujia = nullptr;                       ///< The price.
  ui::Text* Banben = nullptr;                        ///< The version.
  ui::Text* GameZhiliangfen = nullptr;               ///< The quality.
  ui::Text* Yunyingshijian = nullptr;                ///< The days on sale.
  ui::Text* TishiShifougengxin = nullptr;            ///< Turns red when an update is due.
  ui::Text* Jinengzhuangbei_Money = nullptr;
  ui::Text* Chongwujiayuan_Money = nullptr;
  ui::Text* Pifuchenghao_Money = nullptr;

 private:
  /// A toast on screen.
  struct Prompt {
    int number;  ///< In the order raised.
    std::string text;
  };
  static constexpr std::size_t kMostPrompts = 3;  ///< Showing together; those before them wait their turn.
  static constexpr std::size_t kMostWaiting = 8;  ///< Beyond them, a newer one ends the oldest.

  Routine FadeOut(int number);
  void ShowPrompts();
  /// The first of the toasts that show.
  std::vector<Prompt>::const_iterator FirstShowing() const;

  std::vector<Prompt> prompts_;  ///< Oldest first.
  int prompts_raised_ = 0;
  std::size_t room_for_earlier_ = kMostPrompts;
};

/// Holds the click sound that the buttons share.
class YinXiao : public StaticScript<YinXiao> {
 public:
  engine::Sound yinxiao{"Sound/click"};
};

inline GameObject_Zong& registry() { return GameObject_Zong::Instance(); }

inline void click() { YinXiao::Instance().yinxiao.play(); }

/// `ShowPrompt`, joining texts and numbers: `toast("→本月房租费用", rent, "←")`.
template <class... Pieces>
void toast(const Pieces&... pieces) {
  registry().ShowPrompt(cat(pieces...));
}
