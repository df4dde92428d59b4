/*
 * Drives the engine frame by frame without a window and checks how routines, answers, timers and
 * components behave over time. Each test starts in an empty scene, starts routines or adds
 * components there, and then runs frames of a fixed length, so the counts are exact. Routines
 * belong to the scene that is open when they start and end with it.
 */
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/guard.h"
#include "platform/engine/scene.h"

namespace engine {
namespace {

class EngineTest : public testing::Test {
 protected:
  EngineTest() {
    engine.define_scene("empty", [](Scene&) {});
    engine.open_scene("empty");
  }

  static void start(Routine routine) { scene().routines().start(std::move(routine)); }

  // Runs whole frames of equal length: half a second at 60 frames per second is 30 frames.
  void run(double seconds, int frames_per_second = 60) {
    for (int frame = 0; frame < seconds * frames_per_second; ++frame) engine.frame(1.0 / frames_per_second);
  }

  Host silent;
  Engine engine{silent, "unused"};
  int count = 0;
};

// Never ends by itself. It holds a reference, so the counter must outlive the scene it runs in.
Routine count_every(double seconds, int& count) {
  for (;;) {
    co_await Seconds{seconds};
    ++count;
  }
}

// Copies of an answer share one result: the test settles its own and the routine's copy receives
// it.
Routine add_answer(Answer<int> answer, int& sum) { sum += co_await answer; }

TEST_F(EngineTest, WaitsKeepTimeAtAnyFrameRate) {
  for (const int frames_per_second : {30, 60, 144}) {
    engine.open_scene("empty");
    // The assignment resets the counter and passes it on by reference.
    start(count_every(0.25, count = 0));
    run(42, frames_per_second);
    // 42 seconds hold 168 waits of 0.25. At 30 frames per second a wait is 7.5 frames, so the
    // remainder must carry over; rounding each up to 8 frames would give 157.
    EXPECT_EQ(count, 168) << frames_per_second;
  }
}

TEST_F(EngineTest, PauseAndHoldStopTime) {
  start(count_every(0.01, count));
  set_time_scale(0);
  run(5);
  set_time_scale(1);
  hold_time(true);
  run(5);
  EXPECT_EQ(count, 0);
  // Holding time leaves the time scale itself alone.
  EXPECT_EQ(time_scale(), 1);
}

TEST_F(EngineTest, ShortWaitsResumeOnceAFrameAndStallsBuildNoBacklog) {
  int slow = 0;
  start(count_every(0.001, count));
  start(count_every(1, slow));
  run(0.5);
  // One resumption for each of the 30 frames, not the 500 that waits of a millisecond would add up
  // to.
  EXPECT_EQ(count, 30);
  engine.frame(60);
  run(0.1);
  // The slow wait had half a second behind it and gets 0.1 more, so the stall of 60 seconds
  // counted for less than 0.4.
  EXPECT_EQ(slow, 0);
}

TEST_F(EngineTest, AFailedAnswerEndsOnlyTheRoutinesThatAwaitIt) {
  const Answer<int> good;
  const Answer<int> bad;
  const auto outer = [](Answer<int> answer, int& sum) -> Routine {
    co_await add_answer(answer, sum);
    sum += 100;
  };
  start(outer(bad, count));
  start(outer(good, count));
  good.settle([] { return 7; });
  bad.settle([]() -> int { throw std::runtime_error("expected failure"); });
  const int errors = errors_caught();
  // Settling doesn't resume anything at once; the routines go on in a later frame, even with time
  // stopped.
  EXPECT_EQ(count, 0);
  set_time_scale(0);
  run(0.1);
  // 7 from the good answer and 100 from its outer routine. The failed one adds neither, and counts
  // as one error although it ends two nested routines.
  EXPECT_EQ(count, 107);
  EXPECT_EQ(errors_caught(), errors + 1);
}

TEST_F(EngineTest, RoutinesEndWithTheirScene) {
  const Answer<int> late;
  start(count_every(0.1, count));
  start(add_answer(late, count));
  load_scene("empty");
  // A frame of no length lets the new scene take over before the answer arrives.
  engine.frame(0);
  late.settle([] { return 7; });
  run(1);
  EXPECT_EQ(count, 0);
}

TEST_F(EngineTest, TheRepeatingTimerOutlivesItsErrors) {
  struct Ticker : Component {
    void OnStart() override {
      Repeat(1, 2, [this] { throw std::runtime_error("expected failure " + std::to_string(++ticks)); });
    }
    int ticks = 0;
  };
  const Ticker& ticker = scene().add<Ticker>();
  run(5.5);
  // The first tick comes after 1 second and the others every 2, so at 1, 3 and 5, although each
  // one throws.
  EXPECT_EQ(ticker.ticks, 3);
}

TEST_F(EngineTest, AnErrorThatEscapesTheFramesQuitsAsClosingDoesAndStopsTheGame) {
  struct Saver : Component {
    void OnQuit() override { ++saves; }
    void OnExit() override { ++saves; }
    int saves = 0;
  };
  const Saver& saver = scene().add<Saver>();
  EXPECT_THROW(
      {
        try {
          engine.play([this] {
            run(1);
            throw std::out_of_range("a list read past its end");
          });
        } catch (const Stopped& error) {
          EXPECT_STREQ(error.what(), "a list read past its end");
          // Thrown on, so that the outer check sees it as well.
          throw;
        }
      },
      Stopped);
  // One from OnQuit and one from OnExit; the ordinary end below adds the same two.
  EXPECT_EQ(saver.saves, 2);

  engine.play([this] { engine.quit(); });  // As the window's loop ends.
  EXPECT_EQ(saver.saves, 4);
}

}  // namespace
}  // namespace engine
