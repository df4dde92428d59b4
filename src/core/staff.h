#pragma once

// What the features that hire or assign staff share.

#include "core/script.h"

/// A grade of staff, with what its candidates start from.
struct Grade {
  std::string_view text;
  int ability;
  int salary;
  double bonus;
  std::string_view card;  ///< The background of its cards.
};

inline constexpr Grade kGradeB{"等级：B", 1, 10'000, 0.1, "GongsiSuCai/员工说明B级"};
inline constexpr Grade kGradeA{"等级：A", 4, 100'000, 0.5, "GongsiSuCai/员工说明"};
inline constexpr Grade kGradeS{"等级：S", 8, 4'000'000, 1.0, "GongsiSuCai/员工说明S级"};

inline constexpr std::string_view kNotHiredPicture = "GongsiSuCai/没有被招聘背景";

/// The values of `jobTitle`.
inline constexpr std::string_view kMarketingJob = "Chanpinyingxiao";
inline constexpr std::string_view kServerJob = "Wangluofuwuqi";

/// Shows an employee on a staff card. A card may lack the salary line.
void fill_staff_card(ui::Widget& card, const PlayerData::Employee& employee,
                     std::string_view salary_caption = "期待薪资：");

/// None when nobody of that name is hired. A firing shifts positions, so a name is the safe way to remember
/// one.
const PlayerData::Employee* hired_by_name(const PlayerData& data, std::string_view name);

/// The employee who develops the current game; none when the player does, or that employee was fired.
const PlayerData::Employee* developer_employee(const PlayerData& data);

/// How often the entries of a live update may be refreshed: by the developer employee, else the player's
/// level.
int refresh_allowance(const PlayerData& data);
