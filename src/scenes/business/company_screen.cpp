/*
 * Builds the company dialog along with the strategy and public relations dialogs reached from it.
 * The company dialog holds two views, a founding form and the running company, bound to two panels
 * of GongsiOpen. Figures arrive through widgets bound to GongSiXinXi, GongsiPanel and Gongguan, or
 * are read live from the record. Buttons and tiles only start methods of the business classes or
 * open panels.
 */
#include "business/company.h"
#include "business/public_relations.h"
#include "business/shares.h"
#include "business/strategy.h"
#include "core/registry.h"
#include "scenes/business/company_screens.h"
#include "scenes/business/factory_screens.h"
#include "scenes/kit/kit.h"
#include "scenes/release/live_screens.h"

namespace {

using namespace kit;

// The pointer to member lets one card serve any amount of type double in PlayerData: given
// &PlayerData::Player_Fans, record().*owned reads the fans.
Node requirement(std::string_view icon_name, const Content& needed, double PlayerData::*owned) {
  // The pointer is captured by value because the lambda is used after this function has returned.
  const Content have = live([owned] { return cat("现有 ", grouped(record().*owned)); });
  return white_card({row({icon(icon_name, 56), column({strong(needed), caption(have)}).gap(0).grow()})});
}

// The cards inform and do not block: nothing here disables the button when money or fans fall
// short. The name field is bound to the registry and not to GongsiOpen, so the typed name is found
// there.
Node founding_view() {
  auto& company = GongsiOpen::Instance();
  return column({
      icon("company", 160).at(kCentre, kStart),
      paragraph("有了公司，就能招聘员工、申请版号、架设服务器和开办工厂；每30天要付一次账单。"),
      requirement("money", into(company.Money).saying(cat("花费金钱 ", grouped(kFoundingCost))),
                  &PlayerData::Player_Money),
      requirement("fans", into(company.Fans).saying(cat("粉丝达到 ", grouped(kFoundingFans))),
                  &PlayerData::Player_Fans),
      input(into(registry().GongsiName), "输入公司名称（之后不能更改）"),
      primary("创建公司", ON(company, chuangjiangongsihanshu)),
  }).as(into(company.GongsiNoPanel));
}

// The target panel is set once, while the screen is being built. The returned action does not set
// it again; a tap just runs Renliziyuan_Button on the switch.
Action open_staff() {
  OpenClose& button = panel_switch();
  button.OpenOneChuangkou = panel("staff");
  return ON(button, Renliziyuan_Button);
}

// The strategy panel is asked for by name here before strategy_dialog has bound it, so both places
// must spell the name alike and the lookup must not depend on the dialog being finished. Its tile
// also runs shuaxin, besides opening the panel.
Node departments() {
  const auto door = [](std::string_view icon_name, const Content& name, const Action& action) {
    return tile(icon(icon_name, 68), name, action).font(24).fill(ui::kWhite);
  };
  return column({
      even_row({
          door("staff", "员工", open_staff()),
          door("strategy", "战略方针", ON(GongsiPanel::Instance(), shuaxin) + opens(panel("strategy"))),
          door("relations", "公关", ON(Gongguan::Instance(), OpenGongguan)),
          door("shares", "股份", ON(Gongsishougou::Instance(), GongsiShougou_Button)),
      }),
      even_row({
          door("marketing", "产品营销", open_marketing()),
          door("server", "服务器", open_servers()),
          door("factory", "卡带工厂", open_factory()),
      }),
  });
}

// The skill point text is bound to a field in GongSiXinXi and to another in GongsiPanel, so either
// class can write the same widget. The 24% in the tax label is plain text and does not follow a
// change of the rate.
Node company_view() {
  auto& figures = GongSiXinXi::Instance();
  return column({
      row({
          icon("company", 110),
          column({
              row({heading(into(figures.Gongsi_Name)).grow(), badge(into(figures.Gongsi_Level), kOrange)}),
              row({
                  caption("经验"),
                  bar(into(figures.GameProductionProgressBar)).grow(),
                  strong(into(figures.Jingyantiao_Num)),
              }),
          }).gap(8).grow(),
      }),
      card({
          figure_row("chart", "公司市值", into(figures.Gongsi_Shizhi)),
          figure_row("star", "可用技能点",
                     into(figures.Gongsi_jinengdian).also(into(GongsiPanel::Instance().Panel_jinengdian))),
      }),
      white_card({
          row({strong("本月账单"), caption(into(figures.Koufei_day)).flush_right().grow()}),
          figure_row("staff", "员工工资", into(figures.Gongsi_Yuangonggongzi)),
          figure_row("server", "服务器费", into(figures.Gongsi_Wangluofuwufei)),
          figure_row("home", "水电费", into(figures.Gongsi_shuidianfei)),
          figure_row("bank", "缴纳税（收入的24%）", into(figures.Gongsi_Jiaonashui)),
          row({
              icon("bill", 36),
              strong("合计"),
              heading(into(figures.Gongsi_Meiyueweihufei)).flush_right().grow(),
          }).gap(10),
      }),
      departments(),
  }).as(into(GongsiOpen::Instance().GongsiYesPanel));
}

// The field names do not match what the rows stand for: FansButton and fansnum carry the stamina
// limit, XiaoliangButton and xiaoliangnum the inspiration limit. Go by the label when changing a
// row.
void strategy_dialog() {
  auto& strategy = GongsiPanel::Instance();
  // All four options call the same handler without an argument, so which one was picked can only
  // be told from the toggles. Capturing by reference is enough, as choice is used only while this
  // function runs.
  const auto choice = [&](const Content& toggle, std::string_view icon_name, const Content& name, int step,
                          const Content& total) {
    return option(toggle, {row({
        icon(icon_name, 64),
        column({strong(name), caption(cat("每次升级 +", step))}).gap(0).grow(),
        strong(total),
        tick_box(),
    })}, ON(strategy, Gongsishuxingxuanze));
  };
  dialog("战略方针", into_panel("strategy"), {
      card({figure_row("star", "可用技能点（公司升级可获取）", into(strategy.jinengdian))}),
      column({
          choice(into(strategy.YuangongButton), "staff", "员工上限", 1, into(strategy.yuangongnum)),
          choice(into(strategy.FansButton), "stamina", "体力上限", kStaminaPerUpgrade, into(strategy.fansnum)),
          choice(into(strategy.XiaoliangButton), "inspiration", "灵感上限", kInspirationPerUpgrade,
                 into(strategy.xiaoliangnum)),
          choice(into(strategy.StudyButton), "study", "学习效果", kStudyPerUpgrade, into(strategy.studynum)),
      }).one_of(),
      caption("先选择一项方针，再升级").centred(),
      button_row({
          advert("免费升级", ON(strategy, GongsiGuanggaoshengji)),
          primary("升级（1技能点）", ON(strategy, putongshengji)),
      }),
  });
}

// The slider is built with a range of 0 to 0, so it cannot move until its maximum is raised. The
// number of haters and the money are read live, while the chosen quantity and its cost are texts
// bound to Gongguan.
void public_relations_dialog() {
  auto& relations = Gongguan::Instance();
  dialog("公关", into(relations.GongguanPanel), {
      row({
          icon("relations", 110),
          paragraph(cat("请公关团队出面消除黑粉，每名黑粉花费", kPricePerHater, "元。")).grow(),
      }),
      card({figure_row("haters", "当前黑粉", live([] { return grouped(record().Player_Heifen); })), purse()}),
      white_card({
          slider_row("处理数量", into(relations.kouchuheifen_Text),
                     slider(into(relations.Tuodongtiao), 0, 0, ON(relations, tuodogntiaohanshu))),
          figure_row("所需费用", into(relations.NeedMoney)),
      }),
      button_row({
          advert("免费公关", ON(relations, GuanggaoGongguan)),
          primary("付费公关", ON(relations, PutongGongguan)),
      }),
  });
}

}  // namespace

// Both views are built whether or not a company exists; GongsiNoPanel and GongsiYesPanel are the
// handles for showing one or the other.
void build_company_screen() {
  dialog("我的公司", into(GongsiOpen::Instance().GongsiPanela), {founding_view(), company_view()});
  strategy_dialog();
  public_relations_dialog();
}
