/*
 * Lists the employees without a job and copies the picked one into the player data as the game's
 * developer. Each row is added with the employee's position in the full staff list, and the pick
 * uses its Order as an index into that same list. Picking and clearing both write through
 * store_developer, so the fields of the record change together.
 */
#include "production/developer_pick.h"

#include "core/registry.h"
#include "core/staff.h"

namespace {

// Used for the label alone: ability 12 is announced as 60 points, while the record keeps the 12.
constexpr int kQualityPerAbility = 5;

void store_developer(PlayerData& data, const PlayerData::Employee& developer, int position) {
  data.GameYanfa_Yuangong_Num = position;
  data.GameYanfa_Yuangong_Name = developer.name;
  data.GameYanfa_Yuangong_Photo = developer.yuangong_Photo;
  data.GameYanfa_Yuangong_Nengli = developer.yuangong_jaicheng;
  data.Gameyanfa_Yuangong_Shuaxinnum = data.Gameyanfa_Yuangong_Yijingshuaxin = developer.yuangong_jaicheng;
}

}  // namespace

void XuanzeYuanGong::YuangongPanel() {
  click();
  YuangongxuanzePanel->show();
  SlotLista->clear();
  for (int position = 0; position < data->Guangliyuangong.size(); ++position) {
    const auto& employee = data->Guangliyuangong[position];
    // With employee 0 at work and 1 and 2 free, the rows carry 1 and 2.
    if (!employee.yuangong_Gongzuo_Yesno) fill_staff_card(SlotLista->add_row(position), employee);
  }
}

void XuanzeYuanGong::ClearPick() {
  Yuangongtupian->set_picture("Sucai6/选择员工图");
  for (ui::Text* text : {Name, Jibie, nenglizhi, shuoming1, shuoming2}) text->set("");
  // A pick for a game that was never started must not count unseen.
  if (data->GameYanfa_Yuangong_Nengli != 0) store_developer(*data, {}, kNone);
}

void XuanzeyuangongButton::XuanzhongYuangong(int Order) {
  click();
  const auto& employee = data->Guangliyuangong[Order];
  const int ability = employee.yuangong_jaicheng;
  auto& pick = XuanzeYuanGong::Instance();
  pick.YuangongxuanzePanel->hide();
  pick.Name->set(employee.name);
  pick.Jibie->set(employee.yuangong_jibie);
  pick.Yuangongtupian->set_picture(employee.yuangong_Photo);
  pick.shuoming1->set("可提供游戏每次更新刷新", ability, "次词条");
  pick.shuoming2->set("当前员工能力可提供", engine::multiply(ability, kQualityPerAbility), "点游戏质量分");
  pick.nenglizhi->set("能力值:", ability);
  store_developer(*data, employee, Order);
}
