#pragma once

#include <array>
#include <string_view>

namespace room {

inline constexpr float kWidth = 1200;
inline constexpr float kHeight = 1280;

/// A place in the room, and the picture that stands there in a new game (none when empty).
struct Slot {
  std::string_view name;
  float x, y, w, h;
  std::string_view starter;
};

inline constexpr std::string_view kWorking = "主角工作";
inline constexpr std::string_view kSleeping = "主角睡觉";

/// Back to front.
inline constexpr std::array kSlots{
    Slot{"房子主体", 0, 0, kWidth, kHeight, ""},
    Slot{kWorking, 450, 500, 200, 200, "Juese/主角"},
    Slot{kSleeping, 50, 500, 200, 200, "Juese/主角"},
};

}  // namespace room
