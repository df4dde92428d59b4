#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What the game asks of the device it runs on. This base is a silent device that does nothing.
class Host {
 public:
  virtual ~Host() = default;

  /// Plays the sound at a resource path from its beginning.
  virtual void play_sound(std::string_view /*path*/) {}
  /// Plays the music at a resource path in a loop.
  virtual void play_music(std::string_view /*path*/) {}
  virtual void stop_music() {}
  /// From 0 to 1.
  virtual void set_music_volume(float /*volume*/) {}

  virtual void set_frame_rate(int /*frames_per_second*/) {}
  virtual void open_link(const std::string& /*url*/) {}

  /// The two-letter country of the device's locale; empty when it has none.
  virtual std::string country() const { return {}; }
};

}  // namespace engine
