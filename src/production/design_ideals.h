/*
 * A fixed table pairs the ideal values of each genre's four design aspects with the player-data
 * fields that remember what was last used. Both dimensions are plain positions, so the indexes
 * used for a lookup must follow the order written here. The ideals are the same for every player,
 * while the remembered values live in PlayerData.
 */
#pragma once

#include <array>

#include "core/player_data.h"

/// The best value of one design aspect in one genre, and the field with the value that was last used.
struct DesignIdeal {
  // Runs from 1 to 4 in the table; kDesignIdeals[1][2], for example, holds 4.
  int value;
  // A pointer to a member holds no value itself; it must be applied to a PlayerData, as in
  // data.*last_used.
  int PlayerData::*last_used;
};

/// By genre index; each with art, story, gameplay and music.
inline constexpr std::array<std::array<DesignIdeal, 4>, 8> kDesignIdeals{{
    {{{3, &PlayerData::Juesebanyan_meishu_fenshu},
      {4, &PlayerData::Juesebanyan_juqing_fenshu},
      {2, &PlayerData::Juesebanyan_jiqiao_fenshu},
      {3, &PlayerData::Juesebanyan_yinyue_fenshu}}},
    {{{2, &PlayerData::Dongzuo_meishu_fenshu},
      {1, &PlayerData::Dongzuo_juqing_fenshu},
      {4, &PlayerData::Dongzuo_jiqiao_fenshu},
      {2, &PlayerData::Dongzuo_yinyue_fenshu}}},
    {{{1, &PlayerData::Sheji_meishu_fenshu},
      {1, &PlayerData::Sheji_juqing_fenshu},
      {4, &PlayerData::Sheji_jiqiao_fenshu},
      {3, &PlayerData::Sheji_yinyue_fenshu}}},
    {{{1, &PlayerData::Celue_meishu_fenshu},
      {2, &PlayerData::Celue_juqing_fenshu},
      {4, &PlayerData::Celue_jiqiao_fenshu},
      {1, &PlayerData::Celue_yinyue_fenshu}}},
    {{{3, &PlayerData::Moni_meishu_fenshu},
      {3, &PlayerData::Moni_juqing_fenshu},
      {3, &PlayerData::Moni_jiqiao_fenshu},
      {3, &PlayerData::Moni_yinyue_fenshu}}},
    {{{3, &PlayerData::MOBA_meishu_fenshu},
      {1, &PlayerData::MOBA_juqing_fenshu},
      {4, &PlayerData::MOBA_jiqiao_fenshu},
      {2, &PlayerData::MOBA_yinyue_fenshu}}},
    {{{3, &PlayerData::Jingsu_meishu_fenshu},
      {3, &PlayerData::Jingsu_juqing_fenshu},
      {4, &PlayerData::Jingsu_jiqiao_fenshu},
      {4, &PlayerData::Jingsu_yinyue_fenshu}}},
    {{{4, &PlayerData::Xiuxian_meishu_fenshu},
      {4, &PlayerData::Xiuxian_juqing_fenshu},
      {1, &PlayerData::Xiuxian_jiqiao_fenshu},
      {4, &PlayerData::Xiuxian_yinyue_fenshu}}},
}};
