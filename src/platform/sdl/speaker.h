#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>
#include <string_view>

#include "platform/sdl/handles.h"

namespace sdl {

/// Plays the sounds of the resource store; without a sound device it stays silent. The device is opened for
/// the first sound, so that a start, and a menu where nothing has sounded yet, do without it.
class Speaker {
 public:
  Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  void play_sound(std::string_view path);
  void play_music(std::string_view path);
  void stop_music() { music_.reset(); }
  void set_music_volume(float volume);
  void set_paused(bool paused) const;

 private:
  /// Opens the device the first time; false without one.
  bool is_open();

  bool tried_ = false;
  bool open_ = false;
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> sounds_;
  Owned<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace sdl
