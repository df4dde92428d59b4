#include "scenes/game.h"

#include "core/save_store.h"
#include "core/script.h"
#include "scenes/scenes.h"

Game::Game(engine::Host& host, ui::Metrics& metrics, const online::CloudOptions& options)
    : cloud(options),
      adverts(options.data_directory, host.country()),
      stage(metrics),
      engine(host, options.data_directory) {
  engine.define_scene(kMenuScene, build_menu_scene);
  engine.define_scene(kGameScene, build_game_scene);
}

std::optional<std::string> Game::play(const std::function<void()>& frames) {
  try {
    engine.play(frames);
    return std::nullopt;
  } catch (const engine::Stopped& error) {
    // The scene that stopped is still there: the menu keeps no save, and in the game the last save was the quit
    // step's.
    const SavaController* store = SavaController::Find();
    const std::optional<bool> saved = store ? store->LastSaveWorked() : std::nullopt;
    if (!saved) return cat("游戏出错停止了：", error.what());
    if (*saved) return cat("游戏出错停止了，进度已保存：", error.what());
    return cat("游戏出错停止了，最近的进度没能保存（", trouble_text(store->Trouble()), "）：", error.what());
  }
}
