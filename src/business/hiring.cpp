/*
 * Keeps the staff in two lists: the catalogue of everyone who can be hired, and the hired list,
 * whose entries point back to the catalogue through `Num`. A refresh draws catalogue numbers into
 * three slots, hiring adds the selected one to the hired list, and firing undoes that. Slots and
 * candidate cards use catalogue numbers, while employee cards and most other selections use
 * positions in the hired list, which shift when somebody leaves. The hired count and the salary
 * total are stored apart from the lists, so hiring, firing and pay changes must each adjust them.
 */
#include "business/hiring.h"

#include "core/ads.h"
#include "core/registry.h"
#include "core/staff.h"
#include "production/developer_pick.h"
#include "release/teams.h"

namespace {

using Employee = PlayerData::Employee;
using engine::random::range;

constexpr int kSlots = 3;
/// Where the grades begin and end in the catalogue.
constexpr int kFirstOfGradeA = 10;
// The catalogue must stay sorted by grade, because the draws tell grades apart by number alone: 0
// to 9 is B, 10 to 15 is A, 16 to 25 is S.
constexpr int kFirstOfGradeS = 16;
constexpr int kCatalogueEnd = 26;

constexpr std::string_view kHiredPicture = "GongsiSuCai/已招聘背景";

/// A raise or a cut moves ability and salary by whole steps, between the grade's start and its top.
struct PayStep {
  Grade grade;
  int ability;
  double bonus;
  int top_ability;
};

// One row per grade: a grade B employee gains 1 ability and 0.05 bonus per raise, and at 10 the
// next raise is refused.
constexpr std::array kPaySteps{PayStep{kGradeB, 1, 0.05, 10}, PayStep{kGradeA, 2, 0.1, 20},
                               PayStep{kGradeS, 8, 0.2, 40}};

/// Not hired, and in no slot yet.
bool can_offer(const PlayerData& data, int number) {
  // Looking into the slots as well keeps one refresh from offering the same person twice.
  return !data.ZhaopinYuangong[number].yuangong_Yesno &&
         std::ranges::count(data.Yuangongzhaopin_chushi, number) == 0;
}

bool can_offer_any(const PlayerData& data, int first, int end) {
  for (int number = first; number < end; ++number)
    if (can_offer(data, number)) return true;
  return false;
}

/// Any candidate of [first, end) who can be offered; none when there is none.
int draw_between(const PlayerData& data, int first, int end) {
  // Without this check the loop below would never end once the whole range is hired or on offer.
  if (!can_offer_any(data, first, end)) return kNone;
  for (;;)
    if (const int number = range(first, end); can_offer(data, number)) return number;
}

int draw_anyone(const PlayerData& data) { return draw_between(data, 0, data.ZhaopinYuangong.size()); }

int draw_better_grades(const PlayerData& data) { return draw_between(data, kFirstOfGradeA, kCatalogueEnd); }

/// Grade B, now and then grade A; grade S only when those have run out.
int draw_ordinary(const PlayerData& data) {
  // The loop below draws from B and A only, so it can finish only if one of them is free.
  if (!can_offer_any(data, 0, kFirstOfGradeS)) return draw_anyone(data);
  for (;;) {
    // One throw in ten widens the range to 0 to 15, where 6 of 16 are grade A, so a single draw
    // hits grade A in about 3.75 % of cases. Taken numbers are thrown again, range included.
    const int end = range(0, 10) == 1 ? kFirstOfGradeS : kFirstOfGradeA;
    if (const int number = range(0, end); can_offer(data, number)) return number;
  }
}

int unhired_count(const PlayerData& data) {
  // Trusts the stored counter rather than counting flags, so the counter must change together with
  // `yuangong_Yesno`.
  return engine::subtract(data.ZhaopinYuangong.size(), data.Yuangong_Yijingzhaopin);
}

/// Whether the candidate selected last may still be hired; a refresh keeps the selection.
bool can_hire_selected(const PlayerData& data) {
  const int number = data.yuangongzhaopin_dangqianxuanze;
  return data.ZhaopinYuangong.has(number) && !data.ZhaopinYuangong[number].yuangong_Yesno;
}

void fill_slots(PlayerData& data, int count, int (*draw)(const PlayerData&)) {
  // Emptied first, so that the previous candidates can be drawn again and each new draw sees just
  // the slots filled before it. With a count of 2 the third slot stays `kNone`; with zero or less
  // all three do.
  data.Yuangongzhaopin_chushi = {kNone, kNone, kNone};
  for (int slot = 0; slot < std::min(count, kSlots); ++slot) data.Yuangongzhaopin_chushi[slot] = draw(data);
}

/// Takes an employee out of the hired list, and corrects everything that keeps a position in it.
void remove_employee(PlayerData& data, int removed) {
  data.Guangliyuangong.remove_at(removed);
  const auto correct = [removed](int& position) {
    // Removing position 2 turns 2 into `kNone` and 5 into 4, and leaves 1 alone. `kNone` is
    // negative, so an empty selection passes through unchanged.
    if (position >= removed) position = position == removed ? kNone : position - 1;
  };
  correct(data.yuangongguanli_dangqianxuanze);
  correct(data.GameYanfa_Yuangong_Num);
  std::ranges::for_each(data.Chanpinxinxixuanzeyuangong, correct);
  std::ranges::for_each(data.WangluoXuanzeguanliyuangong, correct);
  for (auto& deal : data.PlayerFaxingGame) correct(deal.FuzerenNum);
  // Must precede the correction below, after which the position no longer equals `removed`.
  if (data.DangqianzuopinXuanzedeyuangong == removed) data.FaxingGame_YuangongYesNo = false;
  correct(data.DangqianzuopinXuanzedeyuangong);
}

}  // namespace

