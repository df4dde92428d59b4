#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/engine.h"
#include "platform/online/account.h"
#include "platform/online/adverts.h"
#include "platform/online/cloud.h"
#include "platform/online/play_time.h"
#include "platform/ui/stage.h"

/// The whole game without a window: its services, its stage and the engine with both scenes defined.
struct Game {
  Game(engine::Host& host, ui::Metrics& metrics, const online::CloudOptions& options);

  online::Cloud cloud;
  online::Account account{cloud};
  online::PlayTime play_time;
  online::Adverts adverts;
  ui::Stage stage;
  engine::Engine engine;

  /// Runs `frames`, the window's loop. Where an error stops the game, returns what the player is told once the
  /// quit step has saved what it could: that the game stopped and why, and whether what was played is saved.
  std::optional<std::string> play(const std::function<void()>& frames);
};
