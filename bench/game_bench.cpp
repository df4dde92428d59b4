#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "core/script.h"
#include "platform/sdl/offscreen.h"
#include "scenes/game.h"

namespace {

/// The game scene of a new save, drawn by the software renderer at 540 × 960.
struct Rig {
  Rig() { game.engine.open_scene(kGameScene); }
  ~Rig() { std::filesystem::remove_all(folder); }

  void draw() { screen.draw(game.stage); }

  std::vector<ui::Widget*> dialogs() {
    std::vector<ui::Widget*> found;
    game.stage.for_each([&](ui::Widget& widget) {
      if (widget.rises) found.push_back(&widget);
    });
    return found;
  }

  std::string folder = std::filesystem::temp_directory_path() / cat("studio-bench-", getpid());
  engine::Host host;
  sdl::Assets assets;
  sdl::Offscreen screen{assets, 540, 960};
  Game game{host, assets, {folder}};
};

template <class Work>
double seconds_of(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void LoadTheGameScene(benchmark::State& state) {
  while (state.KeepRunning()) {
    Rig rig;
    state.SetIterationTime(seconds_of([&] {
      rig.game.engine.open_scene(kGameScene);
      rig.draw();
    }));
  }
}
BENCHMARK(LoadTheGameScene)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void RedrawHome(benchmark::State& state) {
  Rig rig;
  rig.draw();
  while (state.KeepRunning()) rig.draw();
}
BENCHMARK(RedrawHome)->Unit(benchmark::kMillisecond);

/// The deepest that dialogs pile up in play: a run panel over the side jobs over the map.
void RedrawThreeDialogs(benchmark::State& state) {
  Rig rig;
  for (const char* id : {"city_map", "ZhuanQian.ZhuanqianPanel", "ZhuanQian.ShowPanel"})
    for (ui::Widget* dialog : rig.dialogs())
      if (dialog->ids.front() == id) dialog->show();
  rig.draw();
  while (state.KeepRunning()) rig.draw();
}
BENCHMARK(RedrawThreeDialogs)->Unit(benchmark::kMillisecond);

/// Reports the slowest dialog: its first drawing, or a redraw.
void SlowestDialog(benchmark::State& state, bool first_time) {
  while (state.KeepRunning()) {
    Rig rig;
    rig.draw();
    double slowest = 0;
    for (ui::Widget* dialog : rig.dialogs()) {
      dialog->show();
      double seconds = seconds_of([&] { rig.draw(); });
      for (int again = 0; again < 5 && !first_time; ++again)
        seconds = std::min(seconds, seconds_of([&] { rig.draw(); }));
      dialog->hide();
      if (seconds > slowest) state.SetLabel(dialog->ids.front());
      slowest = std::max(slowest, seconds);
    }
    state.SetIterationTime(slowest);
  }
}
BENCHMARK_CAPTURE(SlowestDialog, FirstOpening, true)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(SlowestDialog, Redraw, false)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void AGameYearUndrawn(benchmark::State& state) {
  constexpr int kFramesInYear = 360 * 42 * 60;
  Rig rig;
  while (state.KeepRunning())
    for (int frame = 0; frame < kFramesInYear; ++frame) rig.game.engine.frame(1.0 / 60);
}
BENCHMARK(AGameYearUndrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
