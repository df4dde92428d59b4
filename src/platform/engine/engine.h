#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/host.h"

namespace engine {

class Scene;

/// An error that stopped the game while it played, after the quit step had saved what it could.
class Stopped : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The frame loop: one scene at a time, on scaled time. A program has one engine at a time, which game
/// code reaches through the free functions below.
class Engine {
 public:
  using SceneBuilder = std::function<void(Scene&)>;

  Engine(Host& host, std::string data_directory);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  void define_scene(std::string_view name, SceneBuilder builder);

  /// Ends the scene at once, and builds and starts the named one. Not for use inside a frame.
  void open_scene(std::string_view name);

  /// Runs one frame that took `seconds` of real time; a stalled frame counts as a third of a second.
  void frame(double seconds);

  /// The app went to the background, or came back.
  void pause(bool paused);

  /// A key went down, which the next frame sees.
  void press_key(char key) { keys_ += key; }

  /// The player closes the app: it quits when this frame ends, unless the scene keeps it open to ask first.
  void close();

  bool wants_to_quit() const { return wants_to_quit_; }

  /// Raises the quit step, gives routines that wait for an answer two seconds, and raises the exit step.
  void quit();

  /// Runs `frames`, the loop that plays the game and quits at its end. An error that escapes it quits all the
  /// same, so that the game saves as on closing, and comes out as `Stopped`.
  void play(const std::function<void()>& frames);

 private:
  friend Host& host();
  friend Scene& scene();
  friend const std::string& data_directory();
  friend void load_scene(std::string_view name);
  friend void request_quit();
  friend bool key_went_down(char key);
  friend float time_scale();
  friend void set_time_scale(float scale);
  friend void hold_time(bool held);
  friend float delta_time();
  friend float real_delta_time();

  Host& host_;
  std::string data_directory_;
  std::vector<std::pair<std::string, SceneBuilder>> builders_;
  std::unique_ptr<Scene> scene_;
  std::string next_scene_;
  std::string keys_;
  float time_scale_ = 1;
  bool time_held_ = false;
  double delta_ = 0;
  double real_delta_ = 0;
  bool wants_to_quit_ = false;
};

Host& host();
Scene& scene();

/// The app's persistent data folder, without a closing slash.
const std::string& data_directory();

/// Changes to the named scene when this frame ends.
void load_scene(std::string_view name);

/// Quits the app when this frame ends.
void request_quit();

/// Whether a key, named by its lower-case letter, went down in this frame.
bool key_went_down(char key);

/// 0 pauses the world: waits, fades and motion stand still while touch handlers keep running.
float time_scale();
void set_time_scale(float scale);

/// Stops game time for a service's screen, without touching the time scale.
void hold_time(bool held);

/// The length of this frame in scaled seconds, and in real ones.
float delta_time();
float real_delta_time();

}  // namespace engine
