#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/playtest/widget_ids.h"

namespace engine::files {
class FolderLock;
}

namespace playtest {

struct Options {
  std::string data_directory;
  std::uint64_t seed = 1;
  std::string today =
      {};  ///< "2026-12-26" or "2026-12-26T20:30:00"; empty leaves the device's clock running.
  bool starts_in_menu = false;  ///< Otherwise in the game scene, with an adult test account logged in.
  std::string server_url = {};
  std::string country = {};  ///< Of the device's locale.
};

/// Plays the whole game without a window, through real layout and hit testing. What can't be done throws.
/// The same seed and steps give the same game: a frame waits for the services' threads to fall idle.
/// It saves as the game does, so it keeps off a data folder where the game is open, and the game off its own.
class Driver {
 public:
  /// Start-up has run when it returns, and no time has passed. Throws, having touched nothing, where the game
  /// is open on the data folder.
  explicit Driver(const Options& options);
  /// Ends as a killed process would: call `quit` first to close it properly.
  ~Driver();

  /// Runs frames of 1/60 s, undrawn.
  void wait(double seconds);
  void frame();

  std::vector<Shown> shown();
  /// The shown widget that `named` picks, or none.
  ui::Widget* find(std::string_view id);
  ui::Widget& widget(std::string_view id);
  /// Whether a finger could work it, scrolling to it if need be.
  bool tappable(ui::Widget& target);

  // Each scrolls the widget into view, uses a finger and runs a frame.
  void tap(std::string_view id) { tap(widget(id)); }
  void slide(std::string_view id, float value) { slide(widget(id), value); }
  void type(std::string_view id, std::string_view text) { type(widget(id), text); }
  void tap(ui::Widget& target);
  void slide(ui::Widget& target, float value);
  void type(ui::Widget& target, std::string_view text);
  /// A raw finger, then a frame.
  void touch(ui::Touch::Phase phase, ui::Vec2 at);

  /// Draws the frame to a PNG of 720 × 1280.
  void shot(const std::string& file);

  std::string scene() const;
  /// Caught since this driver started.
  int errors() const;
  std::vector<std::string> missing_pictures() const;
  std::vector<std::string> opened_links() const;

  /// The app goes to the background, or comes back.
  void pause(bool paused);
  /// As the player closing the window: the game ends when the next frame does, unless it asks first, as
  /// when the save fails.
  void close();
  bool wants_to_quit() const;
  /// Ends the game as the system ends it, which saves.
  void quit();

 private:
  struct Device;

  std::optional<ui::Vec2> exposed_point(ui::Widget& target);
  ui::Vec2 reach(ui::Widget& target);
  void press_and_lift(ui::Vec2 at);

  int errors_before_;
  std::unique_ptr<engine::files::FolderLock> lock_;
  std::unique_ptr<Device> device_;
};

}  // namespace playtest