void YuanGongXinXi::OnStart() {
  Yuangongzhaopin_yuangongtingliu();
  Yuangongzhaoipin_Panel_Show();
  ShowNoCandidate();
}

void YuanGongXinXi::Yuangongzhaopin() {
  if (data->Player_Money < kRefreshCost) return toast("对不起，金钱不足");
  // The charge depends on `Yuangong_One`, the funds check above doesn't.
  if (data->Yuangong_One) data->Player_Money -= kRefreshCost;
  registry().Money_Show_Main();
  const int unhired = unhired_count(*data);
  // With fewer than three people left, the grade odds are dropped and everyone remaining is
  // offered.
  fill_slots(*data, unhired, unhired >= kSlots ? draw_ordinary : draw_anyone);
  Yuangongzhaopin_yuangongtingliu();
  if (!can_hire_selected(*data)) ShowNoCandidate();
}

void YuanGongXinXi::GuanggaoShuaxinZhaopin() {
  Ads::PlayAd([this] {
    // At most ten of the unhired can be grade B, so what exceeds ten is surely of a better grade:
    // 12 unhired fill two slots, 10 or fewer fill none.
    fill_slots(*data, engine::subtract(unhired_count(*data), kFirstOfGradeA), draw_better_grades);
    Yuangongzhaopin_yuangongtingliu();
    if (!can_hire_selected(*data)) ShowNoCandidate();
  });
}

void YuanGongXinXi::ShowNoCandidate() {
  Name->set("姓名：");
  gongzuonengli->set("工作能力：");
  Yuangong_Button::Instance().salary_slider->set_range(0, 0);
}

