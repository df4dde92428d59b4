#pragma once

#include "core/script.h"

/// The bootstrap: owns the save record, and loads it as the game scene is built. The save store is created
/// before it, and every other component after it.
class First : public StaticScript<First> {
 public:
  void OnCreate() override;
  void OnStart() override;

  PlayerData Data{kNewGame};
  std::string Path;  ///< The app's data folder.
};
