/*
 * Ties each genre index to its name, icon and fields of the save record, so that other code can
 * treat the eight genres alike in place of a branch for each. The entries hold pointers to
 * members, not values: `data.*genre.picks` reads or changes the count in whichever record is
 * given, as the monthly step of the clock does when it lowers one genre's picks. The table is
 * constant and holds no game state.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/player_data.h"

/// One of the eight main genres, with its fields of the save record.
struct Genre {
  // Entries are filled in this order. Picks, level, experience and study price share one type, so
  // two swapped in the table would still compile and read the wrong field.
  std::string_view name;
  std::string_view icon;
  int PlayerData::*picks;  ///< How often it was picked, by anyone.
  double PlayerData::*saturation;
  int PlayerData::*level;
  int PlayerData::*experience;
  int PlayerData::*study_price;
  // Applied to a theme, not to the record, as in `theme.*genre.first_use`.
  bool PlayerData::ZhuTi::*first_use;  ///< Of a theme: no game of this genre has been made on it yet.
};

/// By genre index, `ZhuYaoLeiXing`.
inline constexpr std::array kGenres{
    Genre{"角色扮演", "Icon/genre_rpg", &PlayerData::Juesebanyan_Shichangxuanzecishu,
          &PlayerData::Juesebanyan_Shichang, &PlayerData::Player_Juesebanyan_Level,
          &PlayerData::Player_Juesebanyan_CurrentXP, &PlayerData::Juesebanyan_Level_Need_Money,
          &PlayerData::ZhuTi::Juesebanyan_Zhuti_First},
    Genre{"动作", "Icon/genre_action", &PlayerData::Dongzuo_Shichangxuanzecishu,
          &PlayerData::Dongzuo_Shichang, &PlayerData::Player_Dongzuo_Level,
          &PlayerData::Player_Dongzuo_CurrentXP, &PlayerData::Dongzuo_Level_Need_Money,
          &PlayerData::ZhuTi::Dongzuo_Zhuti_First},
    Genre{"射击", "Icon/genre_shooter", &PlayerData::Sheji_Shichangxuanzecishu, &PlayerData::Sheji_Shichang,
          &PlayerData::Player_Sheji_Level, &PlayerData::Player_Sheji_CurrentXP,
          &PlayerData::Sheji_Level_Need_Money, &PlayerData::ZhuTi::Sheji_Zhuti_First},
    Genre{"策略", "Icon/genre_strategy", &PlayerData::Celue_Shichangxuanzecishu, &PlayerData::Celue_Shichang,
          &PlayerData::Player_Celue_Level, &PlayerData::Player_Celue_CurrentXP,
          &PlayerData::Celue_Level_Need_Money, &PlayerData::ZhuTi::Celue_Zhuti_First},
    Genre{"模拟", "Icon/genre_sim", &PlayerData::Moni_Shichangxuanzecishu, &PlayerData::Moni_Shichang,
          &PlayerData::Player_Moni_Level, &PlayerData::Player_Moni_CurrentXP,
          &PlayerData::Moni_Level_Need_Money, &PlayerData::ZhuTi::Moni_Zhuti_First},
    Genre{"MOBA", "Icon/genre_moba", &PlayerData::MOBA_Shichangxuanzecishu, &PlayerData::MOBA_Shichang,
          &PlayerData::Player_MOBA_Level, &PlayerData::Player_MOBA_CurrentXP,
          &PlayerData::MOBA_Level_Need_Money, &PlayerData::ZhuTi::MOBA_Zhuti_First},
    Genre{"竞速", "Icon/genre_racing", &PlayerData::Jingsu_Shichangxuanzecishu, &PlayerData::Jingsu_Shichang,
          &PlayerData::Player_Jingsu_Level, &PlayerData::Player_Jingsu_CurrentXP,
          &PlayerData::Jingsu_Level_Need_Money, &PlayerData::ZhuTi::Jingsu_Zhuti_First},
    Genre{"休闲", "Icon/genre_casual", &PlayerData::Xiuxian_Shichangxuanzecishu,
          &PlayerData::Xiuxian_Shichang, &PlayerData::Player_XiuXian_Level,
          &PlayerData::Player_Xiuxian_CurrentXP, &PlayerData::Xiuxian_Level_Need_Money,
          &PlayerData::ZhuTi::Xiuxian_Zhuti_First},
};

// Taken from the table, so the monthly random pick covers an added entry without further change.
// The cast is there because size() is unsigned, while the index sums are signed.
inline constexpr int kGenreCount = static_cast<int>(kGenres.size());
