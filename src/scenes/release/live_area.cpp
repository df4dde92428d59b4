/*
 * Registers the components of live operation with a scene and builds their screens: updates,
 * teams, marketing and servers. The layouts live behind the builders, so this code only gathers
 * them.
 */
#include "release/hacker_attack.h"
#include "release/live_update.h"
#include "release/marketing.h"
#include "release/servers.h"
#include "release/teams.h"
#include "scenes/release/live_screens.h"
#include "scenes/scenes.h"

void add_live_components(engine::Scene& scene) {
  scene.add_all<GameGengXin, Chanpinyingxiao, Chanpinyingxiaoxinxi, ChanpinxiaoliangButton, WangLuoFuwuqi,
                WangluofuwuqiXinxi, WangluofuwuqiButton, HeikeGongji>();
}

void build_live_screens() {
  build_update_screen();
  build_team_screens();
  build_marketing_screen();
  build_server_screens();
}
