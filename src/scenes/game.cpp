#include "scenes/game.h"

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
