#pragma once

#include <functional>

#include "platform/engine/routine.h"

namespace engine {

/// A part of a scene that acts at fixed moments. An error in one of its steps ends only that step.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  /// When it is added to its scene; it has no widgets yet.
  virtual void OnCreate() {}
  /// When the whole scene stands, in the order of creation.
  virtual void OnStart() {}
  /// Every frame, also while the world is paused.
  virtual void OnFrame() { has_frame_step_ = false; }
  /// When the app goes to the background, and when it comes back.
  virtual void OnPause(bool /*paused*/) {}
  /// When the player closes the app: whether it may end now. One that keeps it open, to ask the player
  /// something first, lets it end later with `request_quit`.
  virtual bool OnClose() { return true; }
  /// When the app quits, and once more after the last answers have come in.
  virtual void OnQuit() {}
  virtual void OnExit() {}

 protected:
  /// Runs the routine up to its first wait now; the scene runs the rest.
  static void StartRoutine(Routine routine);

  /// Calls `step` after `delay` scaled seconds and then every `period`, until the scene ends.
  static void Repeat(double delay, double period, std::function<void()> step);

 private:
  friend class Scene;

  bool has_frame_step_ = true;
};

}  // namespace engine
