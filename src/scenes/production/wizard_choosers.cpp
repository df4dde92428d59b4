#include "core/genres.h"
#include "production/engine_choice.h"
#include "production/pick_lists.h"
#include "production/wizard.h"
#include "scenes/kit/kit.h"
#include "scenes/production/wizard_screens.h"

namespace {

using namespace kit;

// A row changes the stored index at once, so these lists are left by their confirm button alone.
const DialogStyle kConfirmOnly{.closable = false};

Node genre_button(const Genre& genre, const Action& pick) {
  return card_button({row({
      picture(genre.icon, 72, 72),
      column({
          strong(genre.name).font(28),
          caption(live([&genre] { return cat("等级 ", record().*genre.level); })),
          caption(live([&genre] { return cat("饱和度 ", round_to_int(record().*genre.saturation * 100), "%"); })),
      }).gap(0).grow(),
  })}, pick);
}

void genre_dialog() {
  auto& genres = QueRen::Instance();
  const std::array picks{
      ON(genres, Juesebanyan_Queren), ON(genres, Dongzuo_Queren), ON(genres, Sheji_Queren), ON(genres, Celue_Queren),
      ON(genres, Moni_Queren), ON(genres, MOBA_Queren), ON(genres, Jingsu_Queren), ON(genres, Xiuxian_Queren)};
  Nodes buttons;
  for (const Action& pick : picks) buttons.push_back(genre_button(kGenres.at(buttons.size()), pick));
  dialog("游戏类型", into(genres.KaifaleixingPanel), {
      grid(2, buttons),
      note("等级越高，游戏质量越好；市场越饱和，销量越低。"),
  });
}

void theme_dialog() {
  auto& picks = LiShiZhuTiButton::Instance();
  const auto theme = [&picks](int order) {
    return option({}, {strong(named("作品名字")).centred()}).on_tap(ON(picks, Clicka, order));
  };
  dialog("游戏主题", into_panel("themes"), {
      scroll({rows(into(Zijianzhuti::Instance().SlotListA), "还没有主题", theme, {.columns = 3, .one_of = true})}),
      note("更多主题可以在「学习」里解锁。"),
      primary("确定", ON(picks, Queren) + closes(panel("themes"))),
  }, kConfirmOnly);
}

void ip_dialog() {
  auto& picks = LiShiZhuTiButton::Instance();
  const auto ip = [&picks](int order) {
    Node line = row({strong(named("作品名字")).grow()}).gap(2);
    for (int star = 1; star <= 5; ++star) line.add(icon("star", 36).as(named(cat("星星", star))));
    return option({}, {line}).on_tap(ON(picks, Click, order));
  };
  dialog("选择IP", into_panel("ips"), {
      scroll({rows(into(Zijianzhuti::Instance().SlotList), "还没有IP作品", ip, {.one_of = true})}),
      note("星星越多，续作上市时的热度越高。"),
      primary("确定", ON(picks, Queren_Zuopin) + closes(panel("ips"))),
  }, kConfirmOnly);
}

void engine_dialog() {
  auto& chosen = AIYinQingShowButton::Instance();
  const auto usable = [&chosen](int order) {
    return option({}, {row({
        picture(named("引擎图片"), 130, 130),
        column({
            heading(named("引擎名称")),
            figure_row(kGraphicsLook.name, named("图形音效")),
            figure_row(kPhysicsLook.name, named("物理碰撞")),
            figure_row(kNetworkLook.name, named("网络引擎")),
        }).gap(2).grow(),
        tick_box(),
    }).gap(26)}).on_tap(ON(chosen, Click, order));
  };
  dialog("选择引擎", into(chosen.YinQingPanel), {
      rows(into(AIYinQingShow::Instance().SlotList), "没有可用的引擎", usable, {.one_of = true}),
      primary("确定", ON(chosen, querenxuanze)),
  }, kConfirmOnly);
}

}  // namespace

void build_wizard_choosers() {
  genre_dialog();
  theme_dialog();
  ip_dialog();
  engine_dialog();
}
