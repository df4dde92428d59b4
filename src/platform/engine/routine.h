#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

/// What a suspended routine is waiting for. A routine shares it with the routines that it awaits.
struct Wait {
  enum class For { kFrame, kTime, kAnswer };

  For kind = For::kFrame;
  double deadline = 0;                          ///< In scaled time; the next timed wait counts from here.
  const std::atomic<bool>* answered = nullptr;  ///< For `kAnswer`.
  std::coroutine_handle<> resume_at;
};

/// A piece of work that reads as its steps and waits between them: `co_await` takes `Seconds`, `NextFrame`,
/// an `Answer` or another `Routine`. It does nothing until a component starts it or a routine awaits it.
///
/// Take parameters by value: a reference, or a lambda's captures, would not outlive the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle self) const noexcept { return self.promise().caller; }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    Wait* wait = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) const {
    handle_.promise().caller = caller;
    handle_.promise().wait = caller.promise().wait;
    return handle_;
  }
  void await_resume() const {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  friend class Scheduler;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// Suspends the routine and returns its wait, for the awaiter to fill in.
inline Wait& suspend(Routine::Handle routine, Wait::For kind) {
  Wait& wait = *routine.promise().wait;
  wait.kind = kind;
  wait.resume_at = routine;
  return wait;
}

/// Waits for scaled time to pass, counted from the routine's previous deadline.
struct Seconds {
  double seconds;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const {
    suspend(routine, Wait::For::kTime).deadline += seconds;
  }
  void await_resume() const {}
};

/// Waits for the next frame, also while the world is paused.
struct NextFrame : std::suspend_always {
  void await_suspend(Routine::Handle routine) const { suspend(routine, Wait::For::kFrame); }
};

/// The value of an `Answer` that only says "done".
struct Done {};

/// A value that comes later, from any thread. The routine that awaits it goes on in a later frame of the
/// main loop, with the value or with the failure thrown. Copies stand for the same answer.
template <class T = Done>
class [[nodiscard]] Answer {
 public:
  /// Answers with what `work` returns or throws. Call it once.
  template <class Work>
  void settle(Work&& work) const {
    try {
      state_->value = work();
    } catch (...) {
      state_->error = std::current_exception();
    }
    state_->answered = true;
  }

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const {
    suspend(routine, Wait::For::kAnswer).answered = &state_->answered;
  }
  T await_resume() const {
    if (state_->error) std::rethrow_exception(std::exchange(state_->error, nullptr));
    return std::move(state_->value);
  }

 private:
  struct State {
    T value{};
    std::exception_ptr error;
    std::atomic<bool> answered{false};
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
