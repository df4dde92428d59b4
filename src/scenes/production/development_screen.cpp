#include "production/development.h"
#include "scenes/kit/kit.h"
#include "scenes/production/wizard_screens.h"

void build_development_screen() {
  using namespace kit;
  auto& run = Yanfajindu::Instance();
  const Content start = live([&run] { return run.Kaishikaifa->interactable() ? "开始开发" : "开发中…"; });
  const Content fix = live([&run] { return run.XiufuBugButton->interactable() ? "修复BUG" : "修复中…"; });
  home_card(into(run.YanfaPanel), {
      row({
          heading(live([] { return record().LINSHI_GameName.str(); })).grow(),
          icon("bug"),
          caption("BUG"),
          heading(into(run.Bug_Num)).colour(kRed).min_width(76).flush_right(),
      }).gap(8),
      row({caption("进度"), bar(into(run.Jindutiao), kBlue).grow()}),
      button_row({
          small(primary(start, ON(run, KaifaGameGo))).as(into(run.Kaishikaifa)),
      }).as(into(run.Kaishikaifa_Button)),
      button_row({
          small(green(fix, ON(run, XiufuBugMain))).as(into(run.XiufuBugButton)),
          small(advert("立即修好", ON(run, GuagngaoXiufu))),
      }).as(into(run.XiufuBug_Button)),
  }).gap(12);

  alert("开发事件", into(run.ShijianPanel), {
      row({framed("Juese/主角", 150, kSky), paragraph(into(run.ShijianMiaoshu)).font(30).bold().grow()}).gap(22),
      blue(into(run.Xuanxiang1), ON(run, Xuanxiang_1)),
      green(into(run.Xuanxiang2), ON(run, Xuanxiang_2)),
  });
}
