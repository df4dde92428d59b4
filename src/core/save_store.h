#pragma once

#include <exception>

#include "core/script.h"

/// The one slot that the game uses.
inline constexpr int kSlot = 0;

/// Why a save failed, as the player is told it.
enum class SaveFailure {
  kNoFailure,
  kNoRoom,       ///< The disk is full, or the owner's share of it used up.
  kCannotWrite,  ///< Any other: the folder can't be written, or the disk fails.
};

/// The kind of the error that writing a save threw.
SaveFailure save_failure(const std::exception& error);

/// The file of a save slot. Its text is replaced in one step, and one that can't be read is never replaced.
class SaveFile {
 public:
  enum class State {
    kMissing,
    kLoaded,
    kSetAside,  ///< It could not be read, and now lies beside its place under another name.
    kInTheWay,  ///< It could neither be read nor set aside.
  };

  /// The saves folder in a data folder, with a closing slash.
  static std::string folder_in(std::string_view data_directory) { return cat(data_directory, "/Saves/"); }

  SaveFile(std::string_view saves_folder, int slot) : path_(cat(saves_folder, slot, "/PlayerData.save")) {}

  const std::string& path() const { return path_; }

  /// Changes `into` only when the result is `kLoaded`.
  State load(PlayerData& into) const;

  /// Returns why the record is not on disk, `kNoFailure` when it is; a failure is logged. On a full disk the
  /// caches are emptied first, and the save tried once more.
  SaveFailure write(const PlayerData& saved) const;

 private:
  std::string path_;
};

/// The save store: writes and reads the bootstrap's record.
class SavaController : public StaticScript<SavaController> {
 public:
  void Init();

  /// Returns whether the record is on disk. A failure is logged and stops nothing; the first of a run of
  /// them tells the player, once start-up has.
  bool Save(int Order);

  /// Replaces the record with the slot's. Without a readable file, the new game goes on.
  void Load(int Order);

  /// What the player must be told about the last load; empty when all was well.
  std::string_view LoadNotice() const;
  /// At the end of start-up: tells what went wrong with the save so far, and from now on as it happens.
  void TellPlayer();

  std::string Patha;  ///< The saves folder.

 private:
  SaveFile::State loaded_ = SaveFile::State::kMissing;
  SaveFailure failure_ = SaveFailure::kNoFailure;  ///< Of the last save.
  bool told_ = false;                              ///< Since the last save that worked.
  bool telling_ = false;

  void TellOfFailure();
};

/// A save point.
inline bool save_game() { return SavaController::Instance().Save(kSlot); }
