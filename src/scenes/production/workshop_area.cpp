/*
 * Registers the workshop's components with a scene and builds its screens for study, research,
 * outings and the player's own engine. The two steps are separate functions, and the layouts
 * themselves live behind the builders called here.
 */
#include "production/genre_market.h"
#include "production/outings.h"
#include "production/own_engine.h"
#include "production/research.h"
#include "production/rivals.h"
#include "production/study.h"
#include "production/theme_unlock.h"
#include "scenes/production/workshop_screens.h"
#include "scenes/scenes.h"

void add_workshop_components(engine::Scene& scene) {
  scene.add_all<StudyShengji, Zhuyaoleixing, Jiesuofenlei, JiesuofenleiButton>();
  scene.add_all<AIGongSi, Kejidian, LingGanHuoQu, ZiYanYinQing>();
}

void build_workshop_screens() {
  build_study_screens();
  build_research_screen();
  build_outings_screen();
  build_own_engine_screen();
}
