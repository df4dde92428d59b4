#include "business/bank.h"
#include "business/company.h"
#include "business/debt_collection.h"
#include "business/factory/factory.h"
#include "business/factory/production_lines.h"
#include "business/hiring.h"
#include "business/monthly_bill.h"
#include "core/hooks.h"
#include "core/registry.h"
#include "production/allocation.h"
#include "production/development.h"
#include "production/engine_choice.h"
#include "production/own_engine.h"
#include "production/rented_engines.h"
#include "production/research.h"
#include "production/rivals.h"
#include "production/wizard.h"
#include "release/evaluation.h"
#include "release/hacker_attack.h"
#include "release/launch.h"
#include "release/licence.h"
#include "release/marketing.h"
#include "release/pricing.h"
#include "release/publishers.h"
#include "release/sales_cycle.h"
#include "scenes/scenes.h"

namespace {

void fill_wizard_hooks(Hooks& hook) {
  hook.wizard_restored.fill([] { PanelShuaXin::Instance().ShowChoices(); });
  hook.page_one_opened.fill([] { PanelShuaXin::Instance().ShowChoices(); });
  hook.engine_list_opened.fill([] { AIYinQingShow::Instance().AIYinQing_Panel(); });
  hook.allocation_opened.fill([] { SheJiDaPei::Instance().Begin(); });
  hook.start_costs_due.fill([] { YanFaJinDuTiao::Instance().PanduanTiliLinggan_CHongzu(); });
  hook.development_resumed.fill([] { Yanfajindu::Instance().ReopenYanfajindukuang(); });
  hook.engines_restored.fill([] { AIYinQingJiSuan::Instance().Restore(); });
  hook.engine_evolved.fill([] { AIYinQingJiSuan::Instance().ShowEvolution(); });
  hook.engine_rental_counted.fill([](int engine) { AIYinQingJiSuan::Instance().ShowRentalDay(engine); });
}

void fill_workshop_hooks(Hooks& hook) {
  hook.research_resumed.fill([] { Kejidian::Instance().Resume(); });
  hook.own_engine_tab_chosen.fill([] { ZiYanYinQing::Instance().ShowTab(); });
  hook.rival_release_due.fill([] { AIGongSi::Instance().AIGngsiChanpin(); });
  hook.genre_picks_changed.fill([] { AIGongSi::Instance().RecountMarket(); });
}

void fill_release_hooks(Hooks& hook) {
  hook.new_ip_game_started.fill([] { MoneyJiSuan::Instance().ShifouYuanchuang(); });
  hook.evaluation_resumed.fill([] { registry().Open_GamePingfen_Panel(); });
  hook.evaluation_opened.fill([] { GamePingFen::Instance().GamePingFenJiSuan(); });
  hook.release_page_resumed.fill([] { GameXiaoLiangZhanShi::Instance().ResumeReleasePage(); });
  hook.sale_resumed.fill([] { GameXiaoLiangZhanShi::Instance().ResumeSale(); });
  hook.licence_conditions_due.fill([] { GameFaXing::Instance().BanHao_TiaoJian(); });
  hook.licence_countdown_resumed.fill([] { BanHaoShenQing::Instance().StartCountdown(); });
  hook.licence_granted.fill([] { HuanYingDu::Instance().ResetAdCharge(); });
  hook.publisher_panels_opened.fill([] { XuanZeFaXingShang::Instance().FaxingshangShow(); });
}

void fill_live_hooks(Hooks& hook) {
  hook.marketing_day_passed.fill([] { Chanpinyingxiao::Instance().CountDay(); });
  hook.hacker_check_due.fill([] { HeikeGongji::Instance().CheckFirewall(); });
  hook.attack_resumed.fill([] { HeikeGongji::Instance().Heike_Panel(); });
}

void fill_company_hooks(Hooks& hook) {
  hook.company_experience_gained.fill([] { GongSiXinXi::Instance().Gongsi_Jingyantiao_Shuaxin(); });
  hook.server_fee_changed.fill([] { GongSiXinXi::Instance().RecountBill(); });
  hook.first_candidates_due.fill([] { YuanGongXinXi::Instance().Yuangongzhaopin(); });
  hook.staff_screen_opened.fill([] {
    YuanGongXinXi::Instance().Yuangongzhaoipin_Panel_Show();
    YuanGongXinXi::Instance().Qiehuanyuangongguanli_yuangongzhaopin();
  });
  hook.bill_day_counted.fill([](int days) { GongSiXinXi::Instance().ShowDaysToBill(days); });
  hook.bill_due.fill([] { ZhangDan::Instance().FukuanPanel(); });
  hook.unpaid_bill_found.fill([] { ZhangDan::Instance().Putongfukuan(); });
  hook.loan_day_passed.fill([] {
    Cuizhai::Instance().CountLoanDay();
    Yinhang::Instance().ShowLoan();
  });
  hook.debt_collection_resumed.fill([] { Cuizhai::Instance().Tishihuandai->show(); });
}

void fill_factory_hooks(Hooks& hook) {
  hook.factory_sales_due.fill([] { GameGongChang::Instance().FaxingSuanfa(); });
  hook.rom_line_due.fill([] { Xinpian::Instance().ROMxinpianzhizuo(); });
  hook.programmer_line_due.fill([] { EPROMBianchengqiZhizuo::Instance().Bianchengqizhizuo(); });
  hook.cartridge_line_due.fill([] { KaDaiZhizuo::Instance().Kadaizhizuo(); });
}

}  // namespace

void fill_hooks() {
  for (const auto fill : {fill_wizard_hooks, fill_workshop_hooks, fill_release_hooks, fill_live_hooks,
                          fill_company_hooks, fill_factory_hooks})
    fill(hooks());
}
