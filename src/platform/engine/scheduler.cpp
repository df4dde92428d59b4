/*
 * Keeps suspended routines and resumes those whose wait is over. `start` runs a routine to its
 * first wait and stores it only if it has not ended. `advance` and `deliver_answers` share
 * `resume_each`, which differs only in its test of what is due.
 */
#include "platform/engine/scheduler.h"

#include <algorithm>

#include "platform/engine/guard.h"

namespace engine {
namespace {

/// Fifteen frames of 1/60 s must reach a deadline of 0.25 s however their sum is rounded.
constexpr double kTolerance = 1e-6;

bool is_answered(const Wait& wait) { return wait.kind == Wait::For::kAnswer && *wait.answered; }

}  // namespace

void Scheduler::start(Routine routine) {
  const Routine::Handle handle = routine.handle_;
  // The promise keeps a pointer to `wait`, so each entry has its own heap block, whose address
  // survives growth of the vector.
  auto running =
      std::make_unique<Running>(Running{std::move(routine), {.deadline = now_, .resume_at = handle}});
  handle.promise().wait = &running->wait;
  resume(*running);
  if (!handle.done()) running_.push_back(std::move(running));
}

void Scheduler::advance(double delta) {
  now_ += delta;
  resume_each(delta, [&](const Wait& wait) {
    // A frame in which no time passes ends no timed wait, even one whose deadline is reached.
    if (wait.kind == Wait::For::kTime) return delta > 0 && now_ + kTolerance >= wait.deadline;
    return wait.kind == Wait::For::kFrame || is_answered(wait);
  });
}

bool Scheduler::deliver_answers() {
  resume_each(0, is_answered);
  return awaits_answers();
}

bool Scheduler::awaits_answers() const {
  return std::ranges::any_of(running_,
                             [](const auto& each) { return each->wait.kind == Wait::For::kAnswer; });
}

template <class IsDue>
void Scheduler::resume_each(double delta, IsDue is_due) {
  bool any_ended = false;
  // Routines started on the way are appended, and first resumed in the next frame.
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    Running& running = *running_[i];
    Wait& wait = running.wait;
    if (!is_due(wait)) continue;
    // A timed wait keeps its own deadline, but none before this frame began: with `now_` 1.05 and
    // `delta` 0.1, 1.0 stays and 0.5 becomes 0.95.
    wait.deadline = wait.kind == Wait::For::kTime ? std::max(wait.deadline, now_ - delta) : now_;
    resume(running);
    any_ended |= running.routine.handle_.done();
  }
  if (any_ended) std::erase_if(running_, [](const auto& each) { return each->routine.handle_.done(); });
}

void Scheduler::resume(Running& running) {
  running.wait.resume_at.resume();
  if (running.routine.handle_.done()) guarded([&] { running.routine.await_resume(); });
}

}  // namespace engine
