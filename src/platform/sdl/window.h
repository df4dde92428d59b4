#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/engine.h"
#include "platform/sdl/assets.h"
#include "platform/ui/stage.h"

namespace sdl {

/// The game's window and the device behind it.
class Window {
 public:
  /// Throws when there is no display.
  Window(const std::string& title, Assets& assets);
  ~Window();

  engine::Host& host();

  /// Runs frames until the game or a signal asks to quit, or the player closes the window and the game lets
  /// it close, and then raises the quit step.
  void run(engine::Engine& engine, ui::Stage& stage);

 private:
  class Device;

  std::unique_ptr<Device> device_;
};

/// The folder where this device keeps the app's data, without a closing slash.
std::string default_data_directory();

/// Every start that can't go on ends here: it says why on the terminal and in a message window, since a game
/// started from a menu has no terminal to read. Returns the program's exit status.
int end_start(std::string_view why);

/// How wide a line of the message window may be, where a Chinese character counts two: in the window's font,
/// about 17 pixels to a Chinese character and 36 for the margins, the window fits a phone's screen 360 pixels
/// wide.
inline constexpr int kMessageColumns = 36;

/// The text as the message window shows it, which SDL doesn't wrap: every line broken to fit
/// `kMessageColumns`, and two lines of Chinese kept apart.
std::string message_text(std::string_view text);

}  // namespace sdl
