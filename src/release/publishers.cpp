/*
 * Lets the player pick a publisher and platforms, and copies the choice into the save record and
 * onto the release page. FaxingshangShow fills the rows first. Platforms then take two steps:
 * Shebeixuanze_jisuan stores each row's terms as the toggles change, and Fabupingtai_Xuanze adds
 * them up on confirmation. Rows, tables and record lists are matched by position, so their orders
 * must agree.
 */
#include "release/publishers.h"

#include "core/registry.h"

namespace {

constexpr ui::Color kTabNotChosen{71, 33, 17};

/// A platform's gate and the fields that hold it while it is picked. The fields go by row, not by name.
struct Platform {
  int quality;
  SaveString PlayerData::*name;
  double PlayerData::*share;
  double PlayerData::*fee;

  // Storing a default-made platform is how a row is emptied.
  void store(const PlayerData::AI_Pingtai& picked) const {
    record().*name = picked.AI_Pingtai_Name.str();
    record().*share = picked.AI_Pingtai_shichang;
    record().*fee = picked.AI_Pingtai_Yanjiufei;
  }
};

constexpr std::array kPlatforms{
    Platform{0, &PlayerData::LINSHI_PC_NAME, &PlayerData::LINSHI_PC_SHICHANG,
             &PlayerData::LINSHI_PC_Setmoney},
    Platform{264, &PlayerData::LINSHI_PS_NAME, &PlayerData::LINSHI_PS_SHICHANG,
             &PlayerData::LINSHI_PS_Setmoeny},
    Platform{340, &PlayerData::LINSHI_SWITCH_NAME, &PlayerData::LINSHI_SWITCH_SHICHANG,
             &PlayerData::LINSHI_Switch_Setmoney},
};

}  // namespace

void XuanZeFaXingShang::FaxingshangShow() {
  ShowTab(false);
  for (int index = 0; const PlatformRow& row : platforms) {
    // Read before the index moves on in the next line; swapping the two would pair each row with
    // the gate of its neighbour.
    const int needed = engine::at(kPlatforms, index).quality;
    const auto& platform = data->AIPingtai[index++];
    row.toggle->set_on(false);
    row.name->set(platform.AI_Pingtai_Name);
    row.share->set(platform.AI_Pingtai_shichang * 100, "%");
    row.fee->set(platform.AI_Pingtai_Yanjiufei);
    // The first platform has no gate, so its requirement text and its toggle's state are left
    // alone.
    if (needed == 0) continue;
    row.requirement->set("游戏质量需要达到", needed, "分");
    row.toggle->set_interactable(data->gamezhiliang >= needed);
  }
  for (int index = 0; const PublisherRow& row : publishers) {
    // The two tabs share one list of gates: publishers 0 to 3 and 4 to 7 both ask for 0, 264, 320
    // and 360, so index 5 needs 264.
    const int needed = engine::at(kPublisherQuality, index % kPublishersPerTab);
    const auto& publisher = data->AIFaxingshang[index++];
    row.toggle->set_on(false);
    // Too low a quality lays the cover over the row; the toggle itself is not disabled, as it is
    // for platforms.
    if (row.cover) row.cover->set_visible(data->gamezhiliang < needed);
    row.name->set(publisher.AI_Faxingshang_Name);
    row.traffic->set(publisher.AI_Faxingshang_people);
    row.cut->set(publisher.AI_Faxingshang_Koufei * 100, "%");
  }
}

void XuanZeFaXingShang::ShowTab(bool licensed) {
  (licensed ? BanHao_Yes : BanHao_No)->set_on(true);
  Youbanhao_Panel->set_visible(licensed);
  Meiyoubanhao_Panel->set_visible(!licensed);
  youbanhao_Text->set_colour(licensed ? ui::kWhite : kTabNotChosen);
  meiyoubanhao_Text->set_colour(licensed ? kTabNotChosen : ui::kWhite);
}

void XuanZeFaXingShang::Meiyoubanhao_Button() {
  click();
  ShowTab(false);
}

void XuanZeFaXingShang::Youbanhao_Button() {
  click();
  // Without a licence this switches back to the first tab, which also undoes the tab toggle the
  // player has just pressed.
  ShowTab(data->Player_BanHao);
  if (!data->Player_BanHao) toast("→当前游戏没有版号←");
}

void XuanZeFaXingShang::FaXingShang_xuanze() {
  click();
  for (int index = 0; index < std::ssize(publishers); ++index) {
    if (!engine::at(publishers, index).toggle->is_on()) continue;
    const auto& publisher = data->AIFaxingshang[index];
    // Sales and the publisher's cut look the publisher up by this index. With nothing ticked, the
    // loop leaves the earlier choice in place.
    data->Faxingshang_Xuanze = index;
    data->LINSHI_Faxingshang = publisher.AI_Faxingshang_Name;
    registry().Faxingshang_Text->set(publisher.AI_Faxingshang_Name);
    registry().Faxingshang_Lirun_Text->set("收取", publisher.AI_Faxingshang_Koufei * 100, "%利润");
  }
  registry().FaXingShang_Panel->hide();
}

void XuanZeFaXingShang::Shebeixuanze_jisuan() {
  click();
  // Rewrites all the rows, not just the changed one, so a platform that was unticked loses its
  // stored terms.
  for (int index = 0; index < std::ssize(platforms); ++index) {
    const bool picked = engine::at(platforms, index).toggle->is_on();
    engine::at(kPlatforms, index).store(picked ? data->AIPingtai[index] : PlayerData::AI_Pingtai{});
  }
}

void XuanZeFaXingShang::Fabupingtai_Xuanze() {
  click();
  std::string names;
  double share = 0;
  double fee = 0;
  for (int index = 0; const Platform& platform : kPlatforms) {
    // Added before the toggle is tested, so unticked rows count too. That relies on
    // Shebeixuanze_jisuan having blanked them.
    share += (*data).*platform.share;
    if (!engine::at(platforms, index++).toggle->is_on()) continue;
    names += cat(names.empty() ? "" : ",", (*data).*platform.name);
    fee += (*data).*platform.fee;
  }
  data->LINSHI_PINGTAI_ZONG_SHICHANG = share;
  // Confirming with nothing ticked stores the placeholder as the name, so a filled name does not
  // prove that a platform was picked.
  data->LINSHI_PingTai_Zong_Name = names.empty() ? kNoPlatform : names;
  data->LINSHI_Pingtai_Zong_Setmoney = fee;
  registry().Pingtai_Text->set(data->LINSHI_PingTai_Zong_Name);
  registry().PingTai_Huafei_Text->set("研究费", fee, "元");
  registry().Pigntai_Panel->hide();
}

// For the publisher only the labels are reset; Faxingshang_Xuanze and LINSHI_Faxingshang keep
// their values.
void XuanZeFaXingShang::ClearChoices() {
  data->LINSHI_PingTai_Zong_Name = "";
  data->LINSHI_Pingtai_Zong_Setmoney = data->LINSHI_PINGTAI_ZONG_SHICHANG = 0;
  for (const Platform& platform : kPlatforms) platform.store({});
  registry().Faxingshang_Text->set(kNoPublisher);
  registry().Pingtai_Text->set(kNoPlatform);
  registry().Faxingshang_Lirun_Text->set("");
  registry().PingTai_Huafei_Text->set("");
}
