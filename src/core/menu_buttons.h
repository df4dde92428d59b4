#pragma once

#include "core/script.h"

/// The menu's start button.
class Qiehuanchangjing : public Script {
 public:
  void QiehuanchangjingButton() { engine::load_scene(kGameScene); }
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
