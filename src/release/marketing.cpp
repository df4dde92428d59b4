/*
 * Sells traffic in four channels and lets it lapse. A purchase and a day's countdown both change
 * the channel fields of the save record, and Tigongliuliang_Main must then run to turn their sum
 * into TigongLiuliang, the figure that cycle_sales reads. The widgets only mirror the record,
 * apart from the toggles, which decide the channel to buy.
 */
#include "release/marketing.h"

#include "core/registry.h"
#include "release/teams.h"

using Panel = Chanpinyingxiao;

// The header's extern declaration gives this constant external linkage. Each cap is ten purchases,
// so traffic that starts at 0 lands exactly on it.
constexpr std::array<Channel, 4> kChannels{{
    {1'000, 500, 5'000, &PlayerData::Zimeiti_liuliang, &PlayerData::ZimeitiYesNO, &PlayerData::ZimeitiTime,
     &Panel::Zimeiti, &Panel::Zimeiti_Liuliang, &Panel::Zimeiti_Time},
    {50'000, 10'000, 100'000, &PlayerData::DaVzhubo_liuliang, &PlayerData::DaVzhuboYesNo,
     &PlayerData::DaVzhuboTime, &Panel::DaVzhubo, &Panel::DaVzhubo_Liuliang, &Panel::DaVzhubo_Time},
    {200'000, 20'000, 200'000, &PlayerData::Mingxingdaiyan_liuliang, &PlayerData::MingxingYesNo,
     &PlayerData::MingxingTime, &Panel::Mingxingdaiyan, &Panel::Mingxingdaiyan_Liuliang,
     &Panel::Mingxing_Time},
    {1'000'000, 50'000, 500'000, &PlayerData::TGA_liuliang, &PlayerData::TGAYesNo, &PlayerData::TGATime,
     &Panel::TGA, &Panel::TGA_Liuliang, &Panel::TGA_Time},
}};

namespace {

const Channel* chosen_channel(const Panel& panel) {
  // Table order decides if several toggles are on; null means that none is.
  for (const Channel& channel : kChannels)
    if ((panel.*channel.toggle)->is_on()) return &channel;
  return nullptr;
}

int summed_traffic(const PlayerData& data) {
  int sum = 0;
  for (const Channel& channel : kChannels) increase(sum, data.*channel.traffic);
  return sum;
}

}  // namespace

void Chanpinyingxiao::Chanpinyingxiao_Panle() {
  click();
  if (!has_staff_or_say_so(data->Chanpinyingxiao_Yuangong_YesNo)) return;
  Chanpinyingxiao_Panel->show();
  TextInformation();
  Tigongliuliang_Main();
}

void Chanpinyingxiao::Touru_Button() {
  click();
  const Channel* channel = chosen_channel(*this);
  if (!channel) return;
  int& traffic = (*data).*channel->traffic;
  // The cap is tested before the money, so a full channel says so even to a player who cannot pay.
  if (traffic >= channel->cap) return toast("已达上限，请换广告商");
  if (data->Player_Money < channel->price) return toast("金钱不足");

  (*data).*channel->active = true;
  (*data).*channel->days_left = Channel::kDays;
  increase(traffic, channel->people);
  data->Player_Money -= channel->price;
  increase(data->Gongsi_Yingxiaofei, channel->price);
  registry().Money_Show_Main();
  data->Chanpinyingxiao_liuliangShow = summed_traffic(*data);
  TextInformation();
  Tigongliuliang_Main();
}

void Chanpinyingxiao::Touru_Liuliang_Button_Show() {
  click();
  Touru_Liuliang_Button_Show_Main();
}

// Kept apart from the button handler so that OnStart can fill the labels without click(). With no
// channel chosen, they keep their text.
void Chanpinyingxiao::Touru_Liuliang_Button_Show_Main() {
  if (const Channel* channel = chosen_channel(*this)) {
    Button_Touru->set("投入￥", channel->price);
    Button_Liuliang->set("提供流量", channel->people, "人");
  }
  TextInformation();
}

void Chanpinyingxiao::TextInformation() {
  Chanpinyingxiao_Tigongliuliang->set(data->Chanpinyingxiao_liuliangShow);
  for (const Channel& channel : kChannels) {
    (this->*channel.traffic_label)->set((*data).*channel.traffic);
    (this->*channel.days_label)->set("剩余:", (*data).*channel.days_left, "天");
  }
}

void Chanpinyingxiao::Tigongliuliang_Main() {
  // The staff's factor scales the sum: 1.5 on 1,500 people gives 2,250. Opening the panel also
  // comes through here, which picks up a changed factor.
  data->Chanpinyingxiao_Liuliang =
      to_int(data->Chanpinyingxiao_Yuangong_Zhuanhualiang * summed_traffic(*data));
  data->TigongLiuliang = round_to_int(to_float(data->Chanpinyingxiao_Liuliang));
  Chanpinyingxiaoxinxi::Instance().tigongliuliang->set("提供流量:", data->TigongLiuliang);
}

void Chanpinyingxiao::CountDay() {
  for (const Channel& channel : kChannels) {
    // Skipping idle channels keeps their days from falling below 0.
    if (!((*data).*channel.active)) continue;
    decrease((*data).*channel.days_left);
    if ((*data).*channel.days_left > 0) continue;
    (*data).*channel.traffic = 0;
    // Comes after the traffic is zeroed, because it sums the channels from the record.
    Tigongliuliang_Main();
    (*data).*channel.active = false;
  }
  TextInformation();
}
