// The factory's processing, equipment and materials.

#include "business/factory/materials.h"
#include "business/factory/processing.h"
#include "business/factory/production_lines.h"
#include "scenes/business/factory_screens.h"
#include "scenes/kit/kit.h"

namespace {

using namespace kit;

Node introduction(std::string_view icon_name, const Content& name, const Content& remark) {
  return row({icon(icon_name, 130), column({heading(name), note(remark)}).gap(4).grow()}).gap(22).pad(8);
}

// The index selects both the edition and the GameHecheng page that holds its widgets, so kEditions
// and pages must keep the same order. The fill method and the synthesise action are passed
// separately and have to belong to that same edition.
Node synthesis_page(int edition_index, void (GameHecheng::*fill)(), const Action& synthesise) {
  const Edition& edition = engine::at(kEditions, edition_index);
  GameHecheng::Page& page = engine::at(GameHecheng::Instance().pages, edition_index);
  Node parts = white_card({});
  // An edition uses the first entries of kCartridgeParts: with parts at 3, entries 0, 1 and 2 are
  // listed. A part that only a larger edition needs must therefore come after those the smaller
  // ones use.
  for (int index = 0; index < edition.parts; ++index) {
    const CartridgePart& part = engine::at(kCartridgeParts, index);
    // A reference to the pointer in the page, not a copy of it, so that binding fills the entry
    // GameHecheng itself reads.
    ui::Text*& stock = engine::at(page.stocks, index);
    parts.add(figure_row(part.icon, part.name, into(stock).called(cat("GameHecheng.stock.", part.icon))).height(48));
  }
  return column({
      introduction(edition.icon, cat(edition.name, "卡带"),
                   cat("售价 $", edition.dollars, "。每套需要下列材料各一个。")),
      parts,
      card({figure_row("现有库存", live([&edition] { return grouped(record().*edition.stock) + "套"; }))}),
      heading(into(page.sets)).centred(),
      primary("全部合成", synthesise),
  }).watch([fill](ui::Widget& shown) {
    // Hidden pages are skipped, so of the three editions only the one on show calls its fill
    // method.
    if (shown.visible()) (GameHecheng::Instance().*fill)();  // The lines keep making parts while it is open.
  });
}

// The common shape of the three production pages. The figures appear in the order given, one line
// each, and their texts come complete from the production classes, as no caption is added here.
Node line_page(const Node& intro, const std::vector<Content>& figures, const Node& upkeep, const Node& start) {
  Node lines = white_card({}).gap(14);
  for (const Content& figure : figures) lines.add(label(figure));
  return column({intro, lines, upkeep, start});
}

Node upkeep(const Content& price, const Content& word, const Action& pay) {
  return card({row({label(price).grow(), small(blue(word, pay))})});
}

// The programmer and the shell line both use this, so they show the same gain and the same price.
// Both numbers come from constants and the label follows them.
Node line_upgrade(const Action& pay) {
  return upkeep(cat("日产量+", kOutputPerLevel, "：￥", grouped(kLineUpgradePrice)), "升级", pay);
}

// Unlike the other two lines, this one offers maintenance and no upgrade; the machine is upgraded
// on the materials page. The maintenance card is hidden until the record says that the lithography
// machine is owned, since before that there is nothing to maintain.
Node rom_page() {
  auto& line = Xinpian::Instance();
  return line_page(introduction("rom_chip", "ROM芯片", "由光刻机生产，不需要材料，但每天都会磨损。"),
      {into(line.Guangkeji_Level), into(line.Guangkeji_Meirikezhizuo), into(line.Naijiudu), into(line.XinpianNum)},
      upkeep(into(line.Guangkeji_Wweihufei), "维护", ON(line, WeihuGuangkeji))
          .shown_if([] { return record().Guangkeji_YesNo; }),
      primary(into(line.buttonText), ON(line, Kaishizhizuo)));
}

// By the note, 20 programmers a day take 20 sockets and 200 capacitors and resistors, and the
// stock has to be above a day's use, not just equal to it. These numbers are plain text and do not
// follow a change in the production code.
Node programmer_page() {
  auto& line = EPROMBianchengqiZhizuo::Instance();
  return line_page(introduction("programmer", "EPROM编程器",
                                "每颗需要1个ZIF插座和10个电容电阻。材料要多于一天的用量。"),
      {into(line.ZIFChazuoNum), into(line.DianrongDianzuNum), into(line.Meirizhizuojike), into(line.Yiyoushuliang)},
      line_upgrade(ON(line, ShengjiBianchengqi)), primary(into(line.buttonText), ON(line, Kaishizhizuo)));
}

Node shell_page() {
  auto& line = KaDaiZhizuo::Instance();
  return line_page(introduction("cartridge_shell", "卡带", "每个需要1块塑料板。材料要多于一天的用量。"),
      {into(line.SuliaobanNum), into(line.Meitiankezhizuo), into(line.Dangqiuanyiyou)},
      line_upgrade(ON(line, ShengjiKadai)), primary(into(line.buttonText), ON(line, Kaishizhizuo)));
}

// Despite their names, GuangkejiGoumaiButton and GuangkejiShengjiButton hold whole columns: one
// with the price and the purchase, the other with the level and the upgrade. Showing or hiding
// either field affects everything in its column.
Node machine_page(Shebeicailiaogoumai& store) {
  return column({
      introduction("lithography", "光刻机", "生产ROM芯片必需的设备。"),
      column({
          card({figure_row("money", "价格", live([] { return grouped(record().Guangkeji_Money); }))}),
          primary("购买", ON(store, GuangkejiGoumai)),
      }).as(into(store.GuangkejiGoumaiButton)),
      column({
          white_card({strong(into(store.GuangkejiLevelText)), label(into(store.Guagnkejimeirishegnchan))}),
          card({label(into(store.GuangkejiShengjiText))}),
          primary("升级", ON(store, GuangkejiShengji)),
      }).as(into(store.GuangkejiShengjiButton)),
  });
}

/// For an exact amount, which a finger can't pick on so long a scale.
Node step(std::string_view icon_name, const Node& quantity, float by) {
  // The node passed in must wrap a slider that is already built. The lambda keeps a reference to
  // the widget and not to the node, which may be gone by the time the button is tapped.
  auto& scale = quantity.widget()->as<ui::Slider>();
  // Each tap adds by to the current value, so plus at 20 asks for 21 and minus for 19. Keeping the
  // result within the scale is left to set_value.
  return icon_button(cat("Icon/", icon_name), action(icon_name, [&scale, by] { scale.set_value(scale.value() + by); }));
}

// One slider serves three places: the two step buttons move it and the row shows it. The node is
// copied before grow because the parameter is const, and the copy has to stand for the same
// widget, or the buttons would move a slider nobody sees.
Node material(int index, const Node& quantity, const Content& preview, const Action& buy) {
  // The live text below keeps this reference after the function has returned, so MaterialAt must
  // hand out an entry that lasts and not a temporary.
  const auto& offer = Shebeicailiaogoumai::MaterialAt(index);
  return white_card({
      introduction(offer.icon, offer.name,
                   live([&offer] {
                     // The price and the stock are looked up each time the text is made, so a
                     // purchase shows in the stock line without a bound widget.
                     return cat("每个 ￥", offer.price, "\n库存 ", grouped(record().*offer.stock), "个");
                   })),
      row({step("minus", quantity, -1), Node(quantity).grow(), step("plus", quantity, 1)}),
      row({strong(preview.saying("购买:0个 ￥0")).grow(), small(primary("购买", buy))}),
  });
}

}  // namespace