void YuanGongXinXi::Zhaopin() {
  if (data->Yuangong_Yijingzhaopin >= data->Gongsi_Yuangongshagnxian)
    return toast("→当前已达到招聘上限，请从战略方针提高←");
  // Also covers `kNone`, when no card has been pressed yet.
  if (!data->ZhaopinYuangong.has(data->yuangongzhaopin_dangqianxuanze)) return;
  Employee& candidate = data->ZhaopinYuangong[data->yuangongzhaopin_dangqianxuanze];
  if (candidate.yuangong_Yesno) return toast("→员工已招聘←");

  increase(data->Yuangong_Yijingzhaopin);
  candidate.yuangong_Yesno = true;
  data->Yijingzhaopinyuangong(candidate);
  increase(data->Gongsi_YUangonggongzi, candidate.yuangong_gongzi);
  // The candidate keeps the slot until the next draw, so the rebuilt card has to show the new
  // state.
  candidate.yuangong_shifoubeizhaopin_beijingtu = kHiredPicture;
  ShowChangedStaff();
}

void YuanGongXinXi::kaichu() {
  const int number = data->yuangongguanli_dangqianxuanze_Num;
  // Copied, because `remove_employee` resets the stored selection.
  const int position = data->yuangongguanli_dangqianxuanze;
  engine::log::info(cat("当前选择的员工序号是几", number));
  if (number < 0) return toast("→请选择要开除的员工←");
  if (!data->Guangliyuangong.has(position)) return;
  const Employee& employee = data->Guangliyuangong[position];
  Employee& candidate = data->ZhaopinYuangong[employee.Num];
  // The working mark exists on both the catalogue entry and the hired entry, and either one blocks
  // the dismissal.
  if (candidate.yuangong_Gongzuo_Yesno || employee.yuangong_Gongzuo_Yesno)
    return toast("→此员工当前工作中，需解除工作←");

  // Uses the salary as it stands after raises and cuts, and has to run before the removal, since
  // `employee` refers into the list.
  decrease(data->Gongsi_YUangonggongzi, employee.yuangong_gongzi);
  candidate.yuangong_Yesno = false;
  candidate.yuangong_shifoubeizhaopin_beijingtu = kNotHiredPicture;
  // Worked out before the removal, which resets `GameYanfa_Yuangong_Num`.
  const bool is_developer = position == data->GameYanfa_Yuangong_Num;
  if (is_developer && !data->GamekaifaYesNo) XuanzeYuanGong::Instance().ClearPick();
  remove_employee(*data, position);
  int& refreshes_left = data->Gameyanfa_Yuangong_Yijingshuaxin;
  // Losing the developer may lower the number of refreshes left but can't raise it.
  if (is_developer) refreshes_left = std::min(refreshes_left, refresh_allowance(*data));
  decrease(data->Yuangong_Yijingzhaopin);
  data->yuangongguanli_dangqianxuanze_Num = kNone;
  if (unhired_count(*data) >= kSlots) Shuaxin_Button->set_interactable(true);
  ShowChangedStaff();
}

void YuanGongXinXi::ShowChangedStaff() {
  // Rebuilt from scratch in the order of the hired list, so that number and position stay matched
  // after a removal.
  auto& numbers = data->Chanpinxinxi.emplace();
  for (const Employee& employee : data->Guangliyuangong) numbers.add(employee.Num);
  Yuangongzhaoipin_Panel_Show();
  Yuangongzhaopin_yuangongtingliu();
  rebuild_team_pickers();
}

void YuanGongXinXi::ChangePay(Pay change) {
  if (!data->Guangliyuangong.has(data->yuangongguanli_dangqianxuanze)) return;
  Employee& employee = data->Guangliyuangong[data->yuangongguanli_dangqianxuanze];
  const bool raise = change == Pay::kRaise;
  const int sign = raise ? 1 : -1;
  // The grade is found by its text; an employee whose text matches no row keeps ability and
  // salary, and only the display is refreshed.
  for (const PayStep& step : kPaySteps) {
    if (employee.yuangong_jibie != step.grade.text) continue;
    if (raise ? employee.yuangong_jaicheng >= step.top_ability
              : employee.yuangong_jaicheng <= step.grade.ability) {
      toast(raise ? "→员工已经达到满级←" : "→员工已经最低等级←");
      // Leaves the loop rather than the method, so the labels are still brought up to date.
      break;
    }
    increase(employee.yuangong_jaicheng, sign * step.ability);
    employee.yuangong_zhenjiacheng += sign * step.bonus;
    increase(employee.yuangong_gongzi, sign * step.grade.salary);
    // The same amount goes to the company's total, which would otherwise drift from the sum of the
    // salaries.
    increase(data->Gongsi_YUangonggongzi, sign * step.grade.salary);
  }
  Yuangongzhaoipin_Panel_Show();
  rebuild_team_pickers();
  recount_teams();
  Yuangongguanli_Nenglizhi->set("能力值：", employee.yuangong_jaicheng);
  Yuangongguanli_Gongzi->set(raise ? "月工资：" : "工资：", employee.yuangong_gongzi);
}

