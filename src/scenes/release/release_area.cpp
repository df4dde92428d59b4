/*
 * Registers the components of the release area, builds its screens, and supplies two small pieces
 * of layout, score_disc() and dotted(), that several of those screens share.
 */
#include "release/agent.h"
#include "release/comments.h"
#include "release/evaluation.h"
#include "release/launch.h"
#include "release/licence.h"
#include "release/pricing.h"
#include "release/publishers.h"
#include "release/sales_cycle.h"
#include "release/settlement.h"
#include "scenes/kit/kit.h"
#include "scenes/release/release_screens.h"
#include "scenes/scenes.h"

using namespace kit;

void add_release_components(engine::Scene& scene) {
  scene.add_all<GamePingFen, GameFaXing, BanHaoShenQing, XuanZeFaXingShang, AI_Shebei, HuanYingDu, GameNeiGou>();
  scene.add_all<GameXiaoLiangZhanShi, MoneyJiSuan, WanjiaPingjia, PingfenPanel, GameJieSuan>();
  scene.add_all<Faxingshang, FaxingshangButton, Duihuakuang>();
}

// The release page must come before the sales card, because the card copies the pointer to the
// page's panel from the registry while it is being built.
void build_release_screens() {
  build_evaluation_screen();
  build_release_page();
  build_publisher_screens();
  build_sales_card();
  build_agent_screens();
  build_settlement_screen();
}

// Half the size as radius turns the square into a circle, and the font scales along: a size of 150
// gives a font of 66 and a radius of 75.
Node score_disc(const Content& score, float size) {
  return stack({strong(score).font(size * 0.44F).centred()}).size(size, size).pad(6).look(outlined(kGold, size / 2));
}

Node dotted(const std::vector<Content>& words) {
  Nodes line;
  for (const Content& word : words) {
    // A dot goes before each word except the first, so three words make five captions and no dot
    // hangs at either end.
    if (!line.empty()) line.push_back(caption("·"));
    line.push_back(caption(word));
  }
  return row(line).gap(6);
}