// For the first three pages the index decides which edition is shown, while the fill method, the
// button and the panel are named by hand beside it. All four must mean the same edition, or a page
// would list one edition's parts and synthesise another. Only the first tab is bound to a field.
Node factory_processing_page() {
  auto& pages = Gamejiagong_Toggle::Instance();
  auto& synthesis = GameHecheng::Instance();
  return column({
      tabs({
          tab("标准版", into(pages.Biaozhunban)).on_tap(ON(pages, biaozhunbanButton)),
          tab("黄金版", {}).on_tap(ON(pages, huangjinbanButton)),
          tab("典藏版", {}).on_tap(ON(pages, diancangbanButton)),
          tab("芯片", {}).on_tap(ON(pages, xinpianButton)),
          tab("编程器", {}).on_tap(ON(pages, bianchengqiButton)),
          tab("卡带", {}).on_tap(ON(pages, kadaiButton)),
      }),
      synthesis_page(0, &GameHecheng::BiaozhunbanPanel, ON(synthesis, BiaozhunbanHechengButton))
          .as(into(pages.biaozhunban_Panel)),
      synthesis_page(1, &GameHecheng::HuangjinPanel, ON(synthesis, HuangjinHechengButton))
          .as(into(pages.huangjinban_Panel)),
      synthesis_page(2, &GameHecheng::DiancangbanPanel, ON(synthesis, DiancangHechengButton))
          .as(into(pages.diancangban_Panel)),
      rom_page().as(into(pages.xinpian_Panel)),
      programmer_page().as(into(pages.bianchengqi_Panel)),
      shell_page().as(into(pages.kadai_Panel)),
  });
}

