#include "platform/sdl/speaker.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>

#include "platform/engine/format.h"
#include "platform/engine/log.h"
#include "platform/engine/numbers.h"
#include "platform/engine/resources.h"

namespace sdl {
namespace {

constexpr int kSampleRate = 22050;
constexpr int kBufferSamples = 1024;

std::string file_of(std::string_view path) {
  const auto file = engine::resources::find(path, ".wav");
  if (!file) engine::log::error(engine::cat("missing sound: ", path));
  return file.value_or("");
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

bool open_device() {
  snd_lib_error_set_handler(alsa_says);
  return Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
}

}  // namespace

Speaker::Speaker() : open_(open_device()) {
  if (!open_) engine::log::info(engine::cat("playing without sound: ", SDL_GetError()));
}

Speaker::~Speaker() {
  sounds_.clear();
  music_.reset();
  if (open_) Mix_CloseAudio();
}

void Speaker::play_sound(std::string_view path) {
  if (!open_) return;
  const auto [entry, is_new] = sounds_.try_emplace(std::string(path));
  if (is_new) entry->second.reset(Mix_LoadWAV(file_of(path).c_str()));
  if (entry->second) Mix_PlayChannel(0, entry->second.get(), 0);
}

void Speaker::play_music(std::string_view path) {
  if (!open_) return;
  music_.reset(Mix_LoadMUS(file_of(path).c_str()));
  if (music_) Mix_PlayMusic(music_.get(), -1);
}

void Speaker::set_music_volume(float volume) const {
  if (open_) Mix_VolumeMusic(engine::round_to_int(std::clamp(volume, 0.F, 1.F) * MIX_MAX_VOLUME));
}

void Speaker::set_paused(bool paused) const {
  if (open_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace sdl
