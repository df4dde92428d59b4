/*
 * Turns orders from rival companies into running deals, and takes deals off the shelf again.
 * Opening the settings resets the form and remembers the order's position; the form then gathers
 * an employee, an amount of traffic and promotions. Confirming checks all of these before it
 * changes anything, then publishes the deal, removes the order and charges the promotions. Orders,
 * employees and deals are all addressed by their position in the lists of the player's data.
 * Publishing marks the employee as working and books the traffic, and removing the deal undoes
 * both.
 */
#include "business/factory/orders.h"

#include "business/factory/editions.h"
#include "business/factory/factory.h"
#include "business/factory/tab_pages.h"
#include "core/ads.h"
#include "core/registry.h"
#include "release/teams.h"

namespace {

using Settings = GameGC_XZYuangong;
using PromotionPair = Settings::PromotionPair;

// With all six promotions on, the starting heat is 0.5 + 2 * (0.1 + 0.2 + 0.3) = 1.7.
constexpr double kHeatWithoutPromotion = 0.5;
constexpr double kHeatPerAdvert = 0.1;

// Price and heat count for each promotion, not for the pair, so both of the first pair cost
// 2,000,000 and add 0.2. The position in the table is the grade that Promotions takes.
constexpr std::array kPromotions{
    PromotionPair{"少量广告", "平台推广", 1'000'000, 0.1, &Settings::Shaoliangguanggao,
                  &Settings::pingtaituiguang},
    PromotionPair{"某音广告", "主播推广", 10'000'000, 0.2, &Settings::Mouyinguanggao,
                  &Settings::zhubotuiguang},
    PromotionPair{"全球广告", "媒体推广", 100'000'000, 0.3, &Settings::Quanqiuguanggao,
                  &Settings::meitituiguang},
};

/// The share of a deal's traffic that each edition reaches, for qualities below `end`.
struct QualityBand {
  // Exclusive: a quality equal to it belongs to the next band.
  int end;
  std::array<double, 3> ratios;
};

// Must stay sorted by rising `end`, because Bilisuanfa searches it by halves. The first band
// catches negative qualities and gives them no sales.
constexpr std::array kBands{
    QualityBand{0, {0, 0, 0}},
    QualityBand{250, {0.02, 0.01, 0.005}},
    QualityBand{270, {0.025, 0.015, 0.01}},
    QualityBand{285, {0.03, 0.02, 0.01}},
    QualityBand{300, {0.03, 0.025, 0.01}},
    QualityBand{320, {0.04, 0.03, 0.015}},
    QualityBand{340, {0.045, 0.03, 0.02}},
    QualityBand{360, {0.05, 0.04, 0.03}},
    QualityBand{380, {0.06, 0.04, 0.04}},
    QualityBand{400, {0.06, 0.045, 0.045}},
    QualityBand{9999, {0.07, 0.05, 0.05}},
};

/// Sets a deal's edition ratios by the game's quality.
void Bilisuanfa(PlayerData::Faxing& deal, int quality) {
  // Finds the first band whose end lies above the quality: 269 gets the band ending at 270, while
  // 270 gets the one ending at 285 with ratios 0.03, 0.02 and 0.01.
  const auto* band = std::ranges::upper_bound(kBands, quality, {}, &QualityBand::end);
  // A quality of 9999 or more has no band, and the deal keeps the ratios it came with.
  if (band == kBands.end()) return;
  // Ratios are matched to editions by index, so both tables need the same order.
  for (std::size_t i = 0; i < kEditions.size(); ++i) deal.*kEditions[i].ratio = band->ratios[i];
}

// Stops at zero when more traffic is booked than there are fans, as the result becomes the upper
// end of the traffic slider.
void count_free_traffic(PlayerData& data) {
  data.KeyongLiuliang = std::max(0.0, data.Player_Fans - data.YiyongLiuliang);
}

/// Marks a hired employee, and the candidate of the same name.
void set_working(PlayerData& data, int position, bool working) {
  PlayerData::Employee& hired = data.Guangliyuangong[position];
  hired.yuangong_Gongzuo_Yesno = working;
  // The two lists are linked by name alone, so every candidate with this name is marked.
  for (PlayerData::Employee& candidate : data.ZhaopinYuangong)
    if (candidate.name == hired.name) candidate.yuangong_Gongzuo_Yesno = working;
}

}  // namespace