// The numbers 0 to 4 select icon, price and stock through MaterialAt, while the slider, the
// preview and the purchase are passed along with them, so each call must keep them on one
// material. The slider maximum limits a single purchase: 20,000 sockets would need 200,000
// capacitors and resistors at ten each, which takes two purchases of up to 150,000. Materials 3
// and 4 share the last tab's panel.
Node factory_materials_page() {
  auto& pages = Shebeicailiao_Toggle::Instance();
  auto& store = Shebeicailiaogoumai::Instance();
  return column({
      tabs({
          tab("光刻机", into(pages.guangkeji_Toggle)).on_tap(ON(pages, guagnkejiButton)),
          tab("塑料板", {}).on_tap(ON(pages, suliaobanButton)),
          tab("插座", {}).on_tap(ON(pages, ChazuoButton)),
          tab("电容电阻", {}).on_tap(ON(pages, DianrongdianzuButton)),
          tab("周边", {}).on_tap(ON(pages, WupinButton)),
      }),
      machine_page(store).as(into(pages.guangkejipanel)),
      material(0, slider(into(store.SuliaobanShuliang), 0, 20'000, ON(store, SuliaobanSlider)),
               into(store.Suliaoban_Goumaishuliang), ON(store, SuliaobanGoumai)).as(into(pages.suliaobanpanel)),
      material(1, slider(into(store.Chazuobiaozhunban), 0, 20'000, ON(store, ChazuoBiaozhunbanSlider)),
               into(store.Chazuobiaozhunban_Goumaishuliang), ON(store, BiaozhunbanChazuoGoumai))
          .as(into(pages.chazuopanel)),
      material(2,
               slider(into(store.Dianrongdianzu_Biaozhunban_Slider), 0, 150'000, ON(store, Dianrong_Putongban_Slider)),
               into(store.Dianrongdianzu_Biaozhunban_Num), ON(store, Dianrong_Putongban_Goumai))
          .as(into(pages.dianrongdianzupanel)),
      column({
          material(3, slider(into(store.Yinyueji_Slider), 0, 10'000, ON(store, Yinyueji_Text_Slider)),
                   into(store.Yinyueji_Num), ON(store, Yinyueji_Goumai)),
          material(4, slider(into(store.Jidianhuizhang_Slider), 0, 10'000, ON(store, Jinianhuizhang_Text_Slider)),
                   into(store.Jinianhuizhang_Num), ON(store, Jinianhuizhang_Goumai)),
      }).as(into(pages.Wupinpanel)),
      card({figure_row("money", "金钱", live([] { return grouped(record().Player_Money); }))}),
  });
}
