#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace sdl {

/// Plays the sounds of the resource store; without a sound device it stays silent. The sound library and the
/// device are opened for the first sound, so that a start, and a menu where nothing has sounded yet, do
/// without them.
class Speaker {
 public:
  Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  void play_sound(std::string_view path);
  void play_music(std::string_view path);
  void stop_music();
  void set_music_volume(float volume);
  void set_paused(bool paused) const;

 private:
  struct Mixer;

  /// Opens the library and the device the first time; false without either.
  bool is_open();

  bool tried_ = false;
  float music_volume_ = -1;             ///< As last set; none yet.
  std::unique_ptr<const Mixer> mixer_;  ///< Once the device is open.
  std::map<std::string, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>, std::less<>> sounds_;
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music_{nullptr, nullptr};
  std::string music_path_;  ///< What should be playing, with a device or without.
};

}  // namespace sdl
