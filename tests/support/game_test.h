#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

#include "apps/playtest/driver.h"
#include "core/script.h"
#include "support/temporary_folder.h"

/// The sheet that a dialog's parts lie on, or none for what is not a dialog.
const ui::Widget* dialog_frame(const ui::Widget& dialog);

namespace ui {
inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << "[" << rect.x << ", " << rect.y << ", " << rect.w << ", " << rect.h << "]";
}
}  // namespace ui

inline constexpr double kGameHour = 1.75;
inline constexpr double kGameDay = 24 * kGameHour;

/// A test that plays the game: it starts in the game scene of a new save, and fails if an error was caught
/// that it didn't expect, or a picture was missing.
class GameTest : public testing::Test {
 protected:
  void SetUp() override { start(); }
  void TearDown() override;

  /// Starts the program on the data folder as it stands. One that is running ends as if killed.
  void start();
  /// Ends the program as the system does, which saves whatever happens, and starts again.
  void restart();
  /// The same, and the program lets go of its files.
  void stop();
  /// Changes the record and restarts, so that the screens show it.
  void restart_with(const std::function<void(PlayerData&)>& change);
  std::string save_path() const;

  playtest::Driver& game() { return *driver_; }
  static PlayerData& data() { return record(); }

  void tap(std::string_view id) { game().tap(id); }
  /// Taps each in turn.
  void tap(std::initializer_list<std::string_view> ids);
  /// Taps the topmost control that has this text on it.
  void tap_text(std::string_view text);
  void slide(std::string_view id, float value) { game().slide(id, value); }
  void type(std::string_view id, std::string_view text) { game().type(id, text); }
  void wait(double seconds) { game().wait(seconds); }
  /// Runs frames until the condition holds; throws when it doesn't in time.
  void wait_until(const std::function<bool()>& condition, double most_seconds = 600);
  /// Skips to the end of the day and runs the clock through the roll-over.
  void roll_over_day();
  /// Watches the advert on screen to its reward, closes it and lets the reward run.
  void watch_advert();
  /// Lets the cloud requests under way, and those that follow from them, finish.
  void wait_for_cloud() { wait(0.2); }
  /// The next random draws give these values.
  static void roll(const std::vector<int>& values) { engine::random::script(values); }

  bool shown(std::string_view id) { return game().find(id) != nullptr; }
  bool tappable(std::string_view id);
  /// Whether some text on screen reads exactly so.
  bool shows_text(std::string_view text);
  std::string text(std::string_view id) { return game().widget(id).as<ui::Text>().text(); }
  /// The toast on screen; empty when there is none.
  std::string toast_text();

  /// Where the frame of a dialog and its cross lie, by those names.
  std::map<std::string, ui::Rect> frame_and_cross(std::string_view dialog);
  /// Where each control shown in a dialog lies, by its id.
  std::map<std::string, ui::Rect> controls_in(std::string_view dialog);

  /// Fails on a text that is cut off. With STUDIO_SHOTS set to a folder, saves a screenshot there as `name`,
  /// and fails where another test saved one by that name too, since the folder would keep whichever came
  /// last. A helper that several tests share leaves the name empty, and only checks, unless a test gives it
  /// one.
  void look_at(std::string_view name);

  TemporaryFolder folder;
  playtest::Options options{.data_directory = folder.path(), .today = "2026-12-26T12:00:00"};
  int expected_errors = 0;

 private:
  std::optional<playtest::Driver> driver_;
  int errors_before_ = engine::errors_caught();
};
