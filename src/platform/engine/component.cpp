/*
 * Hands routines to the open scene, and builds the repeating timer as a routine that alternates a
 * guarded step with a wait.
 */
#include "platform/engine/component.h"

#include "platform/engine/engine.h"
#include "platform/engine/guard.h"
#include "platform/engine/scene.h"

namespace engine {
namespace {

Routine repeat(double delay, double period, std::function<void()> step) {
  // Without a delay the first step runs inside the call to `Repeat`.
  if (delay > 0) co_await Seconds{delay};
  for (;;) {
    guarded(step);
    co_await Seconds{period};
  }
}

}  // namespace

void Component::StartRoutine(Routine routine) { scene().routines().start(std::move(routine)); }

void Component::Repeat(double delay, double period, std::function<void()> step) {
  StartRoutine(repeat(delay, period, std::move(step)));
}

}  // namespace engine
