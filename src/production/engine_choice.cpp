/*
 * Builds the wizard's engine list and keeps the player's choice in the player data. The candidate
 * index, DangqianxuanzhonglinshiAIyinqing, changes on a press as well as on confirmation, so it
 * counts as chosen only while YesNoGameYinqing is set. Confirming reads the marked row through
 * MarkedEngine instead of relying on a press.
 */
#include "production/engine_choice.h"

namespace {

void show_levels(const PlayerData::AI_Yinqing& shown, ui::Text& graphics, ui::Text& physics,
                 ui::Text& network) {
  graphics.set(shown.AI_YinQing_TuXingYinXiao, "级");
  physics.set(shown.AI_YinQing_WuLiPengZhuang, "级");
  network.set(shown.AI_YinQing_WangLuo, "级");
}

}  // namespace

void AIYinQingShow::AIYinQing_Panel() {
  SlotList->clear();
  listed_.clear();
  // Any other game kind leaves the list empty, and confirming then drops the choice.
  if (data->GameXuanze != kSinglePlayer && data->GameXuanze != kOnline) return;
  for (const int index : {data->GameXuanze == kOnline ? kOnlineEngine : kSinglePlayerEngine, kOwnEngine}) {
    const auto& usable = data->AIYinQing[index];
    if (!usable.AI_YinQing_zuyong) continue;
    auto& row = SlotList->add_row(index).as<ui::Toggle>();
    row.child_text("引擎名称").set(usable.AI_YinQingName);
    row.child_image("引擎图片").set_picture(usable.AI_YinQing_Image);
    show_levels(usable, row.child_text("图形音效"), row.child_text("物理碰撞"), row.child_text("网络引擎"));
    // Without a press or a confirmed choice, the stored index may be left from earlier and must
    // not mark a row.
    const bool is_wanted =
        (row_pressed || data->YesNoGameYinqing) && index == data->DangqianxuanzhonglinshiAIyinqing;
    // listed_ is empty only for the first row, which is marked by default, so the add must come
    // after this line.
    row.set_on_quietly(listed_.empty() || is_wanted);
    listed_.add(index);
  }
}

int AIYinQingShow::MarkedEngine() const {
  // Maps a row back to its engine; when only the own engine is usable, row 0 stands for
  // kOwnEngine.
  for (int position = 0; position < listed_.size(); ++position)
    if (SlotList->row(position).as<ui::Toggle>().is_on()) return listed_[position];
  return kNone;
}

void AIYinQingShowButton::Click(int Order) {
  // Pressing another engine cancels the confirmed one until the player confirms again; pressing
  // the same one keeps it.
  if (std::exchange(data->DangqianxuanzhonglinshiAIyinqing, Order) != Order) DropChosenEngine();
  AIYinQingShow::Instance().row_pressed = true;
}

void AIYinQingShowButton::querenxuanze() {
  AIYinQingShow::Instance().row_pressed = false;
  YinQingPanel->hide();
  const int marked = AIYinQingShow::Instance().MarkedEngine();
  if (marked == kNone) return DropChosenEngine();
  data->DangqianxuanzhonglinshiAIyinqing = marked;
  data->YesNoGameYinqing = true;
  data->LINSHI_Yinqing = data->AIYinQing[marked].AI_YinQingName;
  ShowChosenEngine();
}

void AIYinQingShowButton::ShowChosenEngine() {
  YinQingShow->set_visible(data->YesNoGameYinqing);
  if (!data->YesNoGameYinqing) return;
  const auto& chosen = data->AIYinQing[data->DangqianxuanzhonglinshiAIyinqing];
  Icon->set_picture(chosen.AI_YinQing_Image);
  YinQingName->set(chosen.AI_YinQingName);
  show_levels(chosen, *wulixiaoguo, *xuanrantexiao, *tuxingyinxiao);
}

void AIYinQingShowButton::DropChosenEngine() {
  data->YesNoGameYinqing = false;
  data->LINSHI_Yinqing = nullptr;
  YinQingShow->hide();
}
