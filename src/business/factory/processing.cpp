/*
 * Assembles cartridges from parts and switches the pages of the processing tab. Fill works out how
 * many sets the stocks allow and keeps the number in a member that all editions share. Synthesise
 * uses that number, so Fill must have run last for the same edition.
 */
#include "business/factory/processing.h"

#include <cmath>
#include <limits>

#include "business/factory/production_lines.h"
#include "business/factory/tab_pages.h"
#include "core/registry.h"

// The scarcest part sets the limit: the standard edition takes three parts, so stocks of 12, 8 and
// 20 allow 8 sets.
void GameHecheng::Fill(int edition_index) {
  const Page& page = engine::at(pages, edition_index);
  double scarcest = std::numeric_limits<double>::max();
  for (int part = 0; part < engine::at(kEditions, edition_index).parts; ++part) {
    const double stock = (*data).*engine::at(kCartridgeParts, part).stock;
    engine::at(page.stocks, part)->set(stock);
    scarcest = std::min(scarcest, stock);
  }
  // A negative stock counts as no sets.
  BiaozhunbanKehechengshuliang = std::max(0.0, std::ceil(scarcest));
  page.sets->set("可合成数量:", grouped(BiaozhunbanKehechengshuliang));
}

// Uses up the whole number at once: stocks of 12, 8 and 20 become 4, 0 and 12, and the edition
// gains 8.
void GameHecheng::Synthesise(int edition_index) {
  click();
  const double sets = BiaozhunbanKehechengshuliang;
  if (sets <= 0) return toast("→对不起，没有要合成的材料←");
  const Edition& edition = engine::at(kEditions, edition_index);
  for (int part = 0; part < edition.parts; ++part) (*data).*engine::at(kCartridgeParts, part).stock -= sets;
  (*data).*edition.stock += sets;
  toast("→合成成功←");
  // Without this the old number would stay, and another press would use parts already spent.
  Fill(edition_index);
}

// Runs `fill` on the single instance of its owner, so pages run by different classes share one way
// of opening.
template <class Owner>
void Gamejiagong_Toggle::ShowTab(const ui::Widget* page, void (Owner::*fill)()) {
  click();
  show_only(page, {biaozhunban_Panel, huangjinban_Panel, diancangban_Panel, xinpian_Panel, bianchengqi_Panel,
                   kadai_Panel});
  (Owner::Instance().*fill)();
}

void Gamejiagong_Toggle::OpenGamejianggong() {
  Biaozhunban->set_on_quietly(true);
  biaozhunbanButton();
}

void Gamejiagong_Toggle::biaozhunbanButton() { ShowTab(biaozhunban_Panel, &GameHecheng::BiaozhunbanPanel); }
void Gamejiagong_Toggle::huangjinbanButton() { ShowTab(huangjinban_Panel, &GameHecheng::HuangjinPanel); }
void Gamejiagong_Toggle::diancangbanButton() { ShowTab(diancangban_Panel, &GameHecheng::DiancangbanPanel); }
void Gamejiagong_Toggle::xinpianButton() { ShowTab(xinpian_Panel, &Xinpian::Show); }
void Gamejiagong_Toggle::bianchengqiButton() { ShowTab(bianchengqi_Panel, &EPROMBianchengqiZhizuo::Show); }
void Gamejiagong_Toggle::kadaiButton() { ShowTab(kadai_Panel, &KaDaiZhizuo::Show); }
