#pragma once

#include "core/script.h"

/// Labels that rise and fade.
class FloatingTexts {
 public:
  /// Destroys every live label at once.
  void lijiqingkong() const { texts->clear(); }

  ui::Rows* texts = nullptr;  ///< The oldest first.
  float duration = 0.9F;
  float speed = 100;
  int maxCount = 30;

 protected:
  /// Adds a label, and returns the routine that moves it.
  Routine Spawn(std::string_view text) const;

 private:
  Routine AnimateText(std::weak_ptr<ui::Widget> label) const;
};

/// The gains in endurance.
class TiaoText : public StaticScript<TiaoText>, public FloatingTexts {
 public:
  void UpdateText(int exp) const { StartRoutine(Spawn(cat("+", exp, " 耐力值"))); }
};

/// The gains in strength.
class TiaoTexte : public StaticScript<TiaoTexte>, public FloatingTexts {
 public:
  void UpdateTexta(int exp) const { StartRoutine(Spawn(cat("+", exp, " 力量值"))); }
};
