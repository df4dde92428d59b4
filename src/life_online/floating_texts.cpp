/*
 * Keeps the number of labels within maxCount by destroying the first row before adding another,
 * then returns a routine that lifts and fades the new one.
 */
#include "life_online/floating_texts.h"

Routine FloatingTexts::Spawn(std::string_view text) const {
  if (texts->count() >= maxCount) texts->row(0).destroy();
  auto& label = texts->add_row().as<ui::Text>();
  label.set(text);
  return AnimateText(label.weak_from_this());
}

Routine FloatingTexts::AnimateText(std::weak_ptr<ui::Widget> label) const {
  for (float elapsed = 0; elapsed < duration && !label.expired();) {
    // Locked afresh on each pass, since the label may be destroyed while the routine waits.
    if (const auto live = label.lock()) {
      live->set_alpha(1 - elapsed / duration);
      live->set_offset(live->offset() - ui::Vec2{0, speed * engine::delta_time()});
    }
    elapsed += engine::delta_time();
    co_await NextFrame{};
  }
  if (const auto live = label.lock()) live->destroy();
}
