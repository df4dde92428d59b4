#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace online {

/// A service's own thread, which does its jobs in order. Jobs not yet begun are dropped when it ends.
class Worker {
 public:
  void post(std::function<void()> job);

  /// Returns once every job posted so far is done.
  void wait_until_idle() const;
  /// Waits for that at most so long; returns whether it came.
  bool falls_idle_within(std::chrono::milliseconds limit) const;

 private:
  void run(const std::stop_token& stop);

  std::mutex lock_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> jobs_;
  std::atomic<int> unfinished_ = 0;
  std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

}  // namespace online
