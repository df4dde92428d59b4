#include "platform/sdl/speaker.h"

#include <SDL.h>
#include <SDL_loadso.h>
#include <alsa/error.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <utility>

#include "platform/engine/format.h"
#include "platform/engine/log.h"
#include "platform/engine/numbers.h"
#include "platform/engine/resources.h"

namespace sdl {
namespace {

constexpr int kSampleRate = 22050;
constexpr int kBufferSamples = 1024;
/// SDL_mixer brings a decoder for every kind of music, which takes a while to load.
constexpr char kMixerLibrary[] = "libSDL2_mixer-2.0.so.0";
/// The library that SDL's ALSA driver loads in its turn.
constexpr char kAlsaLibrary[] = "libasound.so.2";

std::string file_of(std::string_view path) {
  const auto file = engine::resources::find(path, ".wav");
  if (!file) engine::log::error(engine::cat("missing sound: ", path));
  return file.value_or("");
}

template <class Function>
bool find(void* library, const char* name, Function*& function) {
  function = reinterpret_cast<Function*>(SDL_LoadFunction(library, name));
  return function != nullptr;
}

/// ALSA writes to the terminal on its own, eight lines at every start on a machine without a sound device:
/// what it says goes to the developer log.
void alsa_says(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
               const char* format, ...) {
  std::array<char, 512> text{};
  std::va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size(), format, arguments);
  va_end(arguments);
  engine::log::info(engine::cat("ALSA: ", text.data()));
}

/// Before the device is opened. Without ALSA there is nothing to quieten.
void quieten_alsa() {
  void* library = SDL_LoadObject(kAlsaLibrary);
  decltype(&snd_lib_error_set_handler) set_handler = nullptr;
  if (library && find(library, "snd_lib_error_set_handler", set_handler)) set_handler(alsa_says);
}

}  // namespace

/// The functions of SDL_mixer that the speaker uses.
struct Speaker::Mixer {
  decltype(&Mix_OpenAudioDevice) open_audio_device = nullptr;
  decltype(&Mix_CloseAudio) close_audio = nullptr;
  decltype(&Mix_LoadWAV_RW) load_wav = nullptr;
  decltype(&Mix_FreeChunk) free_chunk = nullptr;
  decltype(&Mix_PlayChannelTimed) play_channel = nullptr;
  decltype(&Mix_LoadMUS) load_music = nullptr;
  decltype(&Mix_FreeMusic) free_music = nullptr;
  decltype(&Mix_PlayMusic) play_music = nullptr;
  decltype(&Mix_VolumeMusic) volume_music = nullptr;
  decltype(&Mix_PauseMusic) pause_music = nullptr;
  decltype(&Mix_ResumeMusic) resume_music = nullptr;

  /// Throws when the library or one of its functions is missing. The library stays loaded to the end, since
  /// the decoders that it brings may have left handlers for the program's exit.
  Mixer() {
    void* library = SDL_LoadObject(kMixerLibrary);
    if (!library || !find(library, "Mix_OpenAudioDevice", open_audio_device) ||
        !find(library, "Mix_CloseAudio", close_audio) || !find(library, "Mix_LoadWAV_RW", load_wav) ||
        !find(library, "Mix_FreeChunk", free_chunk) || !find(library, "Mix_PlayChannelTimed", play_channel) ||
        !find(library, "Mix_LoadMUS", load_music) || !find(library, "Mix_FreeMusic", free_music) ||
        !find(library, "Mix_PlayMusic", play_music) || !find(library, "Mix_VolumeMusic", volume_music) ||
        !find(library, "Mix_PauseMusic", pause_music) || !find(library, "Mix_ResumeMusic", resume_music))
      throw std::runtime_error(SDL_GetError());
  }
};

Speaker::Speaker() = default;

Speaker::~Speaker() {
  sounds_.clear();
  music_.reset();
  if (mixer_) mixer_->close_audio();
}

bool Speaker::is_open() {
  if (std::exchange(tried_, true)) return mixer_ != nullptr;
  try {
    auto mixer = std::make_unique<const Mixer>();
    quieten_alsa();
    if (mixer->open_audio_device(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0)
      throw std::runtime_error(SDL_GetError());
    mixer_ = std::move(mixer);
  } catch (const std::runtime_error& error) {
    engine::log::info(engine::cat("playing without sound: ", error.what()));
    // Left open, SDL's sound would go on looking for devices, and ALSA saying so, several times a second.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return mixer_ != nullptr;
}

void Speaker::play_sound(std::string_view path) {
  if (!is_open()) return;
  auto [entry, is_new] = sounds_.try_emplace(std::string(path), nullptr, mixer_->free_chunk);
  if (is_new) entry->second.reset(mixer_->load_wav(SDL_RWFromFile(file_of(path).c_str(), "rb"), 1));
  if (entry->second) mixer_->play_channel(0, entry->second.get(), 0, -1);
}

void Speaker::play_music(std::string_view path) {
  music_path_ = path;
  if (!is_open()) return;
  music_ = {mixer_->load_music(file_of(path).c_str()), mixer_->free_music};
  if (music_) mixer_->play_music(music_.get(), -1);
}

void Speaker::stop_music() {
  music_path_.clear();
  music_.reset();
}

void Speaker::set_music_volume(float volume) {
  // Turned up from nothing, a device that failed is tried again: one may have been plugged in meanwhile, and
  // then the music that should be playing starts.
  const bool retry = volume > 0 && music_volume_ == 0 && !mixer_;
  if (retry) tried_ = false;
  music_volume_ = std::clamp(volume, 0.F, 1.F);
  if (!is_open()) return;
  mixer_->volume_music(engine::round_to_int(music_volume_ * MIX_MAX_VOLUME));
  if (retry && !music_path_.empty()) play_music(std::string(music_path_));
}

void Speaker::set_paused(bool paused) const {
  if (mixer_) paused ? mixer_->pause_music() : mixer_->resume_music();
}

}  // namespace sdl
