#pragma once

#include <string_view>

#include "platform/engine/engine.h"

namespace engine {

/// A short sound at a resource path. Playing it again restarts it.
struct Sound {
  std::string_view path;

  void play() const { host().play_sound(path); }
};

/// The looping background music at a resource path.
struct Music {
  std::string_view path;

  void play() const { host().play_music(path); }
  void stop() const { host().stop_music(); }
  void set_volume(float volume) const { host().set_music_volume(volume); }
};

}  // namespace engine
