#include "business/bank.h"
#include "life_online/gifts.h"
#include "life_online/gym.h"
#include "life_online/hospital.h"
#include "life_online/side_jobs.h"
#include "production/outings.h"
#include "scenes/home/home.h"
#include "scenes/kit/kit.h"

namespace {

using namespace kit;

// Where the places of the city lead.

Action open_gym() {
  return ON(Tiyuguan::Instance(), Open_Tiyuguan);
}

Action open_hospital() {
  return ON(Yiyuan::Instance(), OpenYiyuanPanel);
}

Action open_bank() {
  return ON(Yinhang::Instance(), OpenDaikuanPanel);
}

Action open_side_jobs() {
  return ON(ZhuanQian::Instance(), Zhuanqian_Panel);
}

Action open_outings() {
  return ON(LingGanHuoQu::Instance(), LingGan_Panel);
}

Action open_food_stall() {
  return opens(panel("food_stall"));
}

Action open_charity() {
  return ON(Aixinjuanzeng::Instance(), OpenJuanzengPanel);
}

constexpr ui::Vec2 kMapSize{640, 880};

/// A building on its plot, above its name.
Node place(std::string_view building, std::string_view name, ui::Vec2 plot, const Action& action) {
  const Node plate = strong(name).font(24).centred().pad(18, 0).height(42).look({kPaper, kInk, 3, 21}).at(kCentre, kStart);
  return tap_area({picture(building, 180, 160), plate}, action).gap(0).floating(kStart, kStart, plot);
}

}  // namespace

void build_city_map() {
  auto& gym = Tiyuguan::Instance();
  dialog("城市地图", into_panel("city_map").also(into(gym.Ditupanel)), {
      stack({
          picture("Ditu/城市", kMapSize.x, kMapSize.y),
          place("Ditu/体育馆", "体育馆", {30, 30}, open_gym()),
          place("Ditu/医院", "医院", {430, 30}, open_hospital()),
          place("Ditu/银行", "银行", {230, 190}, open_bank()),
          place("Ditu/打工", "打工赚钱", {30, 350}, open_side_jobs()),
          place("Ditu/公园", "寻找灵感", {430, 350}, open_outings()),
          place("Ditu/小吃摊", "小吃摊", {70, 640}, open_food_stall()),
          place("Ditu/慈善", "慈善中心", {390, 640}, open_charity()),
      }).size(kMapSize.x, kMapSize.y),
  }, {.on_close = ON(gym, Close_Ditupanel)});
}
