#include "core/registry.h"
#include "platform/engine/scene.h"
#include "production/genre_market.h"
#include "production/study.h"
#include "production/theme_unlock.h"
#include "scenes/kit/kit.h"
#include "scenes/production/workshop_screens.h"

namespace {

using namespace kit;

Node level_line(const Content& level) { return row({caption("等级"), strong(level).font(28)}).gap(8); }

Node genres_page() {
  auto& r = registry();
  auto& study = StudyShengji::Instance();
  Nodes cards;
  const auto add = [&cards](const Content& level, const Action& open) {
    const Genre& genre = kGenres.at(cards.size());
    const Node words = column({strong(genre.name).font(28), level_line(level)}).gap(0).grow();
    cards.push_back(card_button({row({picture(genre.icon, 80, 80), words})}, open).pad(20, 38));
  };
  add(into(r.JuesebanyanLevel), ON(study, Juesebanyanhanshu));
  add(into(r.DongzuoLevel), ON(study, DongzuoHanshu));
  add(into(r.ShejiLevel), ON(study, ShejiHanshu));
  add(into(r.CelueLevel), ON(study, CelueHanshu));
  add(into(r.MoniLevel), ON(study, MoniHanshu));
  add(into(r.MOBALevel), ON(study, MOBAHanshu));
  add(into(r.JingsuLevel), ON(study, JingsuHanshu));
  add(into(r.XiuxianLevel), ON(study, XiuxianHanshu));
  return column({
      grid(2, cards),
      note("类型等级越高，这类游戏的质量越好。最高10级。").centred(),
      blue("查看市场饱和度", ON(Zhuyaoleixing::Instance(), Zhuyaoleixingshow) + opens(panel("genre_market"))),
  });
}

Node skill_card(std::string_view icon_name, std::string_view name, std::string_view use, const Content& level,
                const Action& open) {
  const Node words = column({heading(name), caption(use)}).gap(2).grow();
  return card_button({row({icon(icon_name, 88), words, level_line(level), icon("chevron", 32)})}, open).pad(20, 40);
}

Node skills_page() {
  auto& r = registry();
  auto& study = StudyShengji::Instance();
  return column({
      skill_card("skill_code", "代码水平", "质量、评分和BUG量", into(r.daimashuipingLevelShow),
                 ON(study, daimashuipinghanshu)),
      skill_card("skill_design", "策划水平", "质量和评分", into(r.cehuashuipingLevelShow),
                 ON(study, cehuashuipinghanshu)),
      skill_card("skill_art", "美术水平", "游戏质量", into(r.yinqingshuipLevelShow), ON(study, meishushuiping)),
      skill_card("skill_speech", "口才", "和发行商谈价", into(r.koucaishuipLevelShow), ON(study, Koucai)),
      note("每100点经验升一级，最高10级。").centred(),
  });
}

Node themes_page() {
  const auto theme = [](int order) {
    return card_button({row({icon("lock", 32), strong(named("分类名字")).centred().grow()}).gap(4)},
                       ON(JiesuofenleiButton::Instance(), Dianjifenlei, order)).pad(12, 14);
  };
  return column({
      note(cat("每个主题需要", grouped(Jiesuofenlei::kPrice), "金钱和", Jiesuofenlei::kTechPoints,
               "科技点。")).centred(),
      scroll({rows(into(Jiesuofenlei::Instance().SlotList), "所有主题都已解锁", theme, {.columns = 3})}),
  }).grow();
}

void lesson_dialog() {
  auto& study = StudyShengji::Instance();
  dialog(into(study.Shengjijiemian_Biaoti), into(study.Shengjijiemian), {
      white_card({
          row({big_figure(into(study.dengji)).grow(), caption("经验"), heading(into(study.Jingyantiao)),
               caption("/ 100")}).gap(8),
          bar(into(study.GameProductionProgressBar)),
          label(into(study.Shuoming1)),
          label(into(study.Shuoming2)).shown_if([&study] { return !study.Shuoming2->text().empty(); }),
      }).pad(24),
      card({strong(into(study.NeedMoney)).font(28).centred()}),
      purse_row(),
      button_row({
          column({primary("学习", ON(study, shengjianniu_putongshengji)), caption(into(study.gain_caption)).centred()})
              .gap(4),
          column({advert("高效学习", ON(study, Guanggaoshengji)), caption(into(study.advert_gain_caption)).centred()})
              .gap(4),
      }),
  });
}

void unlock_dialog() {
  auto& unlock = Jiesuofenlei::Instance();
  const auto picked = [] { return record().MyGameZhuTi[record().Dangqianxuanzefenlei].ZhuTiName.str(); };
  dialog("解锁主题", into(unlock.QuedingjeisuoPanel), {
      white_card({row({icon("theme", 80), big_figure(live(picked))}).align(kCentre, kCentre)}).pad(24),
      card({
          figure_row("money", "花费金钱", grouped(Jiesuofenlei::kPrice)),
          figure_row("tech", "花费科技点", cat(Jiesuofenlei::kTechPoints)),
      }),
      purse_row(),
      primary("解锁", ON(unlock, Quedinganniu)),
  });
}

void market_dialog() {
  Nodes cards;
  for (auto& held : Zhuyaoleixing::Instance().genre_rows) {
    const Genre& genre = kGenres.at(cards.size());
    const auto id = [&cards](std::string_view field) { return cat("Zhuyaoleixing.", field, ".", std::ssize(cards)); };
    cards.push_back(white_card({row({
        picture(genre.icon, 64, 64),
        column({
            row({strong(genre.name), caption(into(held.Level).called(id("Level"))),
                 label(into(held.shichangbaohedu).called(id("shichangbaohedu"))).font(24).flush_right().grow()}),
            bar(into(held.jindutiao).called(id("jindutiao")), kOrange),
        }).gap(4).grow(),
    })}).pad(18, 14));
  }
  dialog("类型市场", into_panel("genre_market"), {
      scroll(cards).gap(10),
      note("选这个类型的人越多，市场越饱和，销量越低。").centred(),
  });
}

}  // namespace

void build_study_screens() {
  auto& pages = engine::scene().add<StudyQieHuan>();
  dialog("学习", into_panel("study"), {
      tabs({
          tab("游戏类型", into(pages.Gameleixing), ON(pages, xuexiqiehuan)),
          tab("专业技术", into(pages.zhuanyejishu), ON(pages, xuexiqiehuan)),
          tab("解锁主题", into(pages.jiesuofenlei), ON(pages, xuexiqiehuan)),
      }),
      purse_row(),
      genres_page().as(into(pages.Gamelxingpanel)),
      skills_page().as(into(pages.huanyejishupanel)).hidden(),
      themes_page().as(into(pages.jiesuofenleipanel)).hidden(),
  }, {.tall = true});
  lesson_dialog();
  unlock_dialog();
  market_dialog();
}
