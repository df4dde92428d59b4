/*
 * Adds the cartridge factory's components to a scene, puts its dialog together from four pages
 * built elsewhere, and supplies the action that opens it. Each tab calls a method of GameGongChang
 * and each page is bound to one of its panels, so that object is the link between them. The
 * publish settings are a dialog of their own.
 */
#include "business/factory/factory.h"
#include "business/factory/materials.h"
#include "business/factory/orders.h"
#include "business/factory/processing.h"
#include "business/factory/production_lines.h"
#include "scenes/business/factory_screens.h"
#include "scenes/kit/kit.h"
#include "scenes/scenes.h"

void add_factory_components(engine::Scene& scene) {
  scene.add_all<GameGongChang, DingDan, DingDan_Button, GameGC_XZYuangong, GongChangYuangongXuanZe, GameXiajia>();
  scene.add_all<Shebeicailiao_Toggle, Shebeicailiaogoumai, Gamejiagong_Toggle, GameHecheng>();
  scene.add_all<Xinpian, EPROMBianchengqiZhizuo, KaDaiZhizuo>();
}

void build_factory_screens() {
  using namespace kit;
  // Only the first tab is bound to a field, so GameGongChang has a handle to that tab and none to
  // the other three.
  auto& factory = GameGongChang::Instance();
  dialog("卡带工厂", into(factory.GameGongChang_Panel), {
      tabs({
          tab("游戏售卖", into(factory.Gameshoumai)).on_tap(ON(factory, OpenGameshoumaiPanel)),
          tab("选择游戏", {}).on_tap(ON(factory, OpenXuanzeyouxiPanel)),
          tab("游戏加工", {}).on_tap(ON(factory, OpenGamejiagongPanel)),
          tab("设备材料", {}).on_tap(ON(factory, OpenShebeicailiaoPanel)),
      }),
      factory_sales_page().as(into(factory.Gameshoumai_Panel)),
      factory_orders_page().as(into(factory.Xuanzeyouxi_Panel)),
      factory_processing_page().as(into(factory.Gamejiagong_Panel)),
      factory_materials_page().as(into(factory.Shebeicailiao_Panel)),
  }, {.tall = true});
  build_publish_settings();
}

// This only makes the action; nothing opens until the tile that holds it is tapped.
kit::Action open_factory() { return ON(GameGongChang::Instance(), OpenGamegongchang); }
