/*
 * Gives the kit its shared colours, sizes and two ways to make a ui::Look. Everything is
 * constexpr, so nothing here depends on the order in which files are initialised.
 */
#pragma once

#include "platform/ui/painter.h"

/// The screen kit: the game's look, and the pieces that its screens are put together from.
namespace kit {

inline constexpr ui::Color kInk = ui::Color::hex(0x3D2411);
inline constexpr ui::Color kPaper = ui::Color::hex(0xFFF6E2);
inline constexpr ui::Color kCard = ui::Color::hex(0xF6E3BE);
inline constexpr ui::Color kSand = ui::Color::hex(0xE2CBA2);
inline constexpr ui::Color kWood = ui::Color::hex(0x8C6C55);
inline constexpr ui::Color kFaintInk = ui::Color::hex(0x7A5B45);  ///< Captions, on paper and on cards.
// Labels start in kInk, which is dark too, so texts on this need another colour, as cover does
// with white.
inline constexpr ui::Color kDark = ui::Color::hex(0x54403A);
inline constexpr ui::Color kOrange = ui::Color::hex(0xF2913D);
inline constexpr ui::Color kGreen = ui::Color::hex(0x4FA862);
inline constexpr ui::Color kBlue = ui::Color::hex(0x4398BE);
inline constexpr ui::Color kRed = ui::Color::hex(0xE22D14);
inline constexpr ui::Color kPurple = ui::Color::hex(0x7E5BC8);
inline constexpr ui::Color kGold = ui::Color::hex(0xF7C843);
inline constexpr ui::Color kSky = ui::Color::hex(0xBFE6F5);

inline constexpr float kOutline = 4;
inline constexpr float kGap = 14;
inline constexpr float kTouchTarget = 64;

inline constexpr float kSmallText = 22;
inline constexpr float kBodyText = 26;
inline constexpr float kLargeText = 32;
inline constexpr float kHugeText = 52;

// Sets no outline, so those fields keep the defaults of ui::Look.
constexpr ui::Look flat(ui::Color fill, float radius) { return {.fill = fill, .radius = radius}; }
// The values go by position: fill, outline colour, outline width, radius. Reordering the floats in
// ui::Look would swap width and radius without an error.
constexpr ui::Look outlined(ui::Color fill, float radius) { return {fill, kInk, kOutline, radius}; }

}  // namespace kit
