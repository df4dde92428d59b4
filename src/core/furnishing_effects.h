#pragma once

// What the furnishings in the room add up to.

#include "core/player_data.h"
#include "platform/engine/numbers.h"

/// Every third hour: from carpet, cushion and photo frame.
inline int mood_from_furnishings(const PlayerData& data) {
  return engine::add(engine::add(data.Ditan_Xinqing, data.Baozhen_Xinqing), data.Xiangkuang_Xinqing);
}

/// Every day: from alarm clock and wall clock.
inline int inspiration_from_furnishings(const PlayerData& data) {
  return engine::add(data.Naozhong_Linggan, data.Shizhong_Linggan);
}

/// The share that computer, desk and chair take off a development run.
inline double speed_from_furnishings(const PlayerData& data) {
  return data.Diannao_Yanfasudu + data.Diannaozhuo_Yanfasudu + data.Yizi_Yanfasudu;
}
