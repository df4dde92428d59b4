/*
 * Runs posted jobs one after another on the worker's thread, and counts each from its posting
 * until it has run, so that waiters can tell when none is left.
 */
#include "platform/online/worker.h"

#include "platform/engine/guard.h"

namespace online {

void Worker::post(std::function<void()> job) {
  const std::lock_guard lock(lock_);
  ++unfinished_;
  jobs_.push_back(std::move(job));
  wake_.notify_one();
}

void Worker::wait_until_idle() const {
  for (int left = unfinished_; left != 0; left = unfinished_) unfinished_.wait(left);
}

bool Worker::falls_idle_within(std::chrono::milliseconds limit) const {
  constexpr std::chrono::milliseconds kStep(1);
  for (; unfinished_ != 0 && limit.count() > 0; limit -= kStep) std::this_thread::sleep_for(kStep);
  return unfinished_ == 0;
}

void Worker::run(const std::stop_token& stop) {
  std::unique_lock lock(lock_);
  while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // The job runs without the lock, so it may post further jobs itself.
    lock.unlock();
    engine::guarded(job);
    // Destroys what the job captured before it counts as done, so a waiter never gets ahead of
    // those destructors.
    job = nullptr;
    --unfinished_;
    unfinished_.notify_all();
    lock.lock();
  }
}

}  // namespace online