void DingDan::GameDingdanButton() {
  click();
  show_only(Dingdan_Panel, {Zizhufaxing_Panel, Dingdan_Panel});
  Dingdanshuaxin();
}

void DingDan::ZiZhuFaxingButton() {
  click();
  show_only(Zizhufaxing_Panel, {Zizhufaxing_Panel, Dingdan_Panel});
}

void DingDan::Dingdanshuaxin() {
  // Leaves before clearing, so the rows stay as they are.
  if (!data->Gongsi_YesNo) return;
  SlotLista->clear();
  for (const PlayerData::DingDan& order : data->GameGCDingDan) {
    ui::Widget& row = SlotLista->add_row(SlotLista->count());
    row.child_text("质量分").set("游戏质量:", order.GameZhiliang);
    row.child_text("游戏名称").set(order.GameName);
    row.child_image("级别").set_picture(order.image);
    row.child_text("游戏厂商").set("游戏厂商:", order.AIgongsiName);
    row.child_text("利润分成").set("利润分成:", order.Lirunfencheng * 100, "%");
    row.child_text("要求").set("需求:", order.Xuqiubanben);
  }
}

void DingDan_Button::XuanzeDingdan() {
  click();
  ShezhiFaxing->show();
}

const PromotionPair& GameGC_XZYuangong::Promotions(int grade) { return engine::at(kPromotions, grade); }

void GameGC_XZYuangong::CanshushezhiPanel(int Order) {
  click();
  Canshushezhi->show();
  count_free_traffic(*data);
  // The slider offers only traffic that no other deal has booked.
  Fenpeiliuliang->set_range(0, to_float(data->KeyongLiuliang));
  Fenpeiliuliang->set_value(0);
  // Called directly so that the label shows the reset value.
  FenpeiliuliangSlider();
  // The toggles are cleared quietly, and the total is then worked out once below.
  for (const PromotionPair& pair : kPromotions)
    for (const auto toggle : {pair.first, pair.second}) (this->*toggle)->set_on_quietly(false);
  PricePromotions();
  ClearEmployee();
  // Queren reads the order back from this position.
  data->DangqianxuanzeZuopin = Order;
}

void GameGC_XZYuangong::ClearEmployee() {
  YuangongTuxiang->set_picture("Sucai6/选择员工背景");
  YuangongNenglizhi->set("");
  data->FaxingGame_YuangongYesNo = false;
}

// The argument is a position in the list of hired employees. Publish later reads the employee from
// the position stored here.
void GameGC_XZYuangong::XuanzeYuangong(int Order) {
  click();
  const PlayerData::Employee& employee = data->Guangliyuangong[Order];
  GongChangYuangongXuanZe::Instance().YuangongPanel->hide();
  data->DangqianzuopinXuanzedeyuangong = Order;
  YuangongTuxiang->set_picture(employee.yuangong_Photo);
  YuangongNenglizhi->set("能力:", employee.yuangong_jaicheng);
  data->FaxingGame_YuangongYesNo = true;
}

void GameGC_XZYuangong::FenpeiliuliangSlider() {
  FenpeiliuliangText->set("分配流量:", grouped(Fenpeiliuliang->value()));
}

// Adds up from zero at each change, so switching a promotion off needs no subtraction. The first
// advert of the first pair with the second promotion of the second pair comes to 11,000,000.
void GameGC_XZYuangong::PricePromotions() {
  data->tuiguangmoney = 0;
  for (const PromotionPair& pair : kPromotions)
    for (const auto toggle : {pair.first, pair.second})
      if ((this->*toggle)->is_on()) data->tuiguangmoney += pair.price;
  Tuiguanghuafei->set("推广花费:￥", grouped(data->tuiguangmoney));
}

double GameGC_XZYuangong::Fabucuolue() const {
  double heat = kHeatWithoutPromotion;
  for (const auto side : {&PromotionPair::first, &PromotionPair::second})
    for (const PromotionPair& pair : kPromotions)
      if ((this->*(pair.*side))->is_on()) heat += pair.heat;
  return heat;
}

// The demand is a text made of both names of a pair joined by "、", and it is met when both toggles
// are on. Further promotions do no harm, and a text that matches no pair demands nothing.
bool GameGC_XZYuangong::MeetsDemand(const PlayerData::DingDan& order) const {
  for (const PromotionPair& pair : kPromotions)
    if (order.Xuqiubanben == cat(pair.first_name, "、", pair.second_name))
      return (this->*pair.first)->is_on() && (this->*pair.second)->is_on();
  return true;
}

