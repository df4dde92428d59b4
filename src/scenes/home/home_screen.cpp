#include <optional>
#include <span>
#include <tuple>

#include "business/company.h"
#include "core/camera_pan.h"
#include "core/game_clock.h"
#include "core/registry.h"
#include "core/status_panel.h"
#include "life_online/backpack.h"
#include "life_online/gifts.h"
#include "life_online/rankings.h"
#include "life_online/shop.h"
#include "platform/engine/utf8.h"
#include "platform/ui/text.h"
#include "production/rented_engines.h"
#include "production/research.h"
#include "scenes/home/home.h"
#include "scenes/home/room_layout.h"
#include "scenes/kit/kit.h"
#include "scenes/release/release_screens.h"
#include "scenes/scenes.h"

namespace {

using namespace kit;

Action develop_a_game() {
  OpenClose& button = panel_switch();
  button.Game_Panel = registry().Kaifafangshi;
  return ON(button, KaifaGame);
}

Action open_status() { return ON(PlayerXinXi::Instance(), Playerxinxi_Show) + opens(panel("status")); }

Node room_view() {
  constexpr float kWorldUnit = 100;
  const auto in_world = [](float x, float y, float w, float h) {
    return ui::Rect{x / kWorldUnit, y / kWorldUnit, w / kWorldUnit, h / kWorldUnit};
  };
  const ui::Rect whole = in_world(0, 0, room::kWidth, room::kHeight);
  const auto view = std::make_shared<ui::WorldView>();
  view->orthographic_size = whole.h / 2;
  view->move_camera(whole.centre());
  for (const room::Slot& slot : room::kSlots)
    view->add_sprite(slot.name, in_world(slot.x, slot.y, slot.w, slot.h)).set_picture(slot.starter);

  auto& pan = engine::scene().add<TouchMoveCamera2D>();
  pan.eyeCamera = view.get();
  pan.Bounds = whole;

  auto& status = PlayerXinXi::Instance();
  Node(view->child(room::kWorking).shared_from_this()).as(into(status.Zhujuegongzuo));
  Node(view->child(room::kSleeping).shared_from_this()).as(into(status.ZhujueSleep)).hidden();
  // The view goes to the bed with the developer, and comes back to the desk.
  const auto follow_developer = [&status, &camera = *view, whole, was_asleep = false](ui::Widget&) mutable {
    const bool asleep = status.ZhujueSleep->visible();
    if (std::exchange(was_asleep, asleep) == asleep) return;
    camera.move_camera({asleep ? camera.half_width() : whole.centre().x, whole.centre().y});
  };
  return Node(view).as(into(registry().FangjianPhoto)).watch(follow_developer);
}

Node night() {
  Node overlay = stack({}).fill(ui::kBlack).as(into(GlobalController::Instance().background_jianbian));
  overlay.widget()->set_alpha(0);
  return overlay;
}

Node status_bar() {
  auto& clock = GlobalController::Instance();
  auto& shared = registry();
  // Where the level and the experience are too long, they give way and "LV" keeps its room.
  const Node level = column({
      row({
          strong("LV"),
          row({strong(into(shared.Level)), caption(into(shared.Level_num)).flush_right().grow()}).gap(6).grow(),
      }).gap(6),
      bar(into(shared.Level2)),
  }).gap(6);
  const Node date = row({
      label(into(clock.Nian)), label("年 "), label(into(clock.Yue)), label("月 "),
      label(into(clock.Day)), label("日 "), label(into(clock.hour)), label("时"),
  }).gap(0).font(24).bold().colour(kWood);
  const Node money = row({icon("money"), heading(into(shared.Money_Text_Show).also(into(clock.Money))).grow()}).gap(8);
  const Node portrait = stack({picture("Juese/主角大头", 84, 84)}).size(98, 98).look(outlined(kSky, 49));

  return column({
      row({
          tap_area({row({portrait, Node(level).width(160)}).gap(12)}, open_status()).width(270),
          column({date, money}).gap(2).pad({8, 0, 0, 0}).grow(),
          icon_button("Icon/pause", ON(panel_switch(), Timezhanting)),
      }),
      even_row({
          pill("stamina", into(shared.TiLi_Text_Show).also(into(clock.TiLi))),
          pill("inspiration", into(clock.Linggan)),
          pill("tech", into(shared.Kejidian)),
          pill("fans", into(shared.Fans_Text).also(into(clock.Fans))),
          pill("haters", into(shared.Heifen)),
      }).gap(6),
  }).gap(14).pad({16, 16, 16, 20}).look(outlined(kPaper, 26)).blocking().figures().id("status_bar");
}

Node bonus_panel(OpenCloseJiacheng& bonus) {
  auto& clock = GlobalController::Instance();
  const auto line = [](std::string_view icon_name, const Content& text) {
    return row({icon(icon_name, 32), label(text).font(kSmallText)}).gap(8);
  };
  return column({
      strong("家具加成"),
      line("mood", into(clock.xinqingzhi)),
      line("engine", into(clock.Yanfasudu)),
      line("inspiration", into(clock.lingganhuifu)),
      line("health", into(clock.Jiankanghuifu)),
      line("tech", into(clock.Kejidianzhi)),
  }).gap(6).pad(20, 14).look(outlined(kPaper, 20)).at(kStart, kStart).blocking().as(into(bonus.JiachengMianban));
}

/// What stands between the side buttons: the pause, the developer's hunger and the bonus panel.
Node notices(OpenCloseJiacheng& bonus) {
  auto& clock = GlobalController::Instance();
  const Node paused = primary("已暂停 · 点此继续", ON(panel_switch(), kazhubudong))
                          .at(kCentre, kStart)
                          .shown_if([] { return engine::time_scale() == 0 && !is_in_use(Layer::kAlerts); });
  const Node hunger = row({icon("satiety", 36), strong(into(clock.Xuyaochifan)).font(kSmallText).colour(kRed)})
                          .gap(8).pad(18, 10).look(outlined(kPaper, 28)).at(kCentre, kStart)
                          .shown_if([&clock] { return !clock.Xuyaochifan->text().empty(); });
  return column({paused, hunger, bonus_panel(bonus)}).gap(10).as(into_panel("home_notices"));
}

Node side_buttons() {
  auto& status = PlayerXinXi::Instance();
  auto& bonus = engine::scene().add<OpenCloseJiacheng>();
  const Node new_technology = badge("新", kRed).pad(6, 2).floating(kStart, kStart,
      {-12, -8}).hidden().as(into(GlobalController::Instance().Keyanfa));
  const auto side = [](const Nodes& tiles) { return column(tiles).gap(10); };
  return row({
      side({
          tile("gift", "福利", ON(Meirijiangli::Instance(), MeirijiangliPanel)),
          tile("trophy", "排行", ON(PaiHangBang_Button::Instance(), Open_Paihangbang)),
          tile("moon", "睡觉", ON(status, Shuijiao)).as(into(status.Sleep_Button)),
          tile(picture(into(bonus.JiachengButton), 48, 48), "加成", ON(bonus, JiachengmianbanMain)),
      }),
      notices(bonus).grow(),
      side({
          tile("engine", "引擎", ON(AIYinQingJiSuan::Instance(), OpenYinQing_Panel)).add(new_technology),
          tile("tech", "科技", ON(Kejidian::Instance(), OpenPanel)),
          tile("backpack", "背包", ON(BeiBaoQieHuan::Instance(), Open_DaojuPanel)),
          tile("works", "作品", open_works_list()),
      }),
  }).align(kStart, kStart).pad(4, 0);
}

Node bottom_bar() {
  const auto place = [](std::string_view icon_name, const Content& text, const Action& action) {
    return tap_area({icon(icon_name, 66), strong(text).font(24).colour(kPaper).centred()}, action).gap(2).grow();
  };
  Node develop = bouncing(primary("开发游戏", develop_a_game())).font(38).size(214, 130);
  develop.as(into(registry().KaifaButton));
  develop.widget()->set_offset({0, -18});
  return row({
      place("study", "学习", opens(panel("study"))),
      place("company", "公司", ON(GongsiOpen::Instance(), panduangongsi)),
      develop,
      place("map", "地图", opens(panel("city_map"))),
      place("shop", "商店", ON(ShopingQiehuan::Instance(), Open_ShopPanel)),
  }).gap(4).pad(10, 0).height(140).fill(kDark).blocking();
}

/// Points a newcomer at the next step, until the first game is under way.
void first_steps_card() {
  const auto next_step = [] {
    const auto& engines = record().AIYinQing;
    const bool has_engine = std::ranges::any_of(engines, &PlayerData::AI_Yinqing::AI_YinQing_zuyong);
    return has_engine ? "引擎已就绪！点下方「开发游戏」，做出你的第一款作品。"
                      : "做游戏先要有引擎：点右侧「引擎」，租用单机引擎。";
  };
  home_card(into_panel("first_steps"), {
      row({icon("inspiration", 56), paragraph(live(next_step)).grow(), small(blue("帮助", opens(panel("help"))))}),
  }).shown_if([] {
    const bool has_begun = registry().project_awaits_start || record().GamekaifaYesNo || record().LiJiFaBu;
    return !has_begun && record().GameZuoPin.empty();
  });
}

/// Keeps a pause in sight, and in reach, while a dialog covers the home screen.
Node resume_button() {
  return small(primary("已暂停·继续", ON(panel_switch(), kazhubudong).suffixed("over_dialogs")))
      .floating(kStart, kStart, {12, 8})
      .shown_if([] { return engine::time_scale() == 0 && is_in_use(Layer::kDialogs); });
}

/// The top of the cards at the foot of the home screen, with what stands out above them.
float top_of_cards() {
  ui::Widget& cards = *panel("home_cards");
  float top = cards.rect().y;
  cards.for_each([&top](ui::Widget& each) {
    if (each.shown() && !each.rect().empty()) top = std::min(top, each.rect().y);
  });
  return top;
}

/// Where a toast stands on the home screen: over the room, between the side buttons, below the notices and
/// above the cards, so that it covers no figure and no button. Where they leave it too little room it rises
/// over the notices, but never over the status bar.
ui::Insets over_the_room(ui::Widget& box) {
  constexpr float kGap = 12;
  const ui::Rect middle = panel("home_notices")->rect();
  const float below_notices = middle.h > 0 ? middle.bottom() + kGap : middle.y;
  const float height = box.height_for(std::min(box.natural_width(), middle.w));
  const float top = std::max(middle.y, std::min(below_notices, top_of_cards() - kGap - height));
  return {middle.x, top, ui::kCanvas.x - middle.right(), 0};
}

/// The lines of these texts, joined.
std::u32string lines_of(std::span<const std::string_view> texts) {
  std::string joined;
  for (const std::string_view text : texts) joined.append(joined.empty() ? "" : "\n").append(text);
  return engine::utf8::decode(joined);
}

/// Over a dialog the toasts keep to the band that dialogs leave free, at a size that can still be read: the
/// newest, and as many of those before it as fit beside it, the latest first, while the others wait their turn.
/// Where the band is too low for their full size, all of their texts shrink alike.
void fit_into_band(ui::Widget& earlier, ui::Widget& newest, bool over_dialog, float inner, float room) {
  GameObject_Zong& shared = registry();
  const std::vector<std::string_view> before = shared.EarlierPrompts();
  const auto show = [&](std::size_t count, std::optional<float> for_earlier, std::optional<float> for_newest) {
    shared.RoomForEarlierPrompts(count);
    earlier.set_visible(count > 0);
    for (auto [place, height] : {std::pair{&earlier, for_earlier}, std::pair{&newest, for_newest}})
      if (place->layout().height != height) place->edit_layout().height = height;
  };
  if (!over_dialog) return show(before.size(), std::nullopt, std::nullopt);
  const auto smaller = [](ui::Font font, float by) {
    font.size = std::max(ui::kSmallestReadable, font.size - by);
    return font;
  };
  const float gap = earlier.parent()->layout().gap;
  const std::u32string last = engine::utf8::decode(shared.promptText->text());
  for (std::size_t count = before.size();; --count) {
    const std::u32string text = lines_of(std::span(before).last(count));
    for (float by = 0;; ++by) {
      const ui::Font earlier_font = smaller(shared.earlier_prompts->style().font, by);
      const ui::Font newest_font = smaller(shared.promptText->style().font, by);
      const float for_earlier = count == 0 ? 0 : ui::ink_height(text, earlier_font, inner);
      const float for_newest = ui::ink_height(last, newest_font, inner);
      if (for_earlier + (count == 0 ? 0 : gap) + for_newest <= room) return show(count, for_earlier, for_newest);
      if (earlier_font.size <= ui::kSmallestReadable && newest_font.size <= ui::kSmallestReadable) break;
    }
    // Even alone it is too long to be read: it shrinks on to fit.
    if (count == 0) return show(0, std::nullopt, room);
  }
}

Node toast_box(ui::Widget& resume) {
  auto& shared = registry();
  constexpr ui::Color kPromptColour{126, 92, 32};
  // Each text fills its place, so that it shrinks where its place is made lower than it.
  const Node earlier = stack({paragraph(into(shared.earlier_prompts)).font(kSmallText).centred().colour(kPromptColour)
                                  .at(kStretch, kStretch)});
  const Node newest = stack({paragraph(into(shared.promptText)).bold().centred().colour(kPromptColour)
                                 .at(kStretch, kStretch)});
  const Node box = Node(std::make_shared<ui::Image>()).add(column({earlier, newest}).gap(6))
                       .pad(44, 20).min_width(420).look(outlined(kPaper, 40));
  // Over a dialog it lies in the band that dialogs leave free, as wide as the screen beside the pause.
  const auto place = [&box = *box.widget(), &earlier = *earlier.widget(), &newest = *newest.widget(),
                      &resume](ui::Widget& toast) {
    if (!toast.visible()) return;
    const bool over_dialog = is_in_use(Layer::kDialogs) || is_in_use(Layer::kAlerts);
    constexpr float kBeside = 12;
    constexpr float kMargin = 30;
    const float left = resume.visible() ? resume.offset().x + resume.natural_width() + kBeside : kMargin;
    const float across = ui::kCanvas.x - left - kMargin;
    const std::optional<float> width = over_dialog ? std::optional(across) : std::nullopt;
    if (box.layout().width != width) box.edit_layout().width = width;
    const ui::Insets margins = over_dialog ? ui::Insets{left, kToastBandTop, kMargin, 0} : over_the_room(box);
    const ui::Insets& now = toast.layout().padding;
    if (std::tie(now.left, now.top, now.right) != std::tie(margins.left, margins.top, margins.right))
      toast.edit_layout().padding = margins;
    const ui::Insets& inside = box.layout().padding;
    fit_into_band(earlier, newest, over_dialog, across - inside.across(),
                  kToastBandBottom - kToastBandTop - inside.down());
  };
  return stack({Node(box).at(kCentre, kStart).as(into(shared.prompt_image))})
      .hidden().watch(place).as(into(shared.Tishikuang));
}

}  // namespace

void build_home_screen() {
  const Node cards = column({}).gap(10).pad({12, 0, 12, 26}).as(into_panel("home_cards"));
  add_to(Layer::kHome, stack({
      room_view(),
      night(),
      column({status_bar(), side_buttons()}).gap(18).pad(12),
      column({cards, bottom_bar()}).gap(0).at(kStretch, kEnd),
  }));
  first_steps_card();
  const Node resume = resume_button();
  add_to(Layer::kAlerts, resume);
  add_to(Layer::kToast, toast_box(*resume.widget()));
}
