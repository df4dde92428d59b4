/*
 * Adds the company, staff and bank components to a scene and builds the screens whose widgets are
 * tied to them.
 */
#include "business/bank.h"
#include "business/bank_counter.h"
#include "business/company.h"
#include "business/debt_collection.h"
#include "business/hiring.h"
#include "business/monthly_bill.h"
#include "business/public_relations.h"
#include "business/shares.h"
#include "business/strategy.h"
#include "scenes/business/company_screens.h"
#include "scenes/kit/kit.h"
#include "scenes/scenes.h"

void add_company_components(engine::Scene& scene) {
  scene.add_all<GongsiOpen, GongSiXinXi, GongsiPanel, Gongguan, Gongsishougou>();
  scene.add_all<YuanGongXinXi, Yuangong_Button, Yuangongguanli_Button>();
  scene.add_all<BankCounter, Yinhang, ZhangDan, Cuizhai, Daji>();
}

void build_company_screens() {
  build_company_screen();
  build_staff_screen();
  build_shares_screen();
  build_bank_screens();
}

// The amount is read live from the record, so any number of dialogs can have their own row without
// a class having to update each one.
kit::Node purse() {
  return kit::figure_row("money", "我的金钱", kit::live([] { return grouped(record().Player_Money); }));
}
