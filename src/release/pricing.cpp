/*
 * Turns what a game charges into a price grade from 1 to 9 and shows it as faces. Ad charge and
 * buyout price look the grade up in one table by quality and price step, while an online game's
 * grade depends on its total price alone. The result goes to Jiagedengji, which sales and fan
 * gains read later; BiaoQing holds just the mood on show.
 */
#include "release/pricing.h"

#include <algorithm>
#include <optional>

#include "core/item_kinds.h"

namespace {

constexpr std::string_view kSmiling = "SuCai2/笑脸";
constexpr std::string_view kCrying = "SuCai2/哭脸";
constexpr std::string_view kAngry = "SuCai2/生气";

constexpr int kTopQuality = 1500;
// While the slider moves, qualities above 1500 still get a mood; fixing the grade stops at
// kTopQuality.
constexpr int kTopQualityWhileDragging = 9999;

/// The top of each quality band but the last, and of each buyout price step but the last.
constexpr std::array kBandTops{65, 130, 195, 260, 325};
// Nine tops make ten steps, one for each column of kGrades, just as the five band tops make its
// six rows.
constexpr std::array kBuyoutTops{10, 15, 20, 25, 30, 35, 40, 50, 60};

/// By quality band and price step.
constexpr int kGrades[][10]{
    {7, 7, 6, 5, 5, 4, 4, 3, 3, 2}, {7, 7, 7, 6, 6, 5, 5, 4, 3, 2}, {8, 7, 7, 6, 6, 5, 5, 4, 4, 3},
    {8, 8, 7, 7, 7, 6, 6, 5, 5, 4}, {9, 9, 8, 8, 7, 7, 7, 6, 6, 5}, {9, 9, 9, 8, 8, 8, 7, 7, 7, 6},
};

// Counts the tops that lie strictly below the value, so a top belongs to its own band: 65 gives 0,
// 66 gives 1 and 326 gives 5.
int band_of(const auto& tops, double value) {
  return static_cast<int>(std::ranges::count_if(tops, [=](int top) { return value > top; }));
}

int grade_of(int quality, int step) {
  return engine::at(engine::at(kGrades, band_of(kBandTops, quality)), step);
}

/// None for a licensed game, and for a quality outside the bands.
std::optional<int> ad_charge_grade(const PlayerData& data, float charge, int top_quality) {
  if (data.Player_BanHao || data.gamezhiliang < 0 || data.gamezhiliang > top_quality) return std::nullopt;
  // A free game gets the best grade outright. Charges 1 to 10 become steps 0 to 9: quality 200 is
  // band 3, and a charge of 3 is step 2, which gives grade 7.
  return charge == 0 ? kBestGrade : grade_of(data.gamezhiliang, to_int(charge) - 1);
}

struct Faces {
  std::string_view picture;
  int count;
};

/// By mood, from 1.
constexpr std::array<Faces, kBestGrade> kFaces{{{kAngry, 3},
                                                {kAngry, 2},
                                                {kAngry, 1},
                                                {kCrying, 3},
                                                {kCrying, 2},
                                                {kCrying, 1},
                                                {kSmiling, 1},
                                                {kSmiling, 2},
                                                {kSmiling, 3}}};

}  // namespace

void HuanYingDu::OnStart() {
  ResetAdCharge();
  Jiageshuaxin_Maiduan->set(MaiDuanshoufei->value());
  registry().Game_Pingfen->set(data->gamezhiliang);
  ShowFaces(kBestGrade);
}

void HuanYingDu::ResetAdCharge() {
  Guanggaoshoufei->set_value(0);
  Jiageshuaxin->set(Guanggaoshoufei->value());
}

void HuanYingDu::tuodongtiaoshouw() {
  click();
  Jiageshuaxin->set(Guanggaoshoufei->value());
  // Only the mood follows the drag; the grade waits for Tuodongjindutiao. Without a grade the
  // former mood stays.
  if (const auto grade = ad_charge_grade(*data, Guanggaoshoufei->value(), kTopQualityWhileDragging))
    data->BiaoQing = *grade;
  biaoqingbianhua();
}

