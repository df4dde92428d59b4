#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/script.h"

/// A job that up to three hired employees hold, and where the save record keeps them.
struct StaffRole {
  std::string_view title;
  int PlayerData::*count;
  List<int> PlayerData::*numbers;    ///< In the catalogue; filled from the front.
  List<int> PlayerData::*positions;  ///< Among the hired, as of the assignment.
  double PlayerData::*rate;          ///< The sum of their values.
  bool PlayerData::*staffed;
};

/// What marketing and servers share: the list in which employees are given the role, and the three slots that
/// show them.
class StaffPicker {
 public:
  static constexpr int kSlots = 3;

  /// Gives the role to the employee at this position of the hired, or takes it away. A fourth is refused.
  void SwitchRole(int position);
  /// Sets each row's toggle by who holds the role. It assigns and releases nobody.
  void RestoreToggles();

  ui::Rows* SlotLista = nullptr;

 protected:
  explicit StaffPicker(const StaffRole& role) : role_(role) {}

  /// Lists the hired who have no other job.
  void BuildRows();
  /// Shows the holders and stores their rate. Returns how many they are, unless the stored count is damaged.
  std::optional<int> CountStaff(const std::array<ui::Widget*, kSlots>& slots,
                                const std::array<ui::Image*, kSlots>& portraits);

 private:
  bool HoldsRole(const PlayerData::Employee& employee) const;
  void Assign(PlayerData::Employee& employee, int position);
  void Release(PlayerData::Employee& employee);

  StaffRole role_;
  std::vector<int> listed_;  ///< Each row's position among the hired.
};
