/*
 * Owns the open scene and drives it frame by frame, while game code reaches the one running engine
 * through free functions that look it up in a global pointer. Requests made during a frame, to
 * change scene or quit, are only noted: the scene change happens once the frame's work is done,
 * and the quit flag is left for the loop outside to read.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/engine/format.h"
#include "platform/engine/guard.h"
#include "platform/engine/scene.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr double kLongestFrame = 1.0 / 3;
constexpr auto kGraceAtQuit = 2s;

Engine* running = nullptr;

Engine& current() {
  if (!running) throw std::logic_error("no engine is running");
  return *running;
}

}  // namespace

Engine::Engine(Host& host, std::string data_directory)
    : host_(host), data_directory_(std::move(data_directory)) {
  if (running) throw std::logic_error("an engine is running already");
  running = this;
}

Engine::~Engine() {
  // The scene goes first, while its destructors can still reach the engine through the free
  // functions.
  scene_.reset();
  running = nullptr;
}

void Engine::define_scene(std::string_view name, SceneBuilder builder) {
  builders_.emplace_back(name, std::move(builder));
}

void Engine::open_scene(std::string_view name) {
  const auto found = std::ranges::find_if(builders_, [&](const auto& entry) { return entry.first == name; });
  // Checked before anything is torn down, so an unknown name leaves the current scene open.
  if (found == builders_.end()) throw std::invalid_argument(cat("there is no scene named ", name));
  scene_.reset();
  time_held_ = false;
  // Stored before the builder runs, so that code called while building can already use `scene()`.
  scene_ = std::make_unique<Scene>(found->first);
  found->second(*scene_);
  scene_->start();
}

void Engine::frame(double seconds) {
  // A negative time counts as 0, and a stall of 2 seconds as a third of one.
  real_delta_ = std::clamp(seconds, 0.0, kLongestFrame);
  delta_ = time_held_ ? 0 : real_delta_ * time_scale_;
  scene_->frame(delta_);
  // Cleared after the scene has run, so a key press is seen in one frame only.
  keys_.clear();
  // The name is emptied before the scene opens, so a change requested while it starts is kept for
  // the end of the next frame.
  if (!next_scene_.empty()) open_scene(std::exchange(next_scene_, {}));
}

void Engine::pause(bool paused) { scene_->pause(paused); }

void Engine::close() {
  if (scene_->close()) wants_to_quit_ = true;
}

void Engine::quit() {
  scene_->quit();
  const auto deadline = std::chrono::steady_clock::now() + kGraceAtQuit;
  // Polls every millisecond until no answer is awaited or the grace runs out.
  while (scene_->routines().deliver_answers() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(1ms);
  scene_->exit();
}

void Engine::play(const std::function<void()>& frames) {
  try {
    frames();
  } catch (const std::exception& error) {
    // Guarded, so that a second error while quitting doesn't hide the one that stopped the game.
    guarded([this] { quit(); });
    throw Stopped(error.what());
  }
}

Host& host() { return current().host_; }

Scene& scene() {
  if (!current().scene_) throw std::logic_error("no scene is open");
  return *current().scene_;
}

const std::string& data_directory() { return current().data_directory_; }
void load_scene(std::string_view name) { current().next_scene_ = name; }
void request_quit() { current().wants_to_quit_ = true; }
bool key_went_down(char key) { return current().keys_.find(key) != std::string::npos; }
float time_scale() { return current().time_scale_; }
void set_time_scale(float scale) { current().time_scale_ = scale; }
void hold_time(bool held) { current().time_held_ = held; }
float delta_time() { return static_cast<float>(current().delta_); }
float real_delta_time() { return static_cast<float>(current().real_delta_); }

}  // namespace engine
