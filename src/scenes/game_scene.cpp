/*
 * Assembles the game scene in a fixed order: the kit's layers, the components, the screens and
 * last the hooks. The screens bind their widgets to fields of component singletons while they are
 * being built, so the components are added before them.
 */
#include "core/ads.h"
#include "core/bootstrap.h"
#include "core/game_clock.h"
#include "core/hooks.h"
#include "core/idle_components.h"
#include "core/migration.h"
#include "core/registry.h"
#include "core/status_panel.h"
#include "core/world_tables.h"
#include "scenes/home/home.h"
#include "scenes/kit/kit.h"
#include "scenes/scenes.h"
#include "scenes/services/advert_screens.h"

void build_game_scene(engine::Scene& scene) {
  kit::set_up_layers();
  scene.add_all<SavaController, First>();
  scene.add_all<Hooks, GameObject_Zong, YinXiao, PlayerXinXi, Ads, AIZhuTi, Banbengengxin, Tester>();
  // The loop runs over plain function pointers, so every entry must have the same signature,
  // taking the scene and returning the same type.
  for (const auto add : {add_wizard_components, add_workshop_components, add_release_components,
                         add_live_components, add_company_components, add_factory_components,
                         add_life_components, add_ranking_components})
    add(scene);
  scene.add<GlobalController>();

  for (const auto build : {build_home_screen, build_status_screens, build_city_map, build_wizard_screens,
                           build_workshop_screens, build_release_screens, build_live_screens,
                           build_company_screens, build_factory_screens, build_life_screens,
                           build_ranking_screens, build_advert_screens})
    build();
  fill_hooks();
}
