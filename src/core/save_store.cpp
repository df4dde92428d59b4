#include "core/save_store.h"

#include "core/bootstrap.h"
#include "core/registry.h"
#include "core/save_text.h"
#include "platform/engine/files.h"
#include "platform/online/adverts.h"
#include "platform/online/cloud.h"

using State = SaveFile::State;

namespace {

/// A full disk or a folder that can't be written: autosaves would fail unnoticed for hours.
constexpr std::string_view kNoRoomToSave = "→存档失败，请检查存储空间←";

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

bool SaveFile::write(const PlayerData& saved, Trouble* trouble) const {
  const std::string text = to_save_text(saved) + '\n';
  try {
    engine::files::making_room([&] { engine::files::write(path_, text); });
    return true;
  } catch (const std::exception& error) {
    engine::log::error(cat("保存失败: ", error.what()));
    if (trouble) *trouble = engine::files::trouble_of(error);
    return false;
  }
}

void SavaController::Init() {
  Patha = SaveFile::folder_in(First::Instance().Path);
  engine::log::info(cat("早早早早早", Patha));
}

std::string_view trouble_text(SaveFile::Trouble trouble) {
  using enum engine::files::Trouble;
  switch (trouble) {
    case kNoRoom: return "存储空间不足";
    case kCannotWrite: return "文件夹无法写入";
    case kOpenElsewhere: return "游戏已在另一个窗口打开";
    case kFault: break;
  }
  return "写入出错";
}

std::string_view trouble_remedy(SaveFile::Trouble trouble) {
  using enum engine::files::Trouble;
  switch (trouble) {
    case kNoRoom: return "删掉一些用不着的文件，腾出空间后再试一次。";
    case kCannotWrite: return "检查这个文件夹能否写入，改好后再试一次。";
    case kOpenElsewhere: return "先关掉另一个窗口，再试一次。";
    case kFault: break;
  }
  return "过一会儿再试一次。";
}

bool SavaController::Save(int Order) {
  if (loaded_ == State::kInTheWay) {
    engine::log::error("保存失败: 无法读取的存档仍在原处");
    trouble_ = SaveFile::Trouble::kCannotWrite;
    last_worked_ = false;
    return false;
  }
  failing_ = !SaveFile(Patha, Order).write(*data, &trouble_);
  last_worked_ = !failing_;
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

std::string SavaController::SaveFolder() const { return cat(Patha, kSlot); }

void SavaController::OnFrame() {
  if (!telling_) return;
  if (const auto trouble = online::cloud().untold_trouble())
    toast("→账号数据没能保存：", trouble_text(*trouble), "←");
  if (const auto trouble = online::adverts().untold_consent.take())
    toast("→广告设置没能保存：", trouble_text(*trouble), "←");
}

void SavaController::TellOfFailure() {
  if (!failing_ || !telling_ || std::exchange(told_, true)) return;
  if (trouble_ == SaveFile::Trouble::kNoRoom)
    toast(kNoRoomToSave);
  else
    toast("→存档失败，", trouble_text(trouble_), "←");
}
