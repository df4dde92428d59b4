/*
 * Handles page one of the new-game wizard, where button handlers write genre, name and game kind
 * into the shared record and other components redraw from it. Nothing forces an order on the
 * player: what_is_missing() checks the whole page only on confirmation and reports the first gap.
 * Once the page is complete, tianjiazhuti() hands the name on, hides the page and has qingchu()
 * clear the picks for the next game.
 */
#include "production/wizard.h"

#include "core/game_clock.h"
#include "core/genres.h"
#include "core/registry.h"
#include "production/allocation.h"
#include "production/engine_choice.h"
#include "production/pick_lists.h"
#include "production/rivals.h"

namespace {

constexpr int kQualityPerGenreLevel = 5;
constexpr float kBusyServerLoad = 0.8F;
constexpr ui::Color kKindNotChosen{88, 109, 138};

// "未来" is listed twice, which gives it two chances in 16.
constexpr std::array Gamename1{"魔法", "星际",     "龙之",     "时空",   "神秘", "奇幻", "神话",     "生化",
                               "未来", "魔法森林", "传说中的", "超时空", "幻想", "未来", "奇幻世界", "超级"};
constexpr std::array Gamename2{"学院之旅", "探险家",     "王国", "漫游者", "迷宫", "大陆历险记",
                               "之门",     "战争",       "冒险", "魔法石", "战士", "守卫战",
                               "地下城",   "机器人大战", "天宫", "学姐"};

// The size is part of the parameter type, so both lists must keep 16 words or this signature has
// to change with them.
const char* any_of(const std::array<const char*, 16>& words) {
  return engine::at(words, engine::random::range(0, static_cast<int>(words.size())));
}

/// The toast for the first thing that page one still lacks; empty when it is complete.
std::string_view what_is_missing(const PlayerData& data, std::string_view name) {
  // A sequel needs a confirmed IP before its genre and theme count, and has its own wording for
  // those two. From the name on, both modes share the checks.
  const bool sequel = data.KaiFaFangShi == kSequel;
  if (sequel && !confirmed_ip(data)) return "→请选择游戏类型←";
  if (data.ZhuYaoLeiXing == kNone) return sequel ? "→请选择IP游戏类型←" : "→请选择游戏类型←";
  if (!theme_confirmed(data)) return sequel ? "→请选择IP主题←" : "→请选择主题←";
  if (name.empty()) return "→未填写游戏名称←";
  if (data.GameXuanze == kNone) return "→未选择单机或者网络游戏←";
  if (!data.YesNoGameYinqing) return "→未选择引擎←";
  return "";
}

}  // namespace

void QueRen::Pick(int genre_index) {
  click();
  const Genre& genre = engine::at(kGenres, genre_index);
  data->ZhuYaoLeiXing = genre_index;
  increase((*data).*genre.picks);
  AIGongSi::Instance().Zhuyaoleixing_Zong();
  registry().ZhuYaoLeiXing_HanShu();
  // A genre level of 4 is worth 20 quality.
  data->zhuyaoleixing_Zhiliang = engine::multiply(data->zhuYaoLeiXing_Level, kQualityPerGenreLevel);
  data->GameLeiXing = genre.name;
  KaifaleixingPanel->hide();
  PanelShuaXin::Instance().KaiFaYouXi_One_shuaxin();
}

void PanelShuaXin::KaiFaYouXi_One_shuaxin() {
  // Changing the mode drops the genre but keeps its name in the record.
  ui::Text* label = data->KaiFaFangShi == kSequel ? Ip_GameleixingText : GameLeiXingText;
  label->set(data->ZhuYaoLeiXing == kNone ? "游戏类型" : data->GameLeiXing);
}

void PanelShuaXin::ShowChoices() {
  KaiFaYouXi_One_shuaxin();
  registry().ShowGameKind();
  Zijianzhuti::Instance().lishizhuti_Panel();
  Zijianzhuti::Instance().lishizuopin_Panel();
  LiShiZhuTiButton::Instance().ShowPicks();
  AIYinQingShowButton::Instance().ShowChosenEngine();
}

void LingGan::SuiJiXingGamename() {
  const char* first = any_of(Gamename1);
  registry().GameName->set_text(cat(first, any_of(Gamename2)));
  // Read back from the input field, so the record holds the name exactly as the field shows it.
  data->LINSHI_GameName = registry().GameName->text();
}

void LingGan::LingGan_Up() {
  increase(data->Player_LingGan);
  GlobalController::Instance().ShowInspiration();
}

void GameXuanZe::GameXuanze() {
  click();
  auto& shared = registry();
  // Only a warning, which 80 people on a server for 100 already trigger; the choice goes ahead.
  if (to_float(data->Dangqian_FuwuqiPeople) / to_float(data->FuwuqiPeopleMax) >= kBusyServerLoad)
    toast("→当前服务器人数占用超过80%←");
  const bool online = shared.WangLuoGame->is_on();
  const bool single_player = shared.DanJiGame->is_on();
  // Online wins should both toggles be on, and neither gives kNone.
  data->GameXuanze = online ? kOnline : single_player ? kSinglePlayer : kNone;
  AIYinQingShowButton::Instance().DropChosenEngine();
  // A kind or a name is enough here, and this method doesn't switch the button off again. The full
  // check waits for the confirmation.
  if (data->GameXuanze != kNone || !shared.GameName->text().empty()) Xiayibu->set_interactable(true);
  shared.DanjiYouxiText->set_colour(single_player ? ui::kWhite : kKindNotChosen);
  shared.WangluoText->set_colour(online ? ui::kWhite : kKindNotChosen);
  AIYinQingShow::Instance().AIYinQing_Panel();
}

void GameXuanZeXiaYiBu::TiShi_XuanZe_XuanXiang() {
  click();
  // The hint also appears while neither kind is chosen.
  if (!registry().WangLuoGame->is_on()) Tishi->show();
}

void tianjia::tianjiazhuti() {
  click();
  // Has to run before qingchu(), which clears the engine, theme and IP flags that this check
  // relies on.
  if (const auto refusal = what_is_missing(*data, registry().GameName->text()); !refusal.empty())
    return toast(refusal);
  if (data->KaiFaFangShi == kSequel)
    registry().Money_Show_Main();
  else
    data->LINSHI_ZHUTINAME = data->LINSHI_SecondType;
  registry().GameName_chuandi();
  GameKaifa_One->hide();
  QingKongZuJian::Instance().qingchu();
  SheJiDaPei::Instance().Shejizhongdian_Num();
  YanFaJinDuTiao::Instance().Shuaxinjindutiao();
}

void QingKongZuJian::qingchu() {
  // The flags drop before the display calls below, which would otherwise run with the last game's
  // picks still set.
  data->YesNoGameYinqing = data->LiShiZhuTi_TiMu = data->LishiZuopin_shifouxuanzhong = false;
  data->shifouxuanzhongip = data->shifouxuanzhongipButton = false;
  LiShiZhuTiButton::Instance().ShowPicks();
  AIYinQingShowButton::Instance().ShowChosenEngine();
  SheJiDaPei::Instance().ResetSliders();
}
