#include "production/allocation.h"
#include "production/developer_pick.h"
#include "production/development.h"
#include "production/engine_choice.h"
#include "production/pick_lists.h"
#include "production/rented_engines.h"
#include "production/wizard.h"
#include "scenes/production/wizard_screens.h"
#include "scenes/scenes.h"

void add_wizard_components(engine::Scene& scene) {
  scene.add_all<AIYinQingJiSuan, Zijianzhuti, LiShiZhuTiButton, AIYinQingShow, AIYinQingShowButton>();
  scene.add_all<QueRen, PanelShuaXin, LingGan, GameXuanZe, GameXuanZeXiaYiBu, tianjia, QingKongZuJian>();
  scene.add_all<SheJiDaPei, YanFaJinDuTiao, XuanzeYuanGong, XuanzeyuangongButton, Yanfajindu>();
}

void build_wizard_screens() {
  build_engine_screen();
  build_wizard_pages();
  build_wizard_choosers();
  build_allocation_screen();
  build_development_screen();
}
