#pragma once

// What the pages of the release road read off the current project.

#include "core/genres.h"

/// `putongbanhaoORguagngaobanhao` of a licence application that was paid for and is counted down.
inline constexpr int kPaidApplication = 1;

inline constexpr int kTopScore = 100;

inline const SaveString& theme_name(const PlayerData& data) {
  return data.MyGameZhuTi[data.Dangqianxuanzhonglishizhuti].ZhuTiName;
}

inline std::string_view kind_name(const PlayerData& data) {
  return data.GameXuanze == kOnline ? "网络游戏" : "单机游戏";
}

/// The flag that no game has yet joined the project's theme and genre; none while it has no genre.
inline bool* first_use_flag(PlayerData& data) {
  for (const Genre& genre : kGenres)
    if (data.GameLeiXing == genre.name)
      return &(data.MyGameZhuTi[data.Dangqianxuanzhonglishizhuti].*genre.first_use);
  return nullptr;
}
