/*
 * Builds the menu scene: the components first, then the home column with title, login and start
 * buttons, and at last the dialogs. The login component gets both the login button and the start
 * row, so it can switch between them.
 */
#include "core/language.h"
#include "core/menu_buttons.h"
#include "core/registry.h"
#include "core/save_store.h"
#include "life_online/login.h"
#include "scenes/kit/kit.h"
#include "scenes/scenes.h"
#include "scenes/services/account_screens.h"

namespace {

using namespace kit;

// Looks the text up at once and returns a plain string, so the screen keeps the language that was
// loaded when it was built.
std::string text(const std::string& key) { return LanguageController::GetLocalT(key); }

// The dialog cannot be closed in the usual way, so the player has to choose between cancelling and
// deleting.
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
  // The pack has to be loaded before the first call of text() below.
  scene.add<LanguageController>().LoadLanguagePack();
  auto& login = scene.add<Zhanghaodenglu>();
  auto& community = scene.add<Community>();
  auto& deletion = scene.add<Qingchucundang>();

  // The conditions in here run after this function has returned. They refer to components that the
  // scene holds, not to local objects.
  add_to(Layer::kHome, column({
      picture("Menu/title", 720, 720),
      column({
          column({big_figure(text("title")).font(80), caption(text("tagline")).font(kBodyText)}).gap(0).centred(),
          primary(text("log_in"), ON(login, denlgu)).font(36).height(110).as(into(login.Denglujiemian)),
          row({
              primary(text("start"), ON(login, qiehuanchangjing)).font(36).height(110).grow(),
              plain(text("log_out"), ON(login, tuichu)).height(110),
          }).as(into(login.GameStart)),
          paragraph(into(login.Unkept_Note)).colour(kRed).centred().shown_if([&login] {
            // Reads the widget that into put in the field, so the note takes up the screen only
            // while it has something to say.
            return !login.Unkept_Note->text().empty();
          }),
          button_row({
              plain(text("join_group"), ON(community, JoinGroup)).enabled_if([&] { return community.HasLink(); }),
              plain(text("delete_save"), ON(deletion, OpenPanel)),
          }),
      }).gap(28).pad(80, 20).align(kStretch, kCentre).grow(),
  }).gap(0).fill(kPaper));
  delete_save_dialog(deletion);
  build_account_screens();
}
