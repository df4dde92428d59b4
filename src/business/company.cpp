/*
 * Founds the player's company, and keeps its figures up to date. Founding enters the company among
 * the rivals and then switches the screen from the founding view to the company view. The figures
 * are recomputed from the player's data every 18 seconds, and at once when ShowView runs, with the
 * bill summed last. The company's name links the player's data to its entry among the rivals.
 */
#include "business/company.h"

#include "business/strategy.h"
#include "core/company_figures.h"
#include "core/registry.h"
#include "release/licence.h"
#include "release/teams.h"

namespace {

constexpr double kValuePerMoney = 5;
constexpr double kTaxRate = 0.24;
constexpr int kUtilitiesPerHeadAndLevel = 10'000;
constexpr double kSecondsPerRefresh = 18;

/// The player's company as the ninth of the rivals.
PlayerData::AIGongSi company_entry(const PlayerData& data) {
  return {.savenum = 8,
          .AIGongSiName = data.Player_Gongsi_Name,
          .AIGongSiShizhi = data.Gongsi_Shizhi,
          .AIGongSiFaxingMoney = 0.2,
          .Tigongliuliang = data.Player_Fans,
          .Xianzhifenshu = 50};
}

}  // namespace

void GongsiOpen::panduangongsi() {
  click();
  GongsiPanela->show();
  // Red marks a requirement not met, by the same limits that chuangjiangongsihanshu enforces.
  Money->set_colour(data->Player_Money < kFoundingCost ? ui::kRed : ui::kBlack);
  Fans->set_colour(data->Player_Fans < kFoundingFans ? ui::kRed : ui::kBlack);
  ShowView();
  if (!data->Gongsi_YesNo) return;
  recount_teams();
  rebuild_team_pickers();
}

void GongsiOpen::chuangjiangongsihanshu() {
  click();
  if (data->Player_Money < kFoundingCost || data->Player_Fans < kFoundingFans)
    return toast("→金钱或者粉丝未达到条件←");
  const std::string name = registry().GongsiName->text();
  if (name.empty()) return toast("→未填写公司名称←");
  // The name must be unique because GongsiXinxiGengxinHanshu finds the player's entry by name
  // alone; a rival with the same name would be given the player's market value.
  if (std::ranges::any_of(data->AIgongsi, [&](const auto& rival) { return rival.AIGongSiName == name; }))
    return toast("→公司名称已存在←");

  data->Player_Gongsi_Name = name;
  // Name and value are set before company_entry copies them. With 200,000 in hand the entry starts
  // at 1,000,000; once the 150,000 is paid, ShowView works the value out again as 250,000.
  data->Gongsi_Shizhi = data->Player_Money * kValuePerMoney;
  data->AI_GongSi_Main(company_entry(*data));
  // Has to be set before ShowView, which chooses the panel by it and shows no figures without it.
  data->Gongsi_YesNo = true;
  data->Player_Money -= kFoundingCost;
  registry().Money_Show_Main();
  ShowView();
  GameFaXing::Instance().BanHao_TiaoJian();
}

void GongsiOpen::ShowView() {
  GongsiYesPanel->set_visible(data->Gongsi_YesNo);
  GongsiNoPanel->set_visible(!data->Gongsi_YesNo);
  if (!data->Gongsi_YesNo) return;
  GongsiPanel::Instance().shuaxin();
  auto& figures = GongSiXinXi::Instance();
  figures.ShowDaysToBill(days_to_bill(*data));
  figures.Gongsi_Jingyantiao_Shuaxin();
  figures.GongsiXinxiGengxinHanshu();
}

void GongSiXinXi::OnStart() {
  Gongsi_Jingyantiao_Shuaxin();
  StartRoutine(GongsiXinxiGengxin());
}

Routine GongSiXinXi::GongsiXinxiGengxin() {
  for (;;) {
    // The wait comes first, so this loop's first refresh is 18 seconds after the start; ShowView
    // calls the same function directly and doesn't wait for it.
    co_await Seconds{kSecondsPerRefresh};
    guarded([this] { GongsiXinxiGengxinHanshu(); });
  }
}

void GongSiXinXi::GongsiXinxiGengxinHanshu() {
  data->Gongsi_Shizhi = data->Player_Money * kValuePerMoney;
  for (auto& company : data->AIgongsi)
    if (company.AIGongSiName == data->Player_Gongsi_Name) company.AIGongSiShizhi = data->Gongsi_Shizhi;
  // A headcount of 3 at level 2 costs 60,000.
  data->Gongsi_Shuidianfei = engine::multiply(
      engine::multiply(data->Yuangong_Yijingzhaopin, data->Gongsi_Level), kUtilitiesPerHeadAndLevel);
  // A total of 1,000,000 gives a tax of 240,000.
  data->Gongsi_Jiaonashuia = data->BenyueZonglieun * kTaxRate;

  Gongsi_Name->set(data->Player_Gongsi_Name);
  Gongsi_Level->set("LV：", data->Gongsi_Level);
  Gongsi_Shizhi->set(grouped(data->Gongsi_Shizhi));
  Gongsi_Yuangonggongzi->set(grouped(data->Gongsi_YUangonggongzi));
  Gongsi_shuidianfei->set(grouped(data->Gongsi_Shuidianfei));
  Gongsi_Jiaonashui->set(grouped(data->Gongsi_Jiaonashuia));
  Gongsi_jinengdian->set(data->Gongsi_Keyongjinengdian);
  engine::log::info("不运行吗");
  // Comes after the utilities and the tax are set, so that the bill is summed from the new terms.
  RecountBill();
}

void GongSiXinXi::RecountBill() {
  data->Gongsi_Xiaohao = bill_total(*data);
  Gongsi_Wangluofuwufei->set(grouped(data->Gongsi_WangluofuwuFei));
  Gongsi_Meiyueweihufei->set(bill_total_text(data->Gongsi_Xiaohao));
}

void GongSiXinXi::Gongsi_Jingyantiao_Shuaxin() {
  // OnStart calls this whether or not a company exists; before the founding it leaves the bar and
  // its label alone.
  if (!data->Gongsi_YesNo) return;
  UpdataBar(to_float(data->Gongsi_dangqianjingyan), data->Gongsi_Max);
  Jingyantiao_Num->set(data->Gongsi_dangqianjingyan, "/100");
}
