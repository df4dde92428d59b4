/*
 * Describes the room as a table of slots, from which the home screen makes one sprite each, in
 * table order. Coordinates share the units of kWidth and kHeight, and the home screen divides them
 * by 100 for its world.
 */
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

// The home screen finds these two sprites by name, so the table uses the same constants. The
// working figure stands after the chair and before the desk, and is drawn between them.
inline constexpr std::string_view kWorking = "主角工作";
inline constexpr std::string_view kSleeping = "主角睡觉";

/// Back to front.
inline constexpr std::array kSlots{
    Slot{"房子主体", 0, 0, kWidth, kHeight, "FangjianNew/初始/出租屋"},
    Slot{"墙上时钟", 644, 280, 104, 120, ""},
    Slot{"墙上相框", 756, 300, 100, 124, ""},
    Slot{"地毯", 350, 736, 520, 140, ""},
    Slot{"床", 10, 590, 304, 200, "FangjianNew/初始/床"},
    Slot{kSleeping, 10, 540, 304, 180, "Juese/主角睡觉"},
    Slot{"床头柜", 318, 686, 88, 84, "FangjianNew/初始/凳子"},
    Slot{"闹钟", 326, 620, 72, 70, ""},
    Slot{"电视柜", 896, 660, 260, 110, "FangjianNew/初始/木箱"},
    Slot{"电视机", 916, 494, 220, 170, ""},
    Slot{"盆栽1", 802, 582, 100, 180, ""},
    Slot{"椅子", 425, 464, 170, 320, "FangjianNew/初始/椅子"},
    Slot{kWorking, 435, 484, 150, 290, "Juese/主角工作"},
    Slot{"电脑桌", 408, 612, 400, 184, "FangjianNew/初始/电脑桌"},
    Slot{"电脑", 584, 482, 220, 170, "FangjianNew/初始/电脑"},
    Slot{"地上抱枕", 876, 740, 112, 88, ""},
};

}  // namespace room