void YuanGongXinXi::Yuangongzhaopin_yuangongtingliu() {
  SlotList->clear();
  for (const int number : data->Yuangongzhaopin_chushi)
    if (number != kNone) yuangongshuaxin(number);
}

void YuanGongXinXi::yuangongshuaxin(int num) {
  const Employee& candidate = data->ZhaopinYuangong[num];
  ui::Widget& card = SlotList->add_row(num);
  fill_staff_card(card, candidate);
  card.child_image("禁止招聘图").set_picture(candidate.yuangong_shifoubeizhaopin_beijingtu);
}

void YuanGongXinXi::Yuangongzhaoipin_Panel_Show() {
  SlotLista->clear();
  for (int position = 0; position < data->Guangliyuangong.size(); ++position)
    fill_staff_card(SlotLista->add_row(position), data->Guangliyuangong[position]);
}

void YuanGongXinXi::Qiehuanyuangongguanli_yuangongzhaopin() {
  const bool managing = yuangongguanli_Button->is_on();
  // While neither toggle is on, as can happen halfway through a switch, the pages stay as they
  // are.
  if (!managing && !yuangongzhaopin_Button->is_on()) return;
  Yuangongguanli_Panel->set_visible(managing);
  Yuangongzhaopin_Panel->set_visible(!managing);
}

void Yuangong_Button::click(int Order) {
  ::click();
  data->yuangongzhaopin_dangqianxuanze = Order;
  const Employee& candidate = data->ZhaopinYuangong[Order];
  salary_slider->set_range(0, to_float(candidate.yuangong_gongzi));
  // Follows the new range, whose upper end is the candidate's full salary.
  salary_slider->set_value(salary_slider->max());
  auto& screen = YuanGongXinXi::Instance();
  screen.Name->set("姓名：", candidate.name);
  screen.gongzuonengli->set("工作能力:", candidate.yuangong_jaicheng);
}

void Yuangongguanli_Button::Yuangongguanli_Click(int Order) {
  click();
  auto& screen = YuanGongXinXi::Instance();
  // Switching a card off arrives here too, and then both forms of the selection are cleared
  // together.
  if (!screen.SlotLista->row(Order).as<ui::Toggle>().is_on()) {
    data->yuangongguanli_dangqianxuanze = data->yuangongguanli_dangqianxuanze_Num = kNone;
    return;
  }
  const Employee& employee = data->Guangliyuangong[Order];
  data->yuangongguanli_dangqianxuanze = Order;
  data->yuangongguanli_dangqianxuanze_Num = employee.Num;
  screen.Yuangongguanli_Name->set(employee.name);
  screen.Yuangongguanli_Nenglizhi->set("能力值：", employee.yuangong_jaicheng);
  screen.Yuangongguanli_Gongzi->set("月工资：", employee.yuangong_gongzi);
  // Taken from the catalogue entry, because `ChangePay` moves the salary of the hired entry.
  const int step = data->ZhaopinYuangong[employee.Num].yuangong_gongzi;
  Jiaxin->set("加薪：￥", step);
  Jianxin->set("减薪：￥", step);
}
