/*
 * Adds the components for shop, backpack, gym, hospital, side jobs and gifts to a scene, and
 * builds the dialogs bound to them. The builders fetch those components through Instance(), so
 * adding comes first.
 */
#include "life_online/backpack.h"
#include "life_online/floating_texts.h"
#include "life_online/gifts.h"
#include "life_online/gym.h"
#include "life_online/hospital.h"
#include "life_online/shop.h"
#include "life_online/side_jobs.h"
#include "scenes/life_online/life_screens.h"
#include "scenes/scenes.h"

void add_life_components(engine::Scene& scene) {
  scene.add_all<ShopingQiehuan, ShopGoumaiButton, ShopingGoumai, BeiBaoQieHuan, BeiBaoDaojushiyongButton>();
  scene.add_all<Tiyuguan, Jianshen, Quanji, TiaoText, TiaoTexte, Yiyuan, ZhuanQian, Meirijiangli, Aixinjuanzeng>();
}

void build_life_screens() {
  build_shop_screens();
  build_gym_screen();
  build_place_screens();
}
