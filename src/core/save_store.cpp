/*
 * Loads and saves the record's file and turns failures into words for the player. `SavaController`
 * keeps the outcome of the last load, which decides whether `Save` may write at all, and the
 * trouble of the last failed save, which the toasts and the failed-save dialog use. `Init` has to
 * come before `Load` and `Save`, because both build their path from `Patha`. Toasts are held back
 * until `TellPlayer`.
 */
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
    // The text is parsed in full before the assignment, so one that throws halfway leaves `into`
    // as it was.
    into = from_save_text(*text);
    return State::kLoaded;
  } catch (const std::exception& error) {
    engine::log::error(cat("存档无法读取: ", error.what()));
  }
  // Reached when reading or parsing threw. Moving the file away frees its place for later saves;
  // if that fails too, `kInTheWay` makes `Save` refuse to write.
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

namespace {

/// What the player is told of each trouble: what it is, and what they may do about it.
struct TroubleWords {
  std::string_view text;
  std::string_view remedy;
  bool may_mend = true;  ///< Whether trying again may work once the player has done it.
};

const TroubleWords& words_of(SaveFile::Trouble trouble) {
  using enum engine::files::Trouble;
  static const TroubleWords kNoRoomWords{"存储空间不足", "删掉一些用不着的文件，腾出空间后再试一次。"};
  static const TroubleWords kCannotWriteWords{"文件夹无法写入", "检查这个文件夹能否写入，改好后再试一次。"};
  // For good: that copy may have saved since, and this one would write over it.
  static const TroubleWords kOpenElsewhereWords{
      "另一个窗口先打开了存档", "这个窗口里的进度不能再存档，免得盖掉另一个窗口存下的进度。", false};
  static const TroubleWords kFaultWords{"写入出错", "过一会儿再试一次。"};
  // `kFault` shares the return after the switch, so a value outside the list gets words too.
  switch (trouble) {
    case kNoRoom: return kNoRoomWords;
    case kCannotWrite: return kCannotWriteWords;
    case kOpenElsewhere: return kOpenElsewhereWords;
    case kFault: break;
  }
  return kFaultWords;
}

}  // namespace

std::string_view trouble_text(SaveFile::Trouble trouble) { return words_of(trouble).text; }
std::string_view trouble_remedy(SaveFile::Trouble trouble) { return words_of(trouble).remedy; }
bool may_mend(SaveFile::Trouble trouble) { return words_of(trouble).may_mend; }

bool SavaController::Save(int Order) {
  // Writing now would replace the unreadable file, the only copy of that progress. `trouble_` is
  // still set, as the failed-save dialog takes its words from it.
  if (loaded_ == State::kInTheWay) {
    engine::log::error("保存失败: 无法读取的存档仍在原处");
    trouble_ = SaveFile::Trouble::kCannotWrite;
    last_worked_ = false;
    return false;
  }
  failing_ = !SaveFile(Patha, Order).write(*data, &trouble_);
  last_worked_ = !failing_;
  // A save that worked ends the run of failures. With fail, fail, success, fail, the first and the
  // fourth are told.
  if (!failing_) told_ = false;
  TellOfFailure();
  return !failing_;
}

void SavaController::Load(int Order) {
  // Kept before the call of `Save` below, which looks at `loaded_`. Only a missing file is written
  // at once; after `kSetAside` the place stays empty until the next save.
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
  // Has to be set first, since `TellOfFailure` returns early without it. A load notice goes in
  // place of the failure toast and leaves `told_` alone.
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
  // The order matters: `told_` is set only once the first two tests have passed, so a failure
  // during start-up is still untold when `TellPlayer` asks.
  if (!failing_ || !telling_ || std::exchange(told_, true)) return;
  if (trouble_ == SaveFile::Trouble::kNoRoom)
    toast(kNoRoomToSave);
  else
    toast("→存档失败，", trouble_text(trouble_), "←");
}
