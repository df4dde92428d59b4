#include "core/language.h"
#include "core/menu_buttons.h"
#include "core/registry.h"
#include "core/save_store.h"
#include "scenes/kit/kit.h"
#include "scenes/scenes.h"

namespace {

using namespace kit;

std::string text(const std::string& key) { return LanguageController::GetLocalT(key); }

void delete_save_dialog(Qingchucundang& deletion) {
  dialog(text("delete_save"), into(deletion.Shifoushanchucundang), {
      paragraph(text("delete_save_question")),
      paragraph(into(deletion.failure_note).saying(text("delete_save_failed"))).colour(kRed),
      button_row({
          plain(text("cancel"), ON(deletion, closePanel)),
          danger(text("delete_and_quit"), ON(deletion, shanchucundang, kSlot)),
      }),
  }, {.closable = false});
}

}  // namespace

void build_menu_scene(engine::Scene& scene) {
  set_up_layers();
  scene.add<YinXiao>();
  scene.add<LanguageController>().LoadLanguagePack();
  auto& start = scene.add<Qiehuanchangjing>();
  auto& deletion = scene.add<Qingchucundang>();

  add_to(Layer::kHome, column({
      picture("Menu/title", 720, 720),
      column({
          column({big_figure(text("title")).font(80), caption(text("tagline")).font(kBodyText)}).gap(0).centred(),
          primary(text("start"), ON(start, QiehuanchangjingButton)),
          plain(text("delete_save"), ON(deletion, OpenPanel)),
      }).gap(20).pad(100, 20).align(kStretch, kCentre).grow(),
  }).gap(0).fill(kPaper));
  delete_save_dialog(deletion);
}