void HuanYingDu::Tuodongjindutiao() {
  if (const auto grade = ad_charge_grade(*data, Guanggaoshoufei->value(), kTopQuality))
    data->Jiagedengji = data->BiaoQing = *grade;
}

void HuanYingDu::MaiDuanshoufeiShow() {
  click();
  const float price = MaiDuanshoufei->value();
  Jiageshuaxin_Maiduan->set(price);
  // Unlike the ad charge, this sets the grade at each move and leaves out quality 0. Quality 200
  // at a price of 30 is band 3, step 4: grade 7.
  if (data->gamezhiliang > 0 && data->gamezhiliang <= kTopQuality)
    data->Jiagedengji = data->BiaoQing = grade_of(data->gamezhiliang, band_of(kBuyoutTops, price));
  biaoqingbianhua();
}

void HuanYingDu::biaoqingbianhua() { ShowFaces(data->BiaoQing); }

void HuanYingDu::ShowFaces(int mood) {
  // A mood outside the table leaves the faces as they are.
  if (mood < 1 || mood > kBestGrade) return;
  const Faces& faces = engine::at(kFaces, mood - 1);
  for (ui::Image* face : {Biaoqingtu, Biaoqingtu2, Biaoqingtu3}) face->set_picture(faces.picture);
  biaoqing2->set_visible(faces.count >= 2);
  biaoqing3->set_visible(faces.count >= 3);
}

void GameNeiGou::OnStart() {
  // RestoreItems adds to this sum, so it has to start from 0, and a second restore without this
  // reset would count the items twice.
  data->GameneigouMoney = 0;
  ShowTimeFee();
  ShowMood();
}

void GameNeiGou::RestoreItems() {
  const auto items = toggles();
  for (int index = 0; const ItemKind& kind : kItemKinds) {
    engine::at(items, index++)->set_on_quietly((*data).*kind.offered);
    if ((*data).*kind.offered) increase(data->GameneigouMoney, kItemPrice);
  }
  ShowMood();
}

void GameNeiGou::Reset() {
  Shichang->set_value(1);
  for (ui::Toggle* item : toggles()) item->set_on_quietly(false);
  for (const ItemKind& kind : kItemKinds) {
    (*data).*kind.offered = false;
    (*data).*kind.price = kItemPrice;
  }
  data->Gameneigou_shichangMoney = data->GameneigouMoney = 0;
  ShowMood();
}

// The index must mean the same item in toggles() and in kItemKinds. Switching off takes back
// exactly the 10 that switching on added, in both sums.
void GameNeiGou::ItemToggled(int index) {
  const auto items = toggles();
  const bool offered = engine::at(items, index)->is_on();
  const int change = offered ? kItemPrice : -kItemPrice;
  increase(data->ShouMai_Money, change);
  increase(data->GameneigouMoney, change);
  (*data).*engine::at(kItemKinds, index).offered = offered;
  XiaolianshuaxinHanshu();
}

void GameNeiGou::Shichangshoufei() {
  ShowTimeFee();
  data->Gameneigou_shichangMoney = to_int(Shichang->value());
}

void GameNeiGou::ShowTimeFee() { ShichangMoneyText->set("时长收费/天：", Shichang->value()); }

void GameNeiGou::XiaolianshuaxinHanshu() { data->Jiagedengji = ShowMood(); }

int GameNeiGou::ShowMood() {
  Moneyshow->set("(售价：", data->GameneigouMoney, ")");
  const float price = Shichang->value() + to_float(data->GameneigouMoney);
  // Time fee and items count together: a fee of 1 with one item makes 11, hence grade 5. Only
  // XiaolianshuaxinHanshu stores the grade; the other callers just want the display.
  const int grade = price <= 10 ? 8 : price <= 20 ? kMiddlingGrade : 2;
  biaoqing->set_picture(engine::at(kFaces, grade - 1).picture);
  return grade;
}
