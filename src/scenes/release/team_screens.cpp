// The marketing staff and the server staff: their slots and their pickers.

#include "release/marketing.h"
#include "release/servers.h"
#include "release/teams.h"
#include "scenes/kit/kit.h"
#include "scenes/release/live_screens.h"

namespace {

using namespace kit;

// The widgets of one slot, as the team component knows them: the one that is visible while the
// slot is filled, and the employee's picture.
struct Seat {
  Content taken, portrait;
};

// Makes one card for each seat, and each card opens the picker. The list is passed as a pointer to
// a member, so every evaluation reads the record as it is then, not as it was at building time.
// The list needs an entry for each seat.
Node seats(const std::vector<Seat>& each, List<int> PlayerData::*numbers, const Action& open_picker) {
  Nodes tiles;
  for (int index = 0; const Seat& seat : each) {
    const Node name = badge(live([=] {
      // The entry is an index into ZhaopinYuangong, with kNone for an empty slot, which has to be
      // caught before indexing. The lambda copies index, so the increment at the end of the loop
      // body does not shift which slot it reads.
      const int number = (record().*numbers)[index];
      return number == kNone ? "" : record().ZhaopinYuangong[number].name.str();
    }), kWood).as(seat.taken);
    // Follows the visibility of the name badge, the same widget the component got as taken.
    // Whoever shows or hides that badge thereby switches the placeholder too, so one of the two is
    // on view at a time.
    const Node vacant = caption("空位").centred().shown_if([&taken = *name.widget()] { return !taken.visible(); });
    // The increment comes last and yields the new value: the first seat reads entry 0 and its
    // action is suffixed slot1, the third reads entry 2 and gets slot3.
    tiles.push_back(card_button({picture(seat.portrait, 130, 130).at(kCentre, kStart), stack({name, vacant}).height(38)},
                                open_picker.suffixed(cat("slot", ++index))));
  }
  return even_row(tiles);
}

Node result(std::string_view icon_name, const Content& figure) { return row({
    icon(icon_name),
    strong(figure).font(28).grow(),
}); }

// Builds the dialog in which employees are ticked for a team; both teams share it. They differ in
// the list, in the record's count of those chosen, in what a tap on a row does and in how the
// choice is confirmed.
void picker(std::string_view title, const Content& held, const Content& list, int PlayerData::*count,
            std::function<Action(int)> switch_role, const Action& confirm) {
  // Makes the row at a given position. That position is handed on to switch_role, which is how a
  // tap says which employee it means. Capturing by copy gives the function its own switch_role,
  // independent of the parameters here.
  const auto employee = [=](int order) {
    return selectable({}, staff_card().add(tick_box().floating(kEnd, kEnd, {-22, -20})), switch_role(order));
  };
  // Closing the dialog runs the first step of confirm, just as the button does, so leaving by
  // either way takes over the choice. The call to at(0) requires confirm to have at least one
  // step.
  dialog(title, held, {
      figure_row("staff", "已安排", live([=] { return out_of(record().*count, StaffPicker::kSlots); })),
      scroll({rows(list, "没有空闲的员工，先去招聘吧", employee).gap(4)}),
      primary("确定", confirm),
  }, {.tall = true, .on_close = action("close_picker", confirm.steps.at(0))});
}

// Builds two dialogs: the team's overview and the picker it leads to. The slot cards and the
// button below them share one open_picker action. The panel name has to match the one in
// open_marketing.
void marketing_team() {
  auto& team = Chanpinyingxiaoxinxi::Instance();
  const Action open_picker = ON(team, Open_Panel);
  dialog("产品营销", into_panel("marketing_team"), {
      seats({{into(team.Chanpinyingxiao_Ygong_1), into(team.Chanpinyingxiao_Yuangong_1)},
             {into(team.Chanpinyingxiao_Ygong_2), into(team.Chanpinyingxiao_Yuangong_2)},
             {into(team.Chanpinyingxiao_Ygong_3), into(team.Chanpinyingxiao_Yuangong_3)}},
            &PlayerData::selectedToggles, open_picker),
      card({
          result("marketing", into(team.Chanpinyingxiao_zhuanhuanliang)),
          result("traffic", into(team.tigongliuliang)),
      }),
      note("营销员工把广告渠道的流量转换成在售游戏的玩家。员工等级越高，转换量越高。"),
      button_row({
          plain("安排员工", open_picker),
          primary("投放广告", ON(Chanpinyingxiao::Instance(), Chanpinyingxiao_Panle)),
      }),
  });
  // The row action looks up ChanpinxiaoliangButton inside the lambda, so that instance is needed
  // when a row is made, not when the dialog is described.
  picker("营销员工", into(team.Chanpinxinxi_Panel), into(team.SlotLista),
         &PlayerData::Chanpinyingxiao_dangqianxuanze_yuangong,
         [](int order) { return ON(ChanpinxiaoliangButton::Instance(), Chanpinyingxiao_Click, order); },
         ON(team, Chanpinyingxiao_Queren));
}

// Has the same shape as marketing_team, over its own list of slots and its own component. The
// saving is text the component writes, while the monthly fee comes live from the record. The panel
// name has to match the one in open_servers.
void server_team() {
  auto& team = WangluofuwuqiXinxi::Instance();
  const Action open_picker = ON(team, Open_YuangongPanel);
  dialog("网络服务器", into_panel("server_team"), {
      seats({{into(team.Wangluofuwuqi_Ygong_1), into(team.Wangluofuwuqi_Yuangong_1)},
             {into(team.Wangluofuwuqi_Ygong_2), into(team.Wangluofuwuqi_Yuangong_2)},
             {into(team.Wangluofuwuqi_Ygong_3), into(team.Wangluofuwuqi_Yuangong_3)}},
            &PlayerData::selectedToggles_Wangluo, open_picker),
      card({
          result("server", into(team.Wangluofuwuqi_Jianshaofeiyong)),
          result("bill", live([] { return cat("每月费用：", grouped(record().Gongsi_WangluofuwuFei)); })),
      }),
      note("安排至少一名员工，公司才有服务器，才能使用网络引擎和自研引擎。员工等级越高，节约的费用越多。"),
      button_row({
          plain("安排员工", open_picker),
          primary("升级服务器", ON(WangLuoFuwuqi::Instance(), Wangluofuwuqi_Panle)),
      }),
  });
  picker("服务器员工", into(team.WangluofuwuqiYuangong_Panel), into(team.SlotLista),
         &PlayerData::Wangluofuwuqi_dangqianxuanze_yuangong,
         [](int order) { return ON(WangluofuwuqiButton::Instance(), New_Wangluofuwuqi_Click, order); },
         ON(team, Wangluofuwuqi_Queren));
}

}  // namespace

// Each way in confirms the picker first, which brings the slots, the figures and the rows up to date.

kit::Action open_marketing() {
  // The component is looked up when the action runs, so the action itself can be made earlier.
  return action("open_marketing",
                [] { Chanpinyingxiaoxinxi::Instance().Chanpinyingxiao_Queren(); }) + opens(panel("marketing_team"));
}

kit::Action open_servers() {
  return action("open_servers",
                [] { WangluofuwuqiXinxi::Instance().Wangluofuwuqi_Queren(); }) + opens(panel("server_team"));
}

// Needs both team components in place, as their fields are bound during the build.
void build_team_screens() {
  marketing_team();
  server_team();
}
