/*
 * Rolls random bonuses into three slots and turns them into a new version of the game on sale.
 * Both refresh buttons end in Refresh, which picks a rarity by the developer's odds, lets
 * draw_entry fill the first unlocked slot of the save record and adds up the price. Both release
 * buttons end in ReleaseVersion, which hands each slot to apply_entry and only then clears them.
 * The panel's labels are state too: HasEntry reads them to tell whether there is anything to
 * release.
 */
#include "release/live_update.h"

#include <algorithm>

#include "core/ads.h"
#include "core/item_kinds.h"
#include "core/staff.h"

namespace {

using Entry = PlayerData::GengxinCitiao;

// Heat multiplies the sales in cycle_sales. This gain lasts until CoolAndEarn next works the heat
// out afresh from the reviews.
constexpr double kHeatOfPaidUpdate = 0.03;

// Where one slot lives, as member pointers: five fields of the save record and two widgets of the
// panel.
struct Slot {
  SaveString PlayerData::*kind;
  SaveString PlayerData::*rarity;
  int PlayerData::*row;
  int PlayerData::*price;
  double PlayerData::*value;
  ui::Text* GameGengXin::*text;
  ui::Toggle* GameGengXin::*lock;
};

// The order counts: Refresh takes the first slot whose lock is off.
constexpr std::array kSlots{
    Slot{&PlayerData::Gengxin_shenmleibie, &PlayerData::Gengxin_shenmjibie, &PlayerData::Gengxin_xiabiao,
         &PlayerData::DangqianNeedMoney1, &PlayerData::ShuaxinCitiao, &GameGengXin::Citiao1,
         &GameGengXin::Suoding1},
    Slot{&PlayerData::Gengxin_shenmleibie2, &PlayerData::Gengxin_shenmjibie2, &PlayerData::Gengxin_xiabiao2,
         &PlayerData::DangqianNeedMoney2, &PlayerData::ShuaxinCitiao2, &GameGengXin::Citiao2,
         &GameGengXin::Suoding2},
    Slot{&PlayerData::Gengxin_shenmleibie3, &PlayerData::Gengxin_shenmjibie3, &PlayerData::Gengxin_xiabiao3,
         &PlayerData::DangqianNeedMoney3, &PlayerData::ShuaxinCitiao3, &GameGengXin::Citiao3,
         &GameGengXin::Suoding3},
};

struct Rarity {
  std::string_view name;
  ui::Color colour;
  List<Entry> PlayerData::*entries;
  int PlayerData::*price;
};

constexpr Rarity kBlue{
    "蓝色", {59, 190, 219}, &PlayerData::Gengxin_Citiao_Lanse, &PlayerData::Gengxin_NeedMoney_Lanse};
constexpr Rarity kPurple{
    "紫色", {114, 83, 175}, &PlayerData::Gengxin_Citiao_Zise, &PlayerData::Gengxin_NeedMoney_Zise};
constexpr Rarity kGold{
    "金色", {200, 168, 48}, &PlayerData::Gengxin_Citiao_Jinse, &PlayerData::Gengxin_NeedMoney_Jinse};

/// The highest rolls that still give each rarity, by the developer's grade.
struct Odds {
  std::string_view grade;
  int blue, purple, purple_by_advert;

