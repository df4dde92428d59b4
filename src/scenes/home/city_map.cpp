/*
 * Builds the city map as a dialog: one background picture with a tappable building floating on
 * each plot. Most buildings call a handler of the component behind them, while the food stall
 * opens its panel directly. The map's panel is also bound to a field of the gym component, whose
 * handler runs when the map closes.
 */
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

constexpr ui::Vec2 kMapSize{640, 880};

/// A building on its plot, above its name.
Node place(std::string_view building, std::string_view name, ui::Vec2 plot, const Action& action) {
  const Node plate = strong(name).font(24).centred().pad(18, 0).height(42).look({kPaper, kInk, 3, 21})
                         .at(kCentre, kStart);
  // `plot` is the offset from the map's top left corner. At x = 430 a picture 180 wide ends at
  // 610, inside the map's 640.
  return tap_area({picture(building, 180, 160), plate}, action).gap(0).floating(kStart, kStart, plot);
}

}  // namespace

void build_city_map() {
  auto& gym = Tiyuguan::Instance();
  dialog("城市地图", into_panel("city_map").also(into(gym.Ditupanel)), {
      stack({
          picture("Ditu/城市", kMapSize.x, kMapSize.y),
          place("Ditu/体育馆", "体育馆", {30, 30}, ON(Tiyuguan::Instance(), Open_Tiyuguan)),
          place("Ditu/医院", "医院", {430, 30}, ON(Yiyuan::Instance(), OpenYiyuanPanel)),
          place("Ditu/银行", "银行", {230, 190}, ON(Yinhang::Instance(), OpenDaikuanPanel)),
          place("Ditu/打工", "打工赚钱", {30, 350}, ON(ZhuanQian::Instance(), Zhuanqian_Panel)),
          place("Ditu/公园", "寻找灵感", {430, 350}, ON(LingGanHuoQu::Instance(), LingGan_Panel)),
          place("Ditu/小吃摊", "小吃摊", {70, 640}, opens(panel("food_stall"))),
          place("Ditu/慈善", "慈善中心", {390, 640}, ON(Aixinjuanzeng::Instance(), OpenJuanzengPanel)),
      }).size(kMapSize.x, kMapSize.y),
  }, {.on_close = ON(gym, Close_Ditupanel)});
}
