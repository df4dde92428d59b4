/*
 * Gives a job to hired employees and takes it back, with a StaffRole naming the fields to change
 * so that several jobs can share the code. SwitchRole alters the employee, the count and two
 * parallel lists, numbers and positions. CountStaff later turns the count and the numbers into
 * slots, a rate and the staffed flag. The same index in both lists stands for the same assignment,
 * and free places stay at the end.
 */
#include "release/staff_picker.h"

#include <algorithm>

#include "core/staff.h"

namespace {

using Employee = PlayerData::Employee;

constexpr std::string_view kEmptySlotPicture = "GongsiSuCai/员工添加";

void fill_first_gap(List<int>& entries, int value) {
  if (const auto gap = std::ranges::find(entries, kNone); gap != entries.end()) *gap = value;
}

// Removing index 1 from [4, 7, 9] gives [4, 9, kNone]: the length stays, and the free place moves
// behind the entries that CountStaff reads.
void remove_and_close_gap(List<int>& entries, int index) {
  entries.remove_at(index);
  entries.add(kNone);
}

}  // namespace

bool StaffPicker::HoldsRole(const Employee& employee) const {
  return employee.yuangong_Gongzuo_Yesno && employee.jobTitle == role_.title;
}

void StaffPicker::BuildRows() {
  SlotLista->clear();
  listed_.clear();
  for (int position = 0; position < record().Guangliyuangong.size(); ++position) {
    const Employee& employee = record().Guangliyuangong[position];
    // Rows and positions drift apart here. With four hired and position 1 in another job, listed_
    // becomes [0, 2, 3], so row 1 stands for position 2.
    if (employee.yuangong_Gongzuo_Yesno && !HoldsRole(employee)) continue;
    fill_staff_card(SlotLista->add_row(position), employee);
    listed_.push_back(position);
  }
  RestoreToggles();
}

void StaffPicker::RestoreToggles() {
  for (int row = 0; const int position : listed_)
    SlotLista->row(row++).as<ui::Toggle>().set_on_quietly(HoldsRole(record().Guangliyuangong[position]));
}

// When the role is full, a click on a further employee changes nothing, so RestoreToggles has to
// follow to set that row's toggle back.
void StaffPicker::SwitchRole(int position) {
  Employee& employee = record().Guangliyuangong[position];
  if (HoldsRole(employee))
    Release(employee);
  else if (record().*role_.count < kSlots)
    Assign(employee, position);
}

void StaffPicker::Assign(Employee& employee, int position) {
  PlayerData& data = record();
  employee.jobTitle = role_.title;
  employee.yuangong_Gongzuo_Yesno = true;
  increase(data.*role_.count);
  fill_first_gap(data.*role_.numbers, employee.Num);
  fill_first_gap(data.*role_.positions, position);
  engine::log::info("怎么回事");
}

void StaffPicker::Release(Employee& employee) {
  PlayerData& data = record();
  employee.jobTitle = "";
  employee.yuangong_Gongzuo_Yesno = false;
  for (Employee& candidate : data.ZhaopinYuangong)
    if (candidate.name == employee.name) candidate.yuangong_Gongzuo_Yesno = false;
  decrease(data.*role_.count);

  List<int>& numbers = data.*role_.numbers;
  const int index = static_cast<int>(std::ranges::find(numbers, employee.Num) - numbers.begin());
  // A number that isn't listed gives an index equal to the size, and both lists stay as they are.
  // Otherwise both lose the same index, which keeps them parallel.
  if (!numbers.has(index)) return;
  remove_and_close_gap(numbers, index);
  remove_and_close_gap(data.*role_.positions, index);
}

std::optional<int> StaffPicker::CountStaff(const std::array<ui::Widget*, kSlots>& slots,
                                           const std::array<ui::Image*, kSlots>& portraits) {
  PlayerData& data = record();
  const int count = data.*role_.count;
  // Returns before anything is written, so the slots, the rate and the staffed flag keep their
  // last values.
  if (count < 0 || count > kSlots) return std::nullopt;

  double rate = 0;
  for (int slot = 0; slot < kSlots; ++slot) {
    const int number = slot < count ? (data.*role_.numbers)[slot] : kNone;
    engine::at(slots, slot)->set_visible(number != kNone);
    engine::at(portraits, slot)->set_picture(kEmptySlotPicture);
    if (number == kNone) continue;
    Employee& candidate = data.ZhaopinYuangong[number];
    candidate.yuangong_Gongzuo_Yesno = true;
    engine::at(portraits, slot)->set_picture(candidate.yuangong_Photo_Datou);
    // The value comes from the hired record, not the catalogue, so a holder not found among the
    // hired adds nothing. Values of 0.2 and 0.3 give a rate of 0.5.
    if (const Employee* hired = hired_by_name(data, candidate.name)) rate += hired->yuangong_zhenjiacheng;
  }
  data.*role_.rate = rate;
  data.*role_.staffed = count > 0;
  return count;
}
