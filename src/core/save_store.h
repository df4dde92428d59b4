#pragma once

#include <optional>

#include "core/script.h"
#include "platform/engine/files.h"

/// The one slot that the game uses.
inline constexpr int kSlot = 0;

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

  using Trouble = engine::files::Trouble;

  /// Returns whether the record is on disk; a failure is logged, and its trouble given where asked for. On a
  /// full disk the caches are emptied first, and the save tried once more.
  bool write(const PlayerData& saved, Trouble* trouble = nullptr) const;

 private:
  std::string path_;
};

/// Why a write into the data folder failed, in a few words for the player.
std::string_view trouble_text(SaveFile::Trouble trouble);
/// What the player can do about it.
std::string_view trouble_remedy(SaveFile::Trouble trouble);
/// Whether trying again may work once the player has done that.
bool may_mend(SaveFile::Trouble trouble);

/// The save store: writes and reads the bootstrap's record. It also tells the player of the other writes into
/// the data folder that failed: the kept login, the embedded database and the answer on adverts.
class SavaController : public StaticScript<SavaController> {
 public:
  void Init();
  void OnFrame() override;

  /// Returns whether the record is on disk. A failure is logged and stops nothing; the first of a run of
  /// them tells the player, once start-up has.
  bool Save(int Order);

  /// Replaces the record with the slot's. Without a readable file, the new game goes on.
  void Load(int Order);

  /// What the player must be told about the last load; empty when all was well.
  std::string_view LoadNotice() const;
  /// At the end of start-up: tells what went wrong with the save so far, and from now on as it happens.
  void TellPlayer();

  /// Why the last save that failed did.
  SaveFile::Trouble Trouble() const { return trouble_; }
  /// Whether the last save put the record on disk; none before the first.
  std::optional<bool> LastSaveWorked() const { return last_worked_; }
  /// Where the save goes.
  std::string SaveFolder() const;

  std::string Patha;  ///< The saves folder.

 private:
  SaveFile::State loaded_ = SaveFile::State::kMissing;
  SaveFile::Trouble trouble_ = SaveFile::Trouble::kFault;
  bool failing_ = false;  ///< The last save failed.
  std::optional<bool> last_worked_;
  bool told_ = false;  ///< Since the last save that worked.
  bool telling_ = false;

  void TellOfFailure();
};

/// A save point.
inline bool save_game() { return SavaController::Instance().Save(kSlot); }