void GameGC_XZYuangong::Queren() {
  click();
  if (!data->FaxingGame_YuangongYesNo) return toast("→请选择负责人←");
  if (Fenpeiliuliang->value() == 0) return toast("→没有分配流量←");
  // A reference into the list of orders, so Publish must be done with it before remove_at below.
  const PlayerData::DingDan& order = data->GameGCDingDan[data->DangqianxuanzeZuopin];
  if (!MeetsDemand(order)) return toast("→没有满足相应需求←");
  if (data->Player_Money < data->tuiguangmoney) return toast("→金钱不足←");
  Canshushezhi->hide();
  Publish(order);
  ClearEmployee();
  data->GameGCDingDan.remove_at(data->DangqianxuanzeZuopin);
  // Charges the promotions and resets the total together, so nothing is left over for the next
  // order.
  data->Player_Money -= std::exchange(data->tuiguangmoney, 0);
  registry().Money_Show_Main();
  DingDan::Instance().Dingdanshuaxin();
}

// The traffic is stored twice: Liuliang keeps the booked amount for its later release, while
// ShengyuLliuliang is used up by the daily sales. FuzerenNum keeps the employee's position so that
// removing the deal can free them.
void GameGC_XZYuangong::Publish(const PlayerData::DingDan& order) {
  const int position = data->DangqianzuopinXuanzedeyuangong;
  const PlayerData::Employee& responsible = data->Guangliyuangong[position];
  const double traffic = Fenpeiliuliang->value();
  PlayerData::Faxing deal{.Kaifashang = order.AIgongsiName,
                          .GameName = order.GameName,
                          .GameRedu = Fabucuolue(),
                          .YuangongPhoto = responsible.yuangong_Photo,
                          .Liuliang = traffic,
                          .ShengyuLliuliang = traffic,
                          .Fencheng = order.Lirunfencheng,
                          .FuzerenNengli = static_cast<double>(responsible.yuangong_jaicheng),
                          .FuzerenNum = position};
  Bilisuanfa(deal, order.GameZhiliang);
  data->FaxingGame(deal);
  set_working(*data, position, true);
  data->YiyongLiuliang += traffic;
  count_free_traffic(*data);
  increase(data->DangqianshangjiaGame);
}

void GongChangYuangongXuanZe::OpenYuangongPanel() {
  click();
  YuangongPanel->show();
  SlotLista->clear();
  for (int position = 0; position < data->Guangliyuangong.size(); ++position) {
    const PlayerData::Employee& employee = data->Guangliyuangong[position];
    // Employees at work are left out, except those whose job is the factory itself.
    if (employee.yuangong_Gongzuo_Yesno && employee.jobTitle != "GameGongchang") continue;
    // The row gets the position in the full list, not the count of rows, so skipped employees
    // don't shift the choice.
    ui::Widget& row = SlotLista->add_row(position);
    row.child_image("员工图像").set_picture(employee.yuangong_Photo);
    row.child_text("姓名").set(employee.name);
    row.child_text("员工能力").set("能力:", employee.yuangong_jaicheng);
  }
}

void GameXiajia::Gamexiajia(int Order) {
  const PlayerData::Faxing deal = data->PlayerFaxingGame[Order];
  decrease(data->DangqianshangjiaGame);
  // The stored position may no longer exist in the list, and then there is nobody to free.
  if (data->Guangliyuangong.has(deal.FuzerenNum)) set_working(*data, deal.FuzerenNum, false);
  // Releases the whole booking, whatever the sales have used: a deal that booked 5000 and has 1200
  // left gives back 5000.
  data->YiyongLiuliang -= deal.Liuliang;
  data->PlayerFaxingGame.remove_at(Order);
  GameGongChang::Instance().XinxixiShow();
  // Rebuilds the rows, since every deal after the removed one has moved up by one.
  GameGongChang::Instance().GameZuopinShow();
  Chanpinyingxiaoxinxi::Instance().Chanpinyingxiao_Queren();
  WangluofuwuqiXinxi::Instance().Wangluofuwuqi_Queren();
}

// The heat rises in the callback given to the advert, not on the press. One advert makes up for 50
// days of cooling at 0.002 a day, and no upper limit applies here.
void GameXiajia::Zengjiaredu(int Order) {
  Ads::PlayAd([Order] {
    data->PlayerFaxingGame[Order].GameRedu += kHeatPerAdvert;
    GameGongChang::Instance().shuaxinyixia();
  });
}
