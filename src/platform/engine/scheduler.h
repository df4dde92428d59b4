#pragma once

#include <memory>
#include <vector>

#include "platform/engine/routine.h"

namespace engine {

/// Runs the routines of one scene on that scene's scaled time. Routines still waiting end with it.
class Scheduler {
 public:
  /// Runs the routine up to its first wait.
  void start(Routine routine);

  /// Lets `delta` scaled seconds pass and resumes each routine that is due, once.
  void advance(double delta);

  /// Resumes only the routines whose answer has come; returns whether any still waits for one.
  bool deliver_answers();
  bool awaits_answers() const;

  void clear() { running_.clear(); }

 private:
  struct Running {
    Routine routine;
    Wait wait;
  };

  template <class IsDue>
  void resume_each(double delta, IsDue is_due);
  static void resume(Running& running);

  double now_ = 0;
  std::vector<std::unique_ptr<Running>> running_;
};

}  // namespace engine
