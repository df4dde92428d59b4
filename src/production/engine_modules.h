#pragma once

#include <string_view>

#include "core/player_data.h"

/// One of the three modules of an engine, with its fields of the engine record.
struct EngineModule {
  std::string_view name;
  int PlayerData::AI_Yinqing::*latest;
  int PlayerData::AI_Yinqing::*studied;
  int PlayerData::AI_Yinqing::*price;  ///< Of studying it, on a rented engine.
};

inline constexpr EngineModule kGraphics{"图形音效", &PlayerData::AI_Yinqing::AI_YinQing_TuXingYinXiao,
                                        &PlayerData::AI_Yinqing::AI_YinQing_Study_TuXingYinXiao,
                                        &PlayerData::AI_Yinqing::AI_YinQing_Tuxingyinxiao_NeedMoney};
inline constexpr EngineModule kPhysics{"物理碰撞", &PlayerData::AI_Yinqing::AI_YinQing_WuLiPengZhuang,
                                       &PlayerData::AI_Yinqing::AI_YinQing_Study_WuLiPengZhuang,
                                       &PlayerData::AI_Yinqing::AI_YinQing_WuLiPengZhuang_NeedMoney};
inline constexpr EngineModule kNetwork{"网络通信", &PlayerData::AI_Yinqing::AI_YinQing_WangLuo,
                                       &PlayerData::AI_Yinqing::AI_YinQing_Study_WangLuo,
                                       &PlayerData::AI_Yinqing::AI_YinQing_WangLuo_NeedMoney};
