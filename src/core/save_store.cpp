#include "core/save_store.h"

#include <system_error>

#include "core/bootstrap.h"
#include "core/registry.h"
#include "core/save_text.h"
#include "platform/engine/files.h"

using State = SaveFile::State;

namespace {

/// A full disk or a folder that can't be written: autosaves would fail unnoticed for hours.
std::string_view told_of(SaveFailure failure) {
  switch (failure) {
    case SaveFailure::kNoFailure: break;
    case SaveFailure::kNoRoom: return "→存档失败，请检查存储空间←";
    case SaveFailure::kCannotWrite: return "→存档失败，文件夹无法写入←";
  }
  return "";
}

}  // namespace

SaveFailure save_failure(const std::exception& error) {
  // A file larger than the system allows has no room either, though emptying the caches makes none.
  const auto* failure = dynamic_cast<const std::system_error*>(&error);
  const bool too_large = failure && failure->code() == std::errc::file_too_large;
  return engine::files::out_of_room(error) || too_large ? SaveFailure::kNoRoom : SaveFailure::kCannotWrite;
}

State SaveFile::load(PlayerData& into) const {
  guarded([this] { engine::files::remove_leftovers(path_); });
  try {
    const auto text = engine::files::read(path_);
    if (!text) return State::kMissing;
    into = from_save_text(*text);
    return State::kLoaded;
  } catch (const std::exception& error) {
    engine::log::error(cat("存档无法读取: ", error.what()));
  }
  try {
    engine::log::error(cat("存档已另存为 ", engine::files::set_aside(path_, ".unreadable-")));
    return State::kSetAside;
  } catch (const std::exception& error) {
    engine::log::error(cat("存档无法另存: ", error.what()));
    return State::kInTheWay;
  }
}

SaveFailure SaveFile::write(const PlayerData& saved) const {
  const std::string text = to_save_text(saved) + '\n';
  for (const bool last_try : {false, true}) try {
      engine::files::write(path_, text);
      return SaveFailure::kNoFailure;
    } catch (const std::exception& error) {
      const SaveFailure failure = save_failure(error);
      // What the game keeps only to be quicker gives way to the step that the player can't get back.
      if (!last_try && failure == SaveFailure::kNoRoom) {
        engine::log::warning(cat("磁盘已满，清空缓存后重试: ", error.what()));
        engine::files::empty_caches();
        continue;
      }
      engine::log::error(cat("保存失败: ", error.what()));
      return failure;
    }
  return SaveFailure::kCannotWrite;
}

void SavaController::Init() {
  Patha = SaveFile::folder_in(First::Instance().Path);
  engine::log::info(cat("早早早早早", Patha));
}

bool SavaController::Save(int Order) {
  if (loaded_ == State::kInTheWay) {
    engine::log::error("保存失败: 无法读取的存档仍在原处");
    return false;
  }
  failure_ = SaveFile(Patha, Order).write(*data);
  if (failure_ == SaveFailure::kNoFailure) told_ = false;
  TellOfFailure();
  return failure_ == SaveFailure::kNoFailure;
}

void SavaController::Load(int Order) {
  loaded_ = SaveFile(Patha, Order).load(*data);
  if (loaded_ != State::kMissing) return;
  engine::log::info("需要创建playerdata么");
  Save(Order);
}

std::string_view SavaController::LoadNotice() const {
  if (loaded_ == State::kSetAside) return "→存档无法读取，已另存备份，开始新游戏←";
  if (loaded_ == State::kInTheWay) return "→存档无法读取，本次游戏不会保存←";
  return "";
}

void SavaController::TellPlayer() {
  telling_ = true;
  if (const auto notice = LoadNotice(); !notice.empty())
    toast(notice);
  else
    TellOfFailure();
}

void SavaController::TellOfFailure() {
  if (failure_ != SaveFailure::kNoFailure && telling_ && !std::exchange(told_, true))
    toast(told_of(failure_));
}
