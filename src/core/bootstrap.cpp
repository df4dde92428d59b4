/*
 * Resets the time scale, loads the save slot on creation and saves again at start.
 */
#include "core/bootstrap.h"

#include "core/save_store.h"

void First::OnCreate() {
  engine::log::info("游戏场景启动");
  engine::set_time_scale(1);
  StaticScript::OnCreate();
  Path = engine::data_directory();
  SavaController::Instance().Init();
  SavaController::Instance().Load(kSlot);
}

void First::OnStart() { save_game(); }
