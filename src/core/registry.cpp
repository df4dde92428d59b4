/*
 * Writes values of the save record into shared widgets and runs the toast box. Each toast is an
 * entry in prompts_ with its own number, and one FadeOut routine per number ages it and takes it
 * out. Routines and entries are tied by that number alone, so an entry can be erased at any time
 * and its routine ends by itself on its next frame.
 */
#include "core/registry.h"

#include <algorithm>

namespace {

constexpr double kMoneyCap = 1e16;
constexpr ui::Color kPromptColour{126, 92, 32};

}  // namespace

void GameObject_Zong::OnStart() {
  // Otherwise the field keeps its value, kNewIp at first.
  if (data->GamekaifaYesNo) KaiFaFangShi_Num = data->KaiFaFangShi;
  XiayiBu_KaiFaYouXi_One->set_interactable(YuanChuang->is_on() || IPYanXu->is_on() || ChaoXi->is_on());
  promptText->hide();
  earlier_prompts->hide();
  prompt_image->hide();
}

void GameObject_Zong::ShowPrompt(std::string_view prompt) {
  // The repeated text goes to the end under a new number; the old routine no longer finds its own
  // number and stops without touching the new entry.
  std::erase_if(prompts_, [&](const Prompt& shown) { return shown.text == prompt; });
  // The limit is 3 + 8 = 11: with 11 held, the oldest leaves before the twelfth is added.
  if (prompts_.size() >= kMostPrompts + kMostWaiting) prompts_.erase(prompts_.begin());
  prompts_.push_back({++prompts_raised_, std::string(prompt)});
  Tishikuang->show();
  promptText->show();
  prompt_image->show();
  ShowPrompts();
  StartRoutine(FadeOut(prompts_raised_));
}

Routine GameObject_Zong::FadeOut(int number) {
  const auto is_this = [number](const Prompt& shown) { return shown.number == number; };
  // Its time runs while it shows; one that waits for room keeps its time for later. One that was raised
  // again, or pushed out by newer ones, has left already.
  for (float elapsed = 0; elapsed < displayTime + fadeTime;) {
    co_await NextFrame{};
    // Searched afresh after each wait, because other calls may have changed the vector meanwhile
    // and made an earlier iterator invalid.
    const auto self = std::ranges::find_if(prompts_, is_this);
    if (self == prompts_.end()) co_return;
    // Entries from FirstShowing to the end are on screen, so an older one gains no time. With the
    // defaults, a toast leaves after 3 + 1 = 4 seconds of being shown.
    if (self >= FirstShowing()) elapsed += engine::delta_time();
  }
  std::erase_if(prompts_, is_this);
  // The box is hidden only when the last toast leaves; until then the rest are redrawn, which may
  // bring a waiting one in.
  if (!prompts_.empty()) {
    ShowPrompts();
    co_return;
  }
  promptText->set_colour(kPromptColour);
  promptText->hide();
  earlier_prompts->hide();
  prompt_image->hide();
  Tishikuang->hide();
}

void GameObject_Zong::ShowPrompts() {
  // Needs at least one toast, which the callers have checked or just added.
  promptText->set(prompts_.back().text);
  std::string earlier;
  for (auto shown = FirstShowing(); shown + 1 != prompts_.end(); ++shown)
    earlier.append(earlier.empty() ? "" : "\n").append(shown->text);
  earlier_prompts->set(earlier);
  earlier_prompts->set_visible(!earlier.empty());
}

std::vector<GameObject_Zong::Prompt>::const_iterator GameObject_Zong::FirstShowing() const {
  if (prompts_.empty()) return prompts_.end();
  // With 5 toasts and room for 1 earlier, min(4, 1, 2) is 1, so showing starts at the fourth. The
  // test for empty must come first, as size() - 1 would wrap round at zero.
  const std::size_t earlier = std::min({prompts_.size() - 1, room_for_earlier_, kMostPrompts - 1});
  return prompts_.end() - static_cast<std::ptrdiff_t>(earlier + 1);
}

std::vector<std::string_view> GameObject_Zong::EarlierPrompts() const {
  std::vector<std::string_view> texts;
  if (prompts_.empty()) return texts;
  // Leaves room_for_earlier_ out of account, so the answer doesn't depend on the room last
  // reported. With 5 toasts it gives the third and fourth.
  for (auto each = prompts_.end() - static_cast<std::ptrdiff_t>(std::min(prompts_.size(), kMostPrompts));
       each + 1 < prompts_.end(); ++each)
    texts.push_back(each->text);
  return texts;
}

void GameObject_Zong::RoomForEarlierPrompts(std::size_t count) {
  // The count is stored even when no toast is up, ready for the next one; a redraw happens only if
  // it changed.
  if (std::exchange(room_for_earlier_, count) != count && !prompts_.empty()) ShowPrompts();
}

void GameObject_Zong::Money_Show_Main() {
  data->Player_Money = std::min(data->Player_Money, kMoneyCap);
  Money_Text_Show->set(grouped(data->Player_Money));
}

void GameObject_Zong::Tili_SHow_Main() {
  int& stamina = data->Player_TiLi;
  // Written back through the reference: with a maximum of 99, 120 becomes 99 and -5 becomes 0.
  stamina = stamina > data->Player_TiLiMax ? data->Player_TiLiMax : std::max(stamina, 0);
  TiLi_Text_Show->set(out_of(stamina, data->Player_TiLiMax));
}

void GameObject_Zong::UpdataBar_Time(float curAmount, int MaxAmount) {
  Level2->set_fill(curAmount, MaxAmount);
}

void GameObject_Zong::ShowLevel() {
  Level->set(data->Player_level);
  Level_num->set(out_of(data->Player_CurrentXP, data->Player_NeedXP));
  UpdataBar_Time(to_float(data->Player_CurrentXP), data->Player_NeedXP);
}

void GameObject_Zong::ShowFans() { Fans_Text->set(grouped(data->Player_Fans)); }

void GameObject_Zong::ShowHaters() { Heifen->set(grouped(data->Player_Heifen)); }

void GameObject_Zong::ShowTechPoints() { Kejidian->set(data->Player_JiNengDian); }

void GameObject_Zong::ShowInRoom(const PlayerData::Beibaoing& item) {
  // The category name picks the sprite, so a second item of the same category replaces the first
  // one's picture.
  FangjianPhoto->child_image(item.Fenlei_Name).set_picture(item.Beijing_Photol);
}

void GameObject_Zong::ShowModuleCaps(int graphics, int physics, int network) {
  const auto cap = [](int level) { return cat("最多可分配", level, "点"); };
  tuxingyinxiaoLevelUp->set(cap(graphics));
  wulipengzhuagnLevelUp->set(cap(physics));
  // For any other game kind the network line keeps its earlier text and colour.
  if (data->GameXuanze != kOnline && data->GameXuanze != kSinglePlayer) return;
  const bool online = data->GameXuanze == kOnline;
  wangluoyinqingLevelUp->set(online ? cap(network) : "未选择网络开发不可分配");
  wangluoyinqingLevelUp->set_colour(online ? kAvailableBlue : ui::kRed);
}
