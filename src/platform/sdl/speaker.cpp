#include "platform/sdl/speaker.h"

#include <algorithm>
#include <utility>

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

}  // namespace

Speaker::Speaker() = default;

Speaker::~Speaker() {
  sounds_.clear();
  music_.reset();
  if (open_) Mix_CloseAudio();
}

bool Speaker::is_open() {
  if (std::exchange(tried_, true)) return open_;
  open_ = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
  if (!open_) engine::log::info(engine::cat("playing without sound: ", SDL_GetError()));
  return open_;
}

void Speaker::play_sound(std::string_view path) {
  if (!is_open()) return;
  const auto [entry, is_new] = sounds_.try_emplace(std::string(path));
  if (is_new) entry->second.reset(Mix_LoadWAV(file_of(path).c_str()));
  if (entry->second) Mix_PlayChannel(0, entry->second.get(), 0);
}

void Speaker::play_music(std::string_view path) {
  if (!is_open()) return;
  music_.reset(Mix_LoadMUS(file_of(path).c_str()));
  if (music_) Mix_PlayMusic(music_.get(), -1);
}

void Speaker::set_music_volume(float volume) {
  if (is_open()) Mix_VolumeMusic(engine::round_to_int(std::clamp(volume, 0.F, 1.F) * MIX_MAX_VOLUME));
}

void Speaker::set_paused(bool paused) const {
  if (open_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace sdl
