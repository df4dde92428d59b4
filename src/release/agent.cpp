/*
 * Negotiates which company publishes the player's game and for what share of the income. Opening
 * the panel lists the companies, and a click on a row copies that company's rate into the record,
 * where haggling or an advert can lower it. Confirming turns the rate into the final one and
 * starts the score calculation, while declining wipes the deal. Both ways end in Close(), which
 * sets the time scale to 1.
 */
#include "release/agent.h"

#include <algorithm>
#include <cmath>

#include "core/ads.h"
#include "core/registry.h"
#include "release/comments.h"
#include "release/sales_cycle.h"

namespace {

constexpr int kPercentOffPerEloquence = 3;

// Needs a picked company, since `FaxingshangxuanzeNum` serves directly as the index.
const PlayerData::AIGongSi& picked_company() { return record().AIgongsi[record().FaxingshangxuanzeNum]; }

template <class... Pieces>
void company_says(const Pieces&... pieces) {
  Duihuakuang::Instance().ShowFaxingshangDuihua_Left(cat(record().Faxingshangname, ":", pieces...));
}

/// "12.5%", with always one decimal.
std::string percent(double share) {
  // Rounds to whole tenths of a percent first: 0.125 becomes 125, which splits into 12 and 5.
  const int tenths = to_int(std::round(share * 1000));
  return cat(tenths / 10, ".", tenths % 10, "%");
}

}  // namespace

void Faxingshang::Xuanzefaxingshang() {
  click();
  PingfenPanel::Instance().Pingfen_Panel->hide();
  Faxingshang_Panel->show();
  Faxingshangname->set("未选择");
  Tigongliuliang->set(0);
  EnableButtons(false);
  SlotList->clear();
  for (int index = 0; index < data->AIgongsi.size(); ++index) {
    const SaveString& name = data->AIgongsi[index].AIGongSiName;
    // The player's own company gets no row. The others keep their index in `AIgongsi`, which the
    // click handler expects.
    if (name.str() != data->Player_Gongsi_Name.str())
      SlotList->add_row(index).child_text("公司名字").set(name);
  }
}

void Faxingshang::EnableButtons(bool enabled) {
  for (ui::Button* button : {jiangjia, Guanggaodaili, Queren}) button->set_interactable(enabled);
}

void FaxingshangButton::Xuanzefaxingshang(int Order) {
  click();
  auto& panel = Faxingshang::Instance();
  const auto& company = data->AIgongsi[Order];
  // The first pick enables all the buttons. For an owned company only Queren is set afterwards, so
  // the other two keep their state.
  if (std::exchange(data->FaxingshangxuanzeNum, Order) == kNone) panel.EnableButtons(true);
  // Set before anything is said, because company_says() puts this name in front of the text.
  data->Faxingshangname = company.AIGongSiName;
  data->FaxingshangFencheng = company.AIGongSiFaxingMoney;
  panel.Faxingshangname->set(company.AIGongSiName);
  panel.Tigongliuliang->set(company.Tigongliuliang);
  Duihuakuang::Instance().SlotList_Bianli();
  if (company.Shougou_YesNo) {
    company_says("老板您好！有事您吩咐！");
    return panel.Queren->set_interactable(true);
  }
  // The score must exceed the company's threshold; an equal one is turned down.
  const bool interested = data->LINSHI_GamePingFen > company.Xianzhifenshu;
  if (interested)
    company_says("您好,我们有意代理发行你的游戏,收取费是收入的", data->FaxingshangFencheng * 100, "%");
  else
    company_says("抱歉,我们对你的游戏没有兴趣");
  panel.EnableButtons(interested);
}

void Faxingshang::Changshijiangjia() {
  click();
  Duihuakuang::Instance().ShowMeDuihua_Right("我:可以降低一些吗");
  if (picked_company().Shougou_YesNo) return company_says("您就是我们的老板，不需要出钱");
  // An eloquence of 4 takes off 12 points, so a rate of 0.30 drops to 0.18 and is announced as
  // 18.0%.
  const float discount = to_float(engine::multiply(kPercentOffPerEloquence, data->Player_Koucai)) / 100;
  data->FaxingshangFencheng = std::max(0.0, data->FaxingshangFencheng - discount);
  company_says("好的当然没问题！收取:", percent(data->FaxingshangFencheng));
  // One haggle per pick. Picking a company again reloads its rate and, if it is interested,
  // enables the button.
  jiangjia->set_interactable(false);
}

void Faxingshang::Guanggaojiangjia() {
  click();
  Duihuakuang::Instance().ShowMeDuihua_Right("我:可以不收钱吗，因为我看广告");
  Ads::PlayAd([] {
    record().FaxingshangFencheng = 0;
    company_says("看广告你就是我爹！收取:", percent(0));
    Instance().jiangjia->set_interactable(false);
    Instance().Guanggaodaili->set_interactable(false);
  });
}

void Faxingshang::Queding() {
  // An owned company works for nothing, and this must be settled before the rate is copied as
  // final.
  if (picked_company().Shougou_YesNo) data->FaxingshangFencheng = 0;
  data->ZuizhongFencheng = data->FaxingshangFencheng;
  data->FaxingshangLiuliang = picked_company().Tigongliuliang;
  MoneyJiSuan::Instance().Haoping_Pingfenjisuan();
  Close();
}

void Faxingshang::Decline() {
  ForgetCompany();
  Close();
}

void Faxingshang::ForgetCompany() {
  data->Faxingshangname = "";
  data->FaxingshangFencheng = data->ZuizhongFencheng = data->FaxingshangLiuliang = 0;
  // With no company picked, the next click on a row counts as a first pick again.
  data->FaxingshangxuanzeNum = kNone;
}

void Faxingshang::Close() {
  click();
  Faxingshang_Panel->hide();
  Duihuakuang::Instance().SlotList_Bianli();
  engine::set_time_scale(1);
}

void Duihuakuang::Say(Speaker speaker, std::string_view text) {
  SlotList->add_row(speaker).child_text("对话内容").set(text);
  // Follows the new row, or the view would stop short of it.
  scrollRect->scroll_to_end();
}