  // The limits are inclusive and tested from the lowest up. For grade A, a roll of 55 is blue, 56
  // to 95 purple and 96 to 100 gold. Grade B reaches gold only by advert, since its purple limit
  // of 100 is already the highest roll.
  const Rarity& rarity(int chance, bool by_advert) const {
    if (by_advert) return chance <= purple_by_advert ? kPurple : kGold;
    return chance <= blue ? kBlue : chance <= purple ? kPurple : kGold;
  }
};

constexpr std::array kOdds{Odds{kGradeB.text, 90, 100, 90}, Odds{kGradeA.text, 55, 95, 70},
                           Odds{kGradeS.text, 20, 50, 40}};

/// The player rolls like grade B. An unknown grade has no odds.
const Odds* developer_odds(const PlayerData& data) {
  const PlayerData::Employee* developer = developer_employee(data);
  const std::string_view grade = developer ? developer->yuangong_jibie.str() : kGradeB.text;
  const auto odds = std::ranges::find(kOdds, grade, &Odds::grade);
  return odds == kOdds.end() ? nullptr : &*odds;
}

/// An entry's value and text for one sort of game.
struct Column {
  double Entry::*value;
  SaveString Entry::*text;
};

constexpr Column kUnlicensedColumn{&Entry::Guanggao_Jiacheng, &Entry::Guanggao_Shuoming};
constexpr Column kSinglePlayerColumn{&Entry::Danji_Jiacheng, &Entry::Danji_Shuoming};
constexpr Column kOnlineColumn{&Entry::Wangluo_Jiacheng, &Entry::Wangluo_Shuoming};

// A missing licence outweighs the sort of game, so an unlicensed online game uses the unlicensed
// column. On null, draw_entry leaves the slot as it was.
const Column* column_of_game(const PlayerData& data) {
  if (!data.Player_BanHao) return &kUnlicensedColumn;
  if (data.GameXuanze == kOnline) return &kOnlineColumn;
  return data.GameXuanze == kSinglePlayer ? &kSinglePlayerColumn : nullptr;
}

/// The in-game purchase whose price this kind of entry raises, if any.
const ItemKind* item_raised_by(std::string_view kind) {
  // An entry names its item by this prefix plus the item's name, so renaming an item in kItemKinds
  // means renaming its entries as well.
  for (const ItemKind& item : kItemKinds)
    if (kind == cat("更新新的", item.name)) return &item;
  return nullptr;
}

void draw_entry(PlayerData& data, const Slot& slot, ui::Text& text, const Rarity& rarity) {
  const Column* column = column_of_game(data);
  if (!column) return;
  const List<Entry>& entries = data.*rarity.entries;
  int row = engine::random::range(0, entries.size());
  // Item prices count in gross_revenue only for an online game, so elsewhere such an entry gives
  // way to row 0. Row 0 is not tested again, so no list may begin with an item entry.
  if (column != &kOnlineColumn && item_raised_by(entries[row].Gongnengshuoming)) row = 0;

  const Entry& entry = entries[row];
  data.*slot.kind = entry.Gongnengshuoming;
  data.*slot.rarity = rarity.name;
  data.*slot.row = row;
  data.*slot.price = data.*rarity.price;
  data.*slot.value = entry.*column->value;
  text.set(entry.*column->text);
  text.set_colour(rarity.colour);
}

// The entry's text selects the effect, and a text that matches no branch changes nothing.
void apply_entry(PlayerData& data, std::string_view kind, double value) {
  const int whole = to_int(value);
  if (kind == "涨价一波") {
    increase(data.ShouMai_Money, whole);
    registry().Shoujia->set(data.ShouMai_Money);
  } else if (kind == "更新福利") {
    data.Player_Fans += whole;
    registry().ShowFans();
  } else if (kind == "更新分享功能") {
    increase(data.GameBanenGengxin_Liuliang, whole);
  } else if (kind == "海外营销") {
    // Kept with its fraction, because it is a share: 0.2 adds a fifth of a cycle's sales in
    // copies_sold and gross_revenue.
    data.GameBanenGengxin_Num += value;
  } else if (kind == "新玩法" || kind == "美术贴图" || kind == "优化代码") {
    increase(data.gamezhiliang, whole);
    registry().GameZhiliangfen->set(data.gamezhiliang);
  } else if (const ItemKind* item = item_raised_by(kind)) {
    increase(data.*item->price, whole);
    item->show_price();
  }
}

// The upper bound is exclusive, which gives the 0 to 100 that Odds expects.
int roll_chance() { return engine::random::range(0, 101); }

}  // namespace

void GameGengXin::GameGengxinButton() {
  click();
  // The limit is tested only on opening. At version 19 the panel opens and a release makes it 20;
  // after that it stays shut.
  if (data->GameDangqianGengxinBanen >= kLastVersion)
    return toast("→对不起，最高只能更新", kLastVersion, "次版本←");
  GameGengxin_Panel->show();
  // ClearSlots does not reset DangqianGengxinxuyaoMoney, so with empty slots Price() would still
  // include the entries of the last update.
  GengxinNeedMoney->set(HasEntry() ? Price() : data->XiaciGengxinGameJishu);
  ShowDeveloper();
  ShuaxincishuMain();
}

void GameGengXin::ShowDeveloper() {
  const PlayerData::Employee* developer = developer_employee(*data);
  Yuangong_Text->set(developer ? developer->name : data->Player_name);
  Yuangong_Photo->set_picture(developer ? developer->yuangong_Photo.str() : "Juese/主角");
  YuangongNengli_Text->set("提供", refresh_allowance(*data), "次刷新次数");

  const Odds* odds = developer_odds(*data);
  if (!odds) return;
  const auto show = [](ui::Text* line, const Rarity& rarity, int percent) {
    line->set("刷新", rarity.name, "词条概率为", percent, "%");
  };
  show(Gailvshuoming1, kBlue, odds->blue);
  // The limits are cumulative, so each share is a difference: grade S, with 20 and 50, shows 20%,
  // 30% and 50%.
  show(Gailvshuoming2, kPurple, odds->purple - odds->blue);
  show(Gailvshuoming3, kGold, 100 - odds->purple);
  show(Gailvshuoming4, kPurple, odds->purple_by_advert);
  show(Gailvshuoming5, kGold, 100 - odds->purple_by_advert);
}

