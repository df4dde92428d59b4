/*
 * Binds the shared staff picker to two jobs, marketing and servers, each with its own fields in
 * the save record. A click on a row switches the role and then resets the toggles. Confirming
 * hides the picker, recounts the slots and the rate, and rebuilds both lists, because whoever took
 * one job must leave the other's list. A recount of the server staff also renews the monthly fee,
 * which depends on their rate.
 */
#include "release/teams.h"

#include "core/registry.h"
#include "core/staff.h"
#include "release/marketing.h"
#include "release/servers.h"

namespace {

// The entries follow the order of StaffRole's members. The two lists have the same type, so
// swapping them would still compile; `selectedToggles` holds catalogue numbers, not toggles.
constexpr StaffRole kMarketingRole{kMarketingJob,
                                   &PlayerData::Chanpinyingxiao_dangqianxuanze_yuangong,
                                   &PlayerData::selectedToggles,
                                   &PlayerData::Chanpinxinxixuanzeyuangong,
                                   &PlayerData::Chanpinyingxiao_Yuangong_Zhuanhualiang,
                                   &PlayerData::Chanpinyingxiao_Yuangong_YesNo};

constexpr StaffRole kServerRole{kServerJob,
                                &PlayerData::Wangluofuwuqi_dangqianxuanze_yuangong,
                                &PlayerData::selectedToggles_Wangluo,
                                &PlayerData::WangluoXuanzeguanliyuangong,
                                &PlayerData::Wangluoyingxiao_Yuangong_Zhuanhualiang,
                                &PlayerData::Wangluofuwuqi_Yuangong_YesNo};

/// An assignment to one role changes who is free for the other.
void rebuild_both_pickers() {
  Chanpinyingxiaoxinxi::Instance().Yuangongguanli_panel_show();
  WangluofuwuqiXinxi::Instance().Wangluofuwuqi_panel_show();
}

}  // namespace

Chanpinyingxiaoxinxi::Chanpinyingxiaoxinxi() : StaffPicker(kMarketingRole) {}

void Chanpinyingxiaoxinxi::Open_Panel() { Chanpinxinxi_Panel->show(); }

void Chanpinyingxiaoxinxi::Chanpinyingxiao_Queren() {
  Chanpinxinxi_Panel->hide();
  YuangongXuanze_Main();
  // YuangongXuanze_Main makes this call only when someone holds the role. Repeating it here covers
  // the case in which the last holder was just released.
  Chanpinyingxiao::Instance().Tigongliuliang_Main();
  rebuild_both_pickers();
}

void Chanpinyingxiaoxinxi::YuangongXuanze_Main() {
  const auto count =
      CountStaff({Chanpinyingxiao_Ygong_1, Chanpinyingxiao_Ygong_2, Chanpinyingxiao_Ygong_3},
                 {Chanpinyingxiao_Yuangong_1, Chanpinyingxiao_Yuangong_2, Chanpinyingxiao_Yuangong_3});
  if (!count) return;
  // The rate is stored as a fraction: 0.5 shows as 50%.
  Chanpinyingxiao_zhuanhuanliang->set("转换量：", data->Chanpinyingxiao_Yuangong_Zhuanhualiang * 100, "%");
  if (*count > 0) Chanpinyingxiao::Instance().Tigongliuliang_Main();
}

void ChanpinxiaoliangButton::Chanpinyingxiao_Click(int Order_Chanpinyingxiao) {
  // The argument is a position among the hired, not a row number.
  Chanpinyingxiaoxinxi::Instance().SwitchRole(Order_Chanpinyingxiao);
  sm();
}

WangluofuwuqiXinxi::WangluofuwuqiXinxi() : StaffPicker(kServerRole) {}

// Shows the rows as BuildRows last left them; opening doesn't rebuild the list.
void WangluofuwuqiXinxi::Open_YuangongPanel() { WangluofuwuqiYuangong_Panel->show(); }

void WangluofuwuqiXinxi::Wangluofuwuqi_Queren() {
  WangluofuwuqiYuangong_Panel->hide();
  Wangluofuwuqi_YuangongXuanze_Main();
  rebuild_both_pickers();
}

void WangluofuwuqiXinxi::Wangluofuwuqi_YuangongXuanze_Main() {
  // CountStaff has to run first, because it stores the staffed flag and the rate that the lines
  // below read. If it rejects the count, the fee stays as it was too.
  if (!CountStaff({Wangluofuwuqi_Ygong_1, Wangluofuwuqi_Ygong_2, Wangluofuwuqi_Ygong_3},
                  {Wangluofuwuqi_Yuangong_1, Wangluofuwuqi_Yuangong_2, Wangluofuwuqi_Yuangong_3}))
    return;
  data->Gongsi_Wangluofuwuqi_YESNO = data->Wangluofuwuqi_Yuangong_YesNo;
  Wangluofuwuqi_Jianshaofeiyong->set("节约费用：", saving_percent(*data), "%");
  WangLuoFuwuqi::Instance().RecomputeFee();
}

void WangluofuwuqiButton::New_Wangluofuwuqi_Click(int Order_Wangluofuwuqi) {
  WangluofuwuqiXinxi::Instance().SwitchRole(Order_Wangluofuwuqi);
  WLFWQ_PANDUAN();
}

bool has_staff_or_say_so(bool staffed) {
  if (!staffed) toast("→并未设置员工←");
  return staffed;
}

// Works from the stored counts and lists and leaves the picker rows alone; rebuild_team_pickers
// does the reverse and stores no rate.
void recount_teams() {
  Chanpinyingxiaoxinxi::Instance().YuangongXuanze_Main();
  WangluofuwuqiXinxi::Instance().Wangluofuwuqi_YuangongXuanze_Main();
}

void rebuild_team_pickers() {
  Chanpinyingxiaoxinxi::Instance().Yuangongguanli_panel_show();
  WangluofuwuqiXinxi::Instance().Wangluofuwuqi_panel_show();
}
