/*
 * Fills staff cards and looks up hired staff by name, the first match winning. The employees
 * returned are pointers into `Guangliyuangong`, so they must not be kept across a change of that
 * list.
 */
#include "core/staff.h"

void fill_staff_card(ui::Widget& card, const PlayerData::Employee& employee,
                     std::string_view salary_caption) {
  const ui::Color colour = employee.yuangong_jibie == kGradeS.text ? ui::Color{104, 70, 53} : ui::kWhite;
  const auto write = [&](std::string_view line, std::string_view text) {
    card.child_text(line).set(text);
    card.child_text(line).set_colour(colour);
  };
  write("姓名", employee.name);
  write("等级", employee.yuangong_jibie);
  write("能力值", cat("能力值：", employee.yuangong_jaicheng));
  // Only this line is looked for first; the other children are used without a check, so a card has
  // to have them.
  if (card.find("期望薪资")) write("期望薪资", cat(salary_caption, employee.yuangong_gongzi));
  card.child_image("员工图像").set_picture(employee.yuangong_Photo);
  card.child_image("说明").set_picture(employee.yuangong_shuomingbeijing);
}

const PlayerData::Employee* hired_by_name(const PlayerData& data, std::string_view name) {
  for (const auto& employee : data.Guangliyuangong)
    if (employee.name == name) return &employee;
  return nullptr;
}

const PlayerData::Employee* developer_employee(const PlayerData& data) {
  return data.GameYanfa_Yuangong_Num == kNone ? nullptr : hired_by_name(data, data.GameYanfa_Yuangong_Name);
}

int refresh_allowance(const PlayerData& data) {
  // Falls back to the player's level also when the named developer is no longer in the list.
  return developer_employee(data) ? data.Gameyanfa_Yuangong_Shuaxinnum : data.Player_level;
}
