#pragma once

#include "core/script.h"

/// The change from the menu to the game.
class Qiehuanchangjing : public Script {
 public:
  static void QiehuanchangjingButton() { engine::load_scene(kGameScene); }
};

/// The menu's delete-save button and its confirmation.
class Qingchucundang : public Script {
 public:
  void OpenPanel();
  void closePanel() { Shifoushanchucundang->hide(); }
  /// Replaces the slot with a new game and quits the app.
  void shanchucundang(int Order);

  ui::Widget* Shifoushanchucundang = nullptr;  ///< The confirmation.
  ui::Widget* failure_note = nullptr;
};