void GameGengXin::ShuaxincishuMain() {
  ShuaxinCishu->set("(", out_of(data->Gameyanfa_Yuangong_Yijingshuaxin, refresh_allowance(*data)), ")");
}

void GameGengXin::DianjishuaxinButton() {
  click();
  const int chance = roll_chance();
  // The field counts the refreshes left, not those used: it falls by one here, and ReleaseVersion
  // refills it.
  if (data->Gameyanfa_Yuangong_Yijingshuaxin <= 0) return toast("→本次游戏更新刷新次数已达上限←");
  toast("→刷新成功←");
  decrease(data->Gameyanfa_Yuangong_Yijingshuaxin);
  ShuaxincishuMain();
  Refresh(chance, false);
}

void GameGengXin::Guanggao_Gengxin() {
  click();
  Ads::PlayAd([this] { Refresh(roll_chance(), true); });
}

void GameGengXin::Refresh(int chance, bool by_advert) {
  // An unlocked slot is overwritten by each roll, so the player has to lock the first to reach the
  // second.
  const auto slot =
      std::ranges::find_if(kSlots, [&](const Slot& each) { return !(this->*each.lock)->is_on(); });
  if (const Odds* odds = developer_odds(*data); odds && slot != kSlots.end())
    draw_entry(*data, *slot, *(this->*slot->text), odds->rarity(chance, by_advert));

  // Summed from zero over all the slots, so a new roll replaces the old price of its slot instead
  // of adding to it.
  data->DangqianGengxinxuyaoMoney = 0;
  for (const Slot& each : kSlots) increase(data->DangqianGengxinxuyaoMoney, (*data).*each.price);
  GengxinNeedMoney->set(Price());
}

bool GameGengXin::HasEntry() const {
  return std::ranges::any_of(kSlots, [&](const Slot& slot) { return !(this->*slot.text)->text().empty(); });
}

int GameGengXin::Price() const {
  return engine::add(data->DangqianGengxinxuyaoMoney, data->XiaciGengxinGameJishu);
}

void GameGengXin::QuedingGengxin() {
  click();
  if (!HasEntry()) return;
  if (data->Player_Money < Price()) return toast("→抱歉，金钱不足←");
  // Price() includes the base that the next line raises, so the money must go first. With a base
  // of 1000 and entries for 300, the player pays 1300 and the next update starts from 1300.
  data->Player_Money -= Price();
  increase(data->XiaciGengxinGameJishu, data->DangqianGengxinxuyaoMoney);
  increase(data->GamegengxinZonggonghuafei, data->DangqianGengxinxuyaoMoney);
  registry().Money_Show_Main();
  data->redu += kHeatOfPaidUpdate;
  ReleaseVersion();
}

void GameGengXin::GuanggaoQuerengengxin() {
  click();
  // No money, no heat and no rise of the base price. The slots are tested inside the callback, so
  // they count as they stand when it runs.
  Ads::PlayAd([this] {
    if (HasEntry()) ReleaseVersion();
  });
}

void GameGengXin::ReleaseVersion() {
  registry().TishiShifougengxin->set_colour(kUpToDateBrown);
  GameGengxin_Panel->hide();
  increase(data->GameDangqianGengxinBanen);
  registry().Banben->set(data->GameDangqianGengxinBanen);
  // Must come before ClearSlots, which wipes the kinds and values. A cleared slot has the value 0
  // and so adds nothing.
  for (const Slot& slot : kSlots) apply_entry(*data, (*data).*slot.kind, (*data).*slot.value);
  data->Gameyanfa_Yuangong_Yijingshuaxin = refresh_allowance(*data);
  ClearSlots();
  // cycle_sales subtracts this count from the audience, so a release opens the whole audience to
  // sales again.
  data->YijingwanguoPeple = 0;
  ShuaxincishuMain();
}

void GameGengXin::ClearSlots() {
  for (const Slot& slot : kSlots) {
    (this->*slot.lock)->set_on(false);
    (this->*slot.text)->set("");
    (*data).*slot.value = 0;
    (*data).*slot.kind = "";
    (*data).*slot.price = 0;
  }
  data->GameBanben = 0;
  // While this is off, CoolAndEarn adds 0.003 a cycle to the heat deduction rather than 0.01.
  data->GmaeGengxin_YesNo = false;
}
