/*
 * Builds the gym dialog with one column for dumbbells and one for boxing, both put together from
 * the same three helpers. Presses on a figure go to Jianshen or Quanji, while tabs, upgrades and
 * the figures shown belong to Tiyuguan, which gets the widgets through into.
 */
#include "life_online/floating_texts.h"
#include "life_online/gym.h"
#include "scenes/kit/kit.h"
#include "scenes/life_online/life_screens.h"

namespace {

using namespace kit;

// A template because the two figures are of different types; each needs only Juese, OnPress and
// OnRelease.
template <class Figure>
Node training_floor(Figure& figure, std::string_view resting, FloatingTexts& gains, ui::Color colour) {
  // The colour is captured by value since the list keeps this function and calls it after
  // training_floor has returned. The list below gets an empty text for when it has no rows, so no
  // note appears between the floating gains.
  const auto gain = [colour](int) { return heading("").colour(colour).floating(kCentre, kCentre); };
  return tap_area({
      picture(into(figure.Juese).saying(resting), 324, 360),
      caption("点击人物\n开始锻炼").floating(kStart, kStart, {22, 16}),
      rows(into(gains.texts), "", gain).size(220, 200).floating(kEnd, kCentre),
  }, {}).on_press(ON(figure, OnPress), ON(figure, OnRelease)).pad(8).look({ui::kWhite, kSand, 3, 20});
}

Node figures(const Content& presses, const Content& attribute_name, const Content& attribute, const Content& steps,
             const Content& progress) {
  return column({
      even_row({
          figure_tile("锻炼次数", presses),
          figure_tile(attribute_name, attribute),
          figure_tile("体力上限提升", steps),
      }),
      caption(progress).font(24).centred(),
  }).gap(6);
}

// Only the middle column grows, which pushes the price and the button to the right edge, however
// short the texts are.
Node upgrade(std::string_view icon_name, const Content& level, const Content& effect, const Content& price,
             const Action& buy) {
  return white_card({row({
      icon(icon_name, 60),
      column({strong(level), caption(effect)}).gap(0).grow(),
      strong(price),
      small(green("升级", buy)),
  })}).pad(18, 12);
}

}  // namespace

// The two columns are handed over as Yaling_Panel and Quanji_Panel, and nothing in here shows or
// hides them; the tabs just call Toggleqiehuan. The stamina row lies outside both columns, so it
// serves either tab.
void build_gym_screen() {
  auto& gym = Tiyuguan::Instance();
  dialog("体育馆", into(gym.TiyuguanPanel), {
      tabs({
          tab("哑铃", into(gym.Yaling), ON(gym, Toggleqiehuan)),
          tab("拳击", into(gym.Quanji), ON(gym, Toggleqiehuan)),
      }),
      column({
          training_floor(Jianshen::Instance(), "Ditu/健身动画1", TiaoText::Instance(), kGreen),
          figures(into(gym.yalingcishu), "耐力值", into(gym.nailizhi), into(gym.tili), into(gym.tilineed)),
          upgrade("gym", into(gym.YalingLevel), into(gym.YalingShuoming), into(gym.YalingLevelMoeny),
                  ON(gym, Shengjiyaling)),
      }).as(into(gym.Yaling_Panel)),
      column({
          training_floor(Quanji::Instance(), "Ditu/拳击2", TiaoTexte::Instance(), kRed),
          figures(into(gym.Quanjicishu), "力量值", into(gym.liliangzhi), into(gym.Quanji_tili),
                  into(gym.quanji_tilineed)),
          upgrade("boxing", into(gym.Quanjilevel), into(gym.Quanjishuoming), into(gym.QuanjiLevelMoeny),
                  ON(gym, ShengjiQuanji)),
      }).as(into(gym.Quanji_Panel)),
      even_row({
          figure_tile("体力（每10次消耗1点）", live([] {
            // Read from the record through a function, so the gym has no field to keep up to date
            // for it.
            return out_of(record().Player_TiLi, record().Player_TiLiMax);
          })),
          advert("回满体力", ON(gym, Guanggaokuaisuhuifutili)),
      }),
  }, {.on_close = ON(gym, Close_Tiyuguan)});
}
