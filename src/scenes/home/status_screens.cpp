/*
 * Builds the status dialog, the help dialog and the alert shown when saving fails. All three bind
 * their widgets to fields of the PlayerXinXi singleton and send their buttons to its handlers,
 * apart from the volume, the save button and the link to the help. The help texts are constant
 * tables that one function turns into scrolling pages.
 */
#include <array>
#include <span>

#include "core/game_clock.h"
#include "core/registry.h"
#include "core/status_panel.h"
#include "core/volume_setting.h"
#include "scenes/home/home.h"
#include "scenes/kit/kit.h"
#include "scenes/scenes.h"

namespace {

using namespace kit;

// `fill` drives the bar and `figure` the number beside it, so the two are bound separately. The
// number has a fixed width of 116, so the growing bars end in line from row to row whatever its
// length.
Node vital(std::string_view icon_name, const Content& what, const Content& fill, ui::Color colour,
           const Content& figure) {
  return row({icon(icon_name), strong(what), bar(fill, colour).grow(), strong(figure).flush_right().width(116)});
}

Node with_icon(std::string_view icon_name, const Content& text) {
  return row({icon(icon_name), label(text).grow()}).gap(10);
}

Node volume_slider() {
  auto& setting = engine::scene().add<Shezhi>();
  Node control = slider(into(setting.volume), 0, 1, ON(setting, yinliang));
  // In a range of 0 to 1, whole numbers would leave only silence and full volume. This has to
  // follow the call to `slider`, which is given `setting.volume` to bind.
  setting.volume->whole_numbers = false;
  return row({icon("volume"), strong("音乐"), control.grow()});
}

void status_dialog() {
  auto& status = PlayerXinXi::Instance();
  // The name has two sources joined into one content: the field that the component holds, and live
  // text read from the record, which follows a change of name there.
  const Content name = into(status.PlayerName_Text).also(live([] { return record().Player_name.str(); }));
  dialog("我的状态", into_panel("status"), {
      row({
          framed("Juese/主角", 150, kSky),
          column({
              row({heading(name).grow(), badge(into(status.PlayerLevel_Text), kOrange)}),
              row({label(into(registry().Rongyudian)).grow(), label(into(status.fangzu))}),
              even_row({
                  pill("medal_gold", into(status.Jinjiang_Text)),
                  pill("medal_silver", into(status.yinjiang_Text)),
                  pill("medal_bronze", into(status.tongjiang_Text)),
              }).gap(8),
          }).gap(6).grow(),
      }).gap(20),
      card({
          vital("health", "健康", into(status.Jiankangzhi), kGreen, into(status.JiankangzhiText)),
          vital("mood", "心情", into(status.Xinqingzhi), kBlue, into(status.XinqingzhiText)),
          vital("satiety", "饱腹", into(status.Baofu), kOrange, into(status.BaofuText)),
      }),
      white_card({grid(2, {
          with_icon("skill_code", into(status.Playerdaima_Text)),
          with_icon("skill_design", into(status.Playercehua_Text)),
          with_icon("skill_art", into(status.Meishushuiping_Text)),
          with_icon("skill_speech", into(status.Koucai_Text)),
      })}),
      even_row({figure_tile("力量值", into(status.Liliang_Text)), figure_tile("耐力值", into(status.Naili_Text))}),
      volume_slider(),
      button_row({blue("帮助", opens(panel("help"))), green("保存", ON(GlobalController::Instance(), Savacundang))}),
      button_row({plain("返回主菜单", ON(status, Fanhuizhucaidan)), plain("退出游戏", ON(status, Tuichuyouxi))}),
  });
}

// The views own no text, so what they point at must live as long as the tables, as the string
// literals below do.
struct Topic {
  std::string_view icon, title, text;
};

constexpr std::array kHowToPlay{
    Topic{"engine", "1. 租用引擎", "点主界面右侧的「引擎」，租下单机引擎。租期15天，到期后再租即可。"},
    Topic{"new_game", "2. 立项",
          "点「开发游戏」，选好类型、主题、名字、单机或网络以及引擎，再分配设计重点。每种类型都有最合适的搭配。"},
    Topic{"bug", "3. 开发与修复", "在主界面下方的卡片上开始开发；进度走完后修复BUG。这期间可以照常睡觉、学习和购物。"},
    Topic{"publisher", "4. 发行",
          "看过评测，选好发行商、平台和价格，点「立即发布」。质量越高，可选的发行商和平台越多。"},
    Topic{"chart", "5. 运营", "游戏在售时按时更新版本，并留意黑客攻击。卖不动后会自动结算，之后就能开发下一款或续作。"},
    Topic{"company", "6. 壮大",
          "攒够钱就创建公司、招聘员工。「地图」里还有体育馆、医院、银行和打工的去处。左右拖动可以环顾房间。"},
};

constexpr std::array kFigures{
    Topic{"money", "金钱", "靠卖游戏、打工和每日福利获得。房租和公司账单每月扣除。"},
    Topic{"stamina", "体力", "开发、学习和打工都要消耗。睡觉可以恢复，健身可以提高上限。"},
    Topic{"inspiration", "灵感", "立项时消耗。到地图里外出寻找，或靠时钟和闹钟每天恢复。"},
    Topic{"tech", "科技点", "用来分配引擎能力、学习引擎技术和解锁主题。点「科技」研究获得。"},
    Topic{"fans", "粉丝", "随销量增长，会来买你的新作。"},
    Topic{"haters", "黑粉", "续作和黑客攻击会招来黑粉，可以用公司的公关消除。"},
    Topic{"health", "健康", "吃外卖和打工意外会损害健康。医院和植物可以恢复。"},
    Topic{"mood", "心情", "心情越差，开发越慢、BUG越多。地毯、抱枕和相框可以恢复。"},
    Topic{"satiety", "饱腹", "随时间下降；降到60后每小时都会流失体力。到商店点外卖吧。"},
};

// Taking a span lets one function serve both tables, though they are arrays of different sizes, 6
// and 9 topics.
Node help_page(std::span<const Topic> topics) {
  Nodes cards;
  for (const Topic& topic : topics)
    cards.push_back(white_card({
        row({icon(topic.icon, 60), column({strong(topic.title), note(topic.text)}).gap(2).grow()}).gap(18),
    }));
  return scroll(cards);
}

// The second page starts hidden to match the first tab. The tabs carry no content binding, so
// switching rests on the two handlers, which know the pages through the panel fields bound here.
void help_dialog() {
  auto& status = PlayerXinXi::Instance();
  dialog("帮助", into_panel("help"), {
      tabs({
          tab("操作说明", {}).on_tap(ON(status, CaozuoshuomingButton)),
          tab("数值说明", {}).on_tap(ON(status, ShuzhishuomingButton)),
      }),
      help_page(kHowToPlay).as(into(status.Caozuoshuoming_Panel)),
      help_page(kFigures).as(into(status.Shuzhishuoming_Panel)).hidden(),
  }, {.tall = true});
}

/// Over every way out of the game: nothing is lost without the player's choice.
void save_failed_dialog() {
  auto& status = PlayerXinXi::Instance();
  // The label is live because the dialog is built along with the scene, before the player has
  // asked for any way out. Every answer other than kMenu reads as quitting the game.
  const Content leave = live([&status] {
    return status.AskedWayOut() == PlayerXinXi::WayOut::kMenu ? "不保存，回主菜单" : "不保存，退出游戏";
  });
  // Closing the alert counts as staying in the game, so the player has a third choice beside
  // leaving unsaved and trying again. The retry button shows only while MayRetrySave() holds,
  // whereas the button for leaving is always there.
  dialog("存档失败", into(status.SaveFailed_Panel), {
      paragraph("这次没能存档，最近的进度还没有存下来。"),
      card({
          row({caption("原因").font(24), strong(into(status.SaveFailed_Why)).colour(kRed).flush_right().grow()}),
          caption("存档位置").font(24),
          scroll({note(into(status.SaveFailed_Where))}),
      }),
      paragraph(into(status.SaveFailed_Hint)),
      button_row({danger(leave, ON(status, LeaveUnsaved)),
                  primary("再试一次", ON(status, RetrySave)).shown_if([&status] { return status.MayRetrySave(); })}),
  }, {.layer = Layer::kAlerts, .on_close = ON(status, StayInGame)});
}

}  // namespace

// `status_dialog` asks for the help panel by name before `help_dialog` builds it, so that lookup
// has to work ahead of the dialog itself.
void build_status_screens() {
  status_dialog();
  help_dialog();
  save_failed_dialog();
}
