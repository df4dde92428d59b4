#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "core/script.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/offscreen.h"
#include "scenes/game.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

/// Where the pictures drawn are kept for the runs that come after, as a player's data folder keeps them.
const std::string& kept_pictures() {
  static const struct Folder {
    ~Folder() { std::filesystem::remove_all(path); }
    std::string path = std::filesystem::temp_directory_path() / cat("studio-bench-pictures-", getpid());
  } folder;
  return folder.path;
}

/// The game scene of a new save, drawn by the software renderer on the whole 720 × 1280 canvas.
struct Rig {
  explicit Rig(bool keeping_pictures = false) {
    if (keeping_pictures) assets.keep_pictures_in(kept_pictures());
    game.engine.open_scene(kGameScene);
  }
  ~Rig() { std::filesystem::remove_all(folder); }

  void draw() { screen.draw(game.stage); }

  /// As a window spends the moments in which nothing changes.
  void sit_idle() {
    while (screen.get_ready(game.stage)) {
    }
  }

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
  sdl::Offscreen screen{assets, kWidth, kHeight};
  Game game{host, assets, {folder}};
};

template <class Work>
double seconds_of(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The least that a frame can cost: one fill of the whole canvas and presenting it, by the same renderer on
/// the same kind of surface as `sdl::Offscreen`. The figures are given in these too, which vary less from
/// machine to machine than milliseconds.
struct BareCanvas {
  BareCanvas() : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888)) {
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
  }

  void frame() {
    SDL_SetRenderDrawColor(renderer.get(), 0xFF, 0xF6, 0xE2, 0xFF);
    SDL_RenderFillRect(renderer.get(), nullptr);
    SDL_RenderFlush(renderer.get());
  }

  sdl::Surface surface;
  sdl::Renderer renderer;
};

/// Its mean, as the other figures are.
double floor_seconds() {
  static const double mean = [] {
    constexpr int kFrames = 400;
    BareCanvas canvas;
    canvas.frame();
    return seconds_of([&] {
             for (int frame = 0; frame < kFrames; ++frame) canvas.frame();
           }) /
           kFrames;
  }();
  return mean;
}

void in_floors(benchmark::State& state, double seconds) {
  state.counters["floors"] = seconds / floor_seconds();
}

/// Times each run of the loop, and gives the mean in floors too.
template <class Work>
void measure(benchmark::State& state, Work work) {
  double seconds = 0;
  for (auto _ : state) seconds += seconds_of(work);
  in_floors(state, seconds / static_cast<double>(state.iterations()));
}

void FillAndPresent(benchmark::State& state) {
  BareCanvas canvas;
  measure(state, [&] { canvas.frame(); });
}
BENCHMARK(FillAndPresent)->Unit(benchmark::kMillisecond);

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
  measure(state, [&] { rig.draw(); });
}
BENCHMARK(RedrawHome)->Unit(benchmark::kMillisecond);

/// The deepest that dialogs pile up in play: a run panel over the side jobs over the map.
void RedrawThreeDialogs(benchmark::State& state) {
  Rig rig;
  for (const char* id : {"city_map", "ZhuanQian.ZhuanqianPanel", "ZhuanQian.ShowPanel"})
    for (ui::Widget* dialog : rig.dialogs())
      if (dialog->ids.front() == id) dialog->show();
  rig.draw();
  measure(state, [&] { rig.draw(); });
}
BENCHMARK(RedrawThreeDialogs)->Unit(benchmark::kMillisecond);

/// Reports the slowest dialog: its first drawing, a moment after the scene appeared or at once, the latter in
/// a later run too, which finds the pictures kept by the first; or a redraw.
enum class Opening { kFirst, kFirstAtOnce, kFirstAtOnceInALaterRun, kAgain };

void SlowestDialog(benchmark::State& state, Opening opening) {
  if (opening == Opening::kFirstAtOnceInALaterRun) {
    Rig earlier(true);
    for (ui::Widget* dialog : earlier.dialogs()) {
      dialog->show();
      earlier.draw();
      dialog->hide();
    }
  }
  while (state.KeepRunning()) {
    Rig rig(opening == Opening::kFirstAtOnceInALaterRun);
    rig.draw();
    if (opening != Opening::kFirstAtOnce && opening != Opening::kFirstAtOnceInALaterRun) rig.sit_idle();
    double slowest = 0;
    for (ui::Widget* dialog : rig.dialogs()) {
      dialog->show();
      double seconds = seconds_of([&] { rig.draw(); });
      for (int again = 0; again < 5 && opening == Opening::kAgain; ++again)
        seconds = std::min(seconds, seconds_of([&] { rig.draw(); }));
      dialog->hide();
      if (seconds > slowest) state.SetLabel(dialog->ids.front());
      slowest = std::max(slowest, seconds);
    }
    state.SetIterationTime(slowest);
    in_floors(state, slowest);
  }
}
BENCHMARK_CAPTURE(SlowestDialog, FirstOpening, Opening::kFirst)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(SlowestDialog, FirstOpeningAtOnce, Opening::kFirstAtOnce)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(SlowestDialog, FirstOpeningAtOnceInALaterRun, Opening::kFirstAtOnceInALaterRun)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(SlowestDialog, Redraw, Opening::kAgain)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

/// A line of /proc/self/status, in MB.
double status_megabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) / 1024;
  return 0;
}

/// The memory that the process holds before the scene is drawn and once every dialog was opened and drawn on
/// a window's 540 × 960, and its peak, which only mean something when this runs alone:
/// --benchmark_filter=EveryDialogOpened.
void EveryDialogOpened(benchmark::State& state) {
  for (auto _ : state) {
    engine::Host host;
    sdl::Assets assets;
    sdl::Offscreen screen{assets, 540, 960};
    const std::string folder = std::filesystem::temp_directory_path() / cat("studio-bench-memory-", getpid());
    Game game{host, assets, {folder}};
    game.engine.open_scene(kGameScene);
    state.counters["undrawn_mb"] = status_megabytes("VmRSS");
    screen.draw(game.stage);
    while (screen.get_ready(game.stage)) {
    }
    game.stage.for_each([&](ui::Widget& widget) {
      if (!widget.rises) return;
      widget.show();
      screen.draw(game.stage);
      widget.hide();
    });
    screen.draw(game.stage);
    state.counters["resident_mb"] = status_megabytes("VmRSS");
    state.counters["peak_mb"] = status_megabytes("VmHWM");
    std::filesystem::remove_all(folder);
  }
}
BENCHMARK(EveryDialogOpened)->Unit(benchmark::kMillisecond)->Iterations(1);

void AGameYearUndrawn(benchmark::State& state) {
  constexpr int kFramesInYear = 360 * 42 * 60;
  Rig rig;
  while (state.KeepRunning())
    for (int frame = 0; frame < kFramesInYear; ++frame) rig.game.engine.frame(1.0 / 60);
}
BENCHMARK(AGameYearUndrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
