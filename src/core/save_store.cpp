#include "core/save_store.h"

#include "core/bootstrap.h"
#include "core/registry.h"
#include "core/save_text.h"
#include "platform/engine/files.h"

using State = SaveFile::State;

namespace {

/// A full disk or a folder that can't be written: autosaves would fail unnoticed for hours.
constexpr std::string_view kSaveFailed = "→存档失败，请检查存储空间←";

}  // namespace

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

bool SaveFile::write(const PlayerData& saved) const {
  const std::string text = to_save_text(saved) + '\n';
  for (const bool last_try : {false, true}) try {
      engine::files::write(path_, text);
      return true;
    } catch (const std::exception& error) {
      // What the game keeps only to be quicker gives way to the step that the player can't get back.
      if (!last_try && engine::files::out_of_room(error)) {
        engine::log::warning(cat("磁盘已满，清空缓存后重试: ", error.what()));
        engine::files::empty_caches();
        continue;
      }
      engine::log::error(cat("保存失败: ", error.what()));
      return false;
    }
  return false;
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
  failing_ = !SaveFile(Patha, Order).write(*data);
  if (!failing_) told_ = false;
  TellOfFailure();
  return !failing_;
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
  if (failing_ && telling_ && !std::exchange(told_, true)) toast(kSaveFailed);
}
