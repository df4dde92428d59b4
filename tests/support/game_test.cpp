#include "support/game_test.h"

#include <cstdlib>
#include <stdexcept>

#include "core/save_store.h"
#include "platform/online/adverts.h"

void GameTest::TearDown() {
  EXPECT_EQ(engine::errors_caught() - errors_before_, expected_errors) << "errors were caught; see the log";
  if (driver_) {
    EXPECT_EQ(driver_->missing_pictures(), std::vector<std::string>());
  }
}

void GameTest::start() { driver_.emplace(options); }

void GameTest::restart() {
  game().quit();
  start();
}

void GameTest::stop() {
  game().quit();
  driver_.reset();
}

void GameTest::restart_with(const std::function<void(PlayerData&)>& change) {
  change(data());
  restart();
}

std::string GameTest::save_path() const { return SaveFile(SaveFile::folder_in(folder.path()), kSlot).path(); }

void GameTest::tap(std::initializer_list<std::string_view> ids) {
  for (const std::string_view id : ids) tap(id);
}

namespace {

bool reads(const ui::Widget& widget, std::string_view text) {
  const auto* label = dynamic_cast<const ui::Text*>(&widget);
  return label && label->text() == text;
}

}  // namespace

void GameTest::tap_text(std::string_view text) {
  ui::Widget* topmost = nullptr;
  for (const playtest::Shown& each : game().shown()) {
    ui::Widget* control = reads(*each.widget, text) ? each.widget : nullptr;
    while (control && !dynamic_cast<ui::Control*>(control)) control = control->parent();
    if (control) topmost = control;
  }
  if (!topmost) throw std::runtime_error(cat("no control says ", text));
  game().tap(*topmost);
}

void GameTest::wait_until(const std::function<bool()>& condition, double most_seconds) {
  for (int frames = to_int(most_seconds * 60); !condition(); --frames) {
    if (frames == 0) throw std::runtime_error("waited in vain");
    game().frame();
  }
}

void GameTest::roll_over_day() {
  data().hour = 24;
  wait_until([] { return data().hour == 1; }, 3 * kGameHour);
}

void GameTest::watch_advert() {
  game().widget("advert");
  wait(online::Adverts::kCountdown + 0.1);
  tap("advert.close");
  game().frame();
}

bool GameTest::tappable(std::string_view id) {
  ui::Widget* widget = game().find(id);
  return widget && game().tappable(*widget);
}

bool GameTest::shows_text(std::string_view text) {
  return std::ranges::any_of(game().shown(),
                             [&](const playtest::Shown& each) { return reads(*each.widget, text); });
}

std::string GameTest::toast_text() {
  return shown("GameObject_Zong.promptText") ? text("GameObject_Zong.promptText") : "";
}

void GameTest::look_at(std::string_view name) {
  for (const playtest::Shown& each : game().shown())
    if (const auto* label = dynamic_cast<ui::Text*>(each.widget); label && label->clipped())
      ADD_FAILURE() << name << ": " << each.id << " is cut off: " << label->text();
  if (const char* shots = std::getenv("STUDIO_SHOTS")) game().shot(cat(shots, "/", name, ".png"));
}
