#pragma once

#include <string>
#include <string_view>

namespace backend {

/// The most money that a player can hold, or owe.
inline constexpr double kMaxMoney = 1e16;
/// 2^53. Within it either way a double holds every whole number; past it only some, so that a deposit of a
/// thousand to a pool there may move it by nothing, and a number sent there may be read as another.
inline constexpr double kMostExact = 9'007'199'254'740'992;

/// A board, and the values that the game can put on it.
struct Statistic {
  std::string_view name;
  double lowest;
  double highest;
};

inline constexpr Statistic kStatistics[] = {
    {"Player_PaiHangBang", -kMaxMoney, kMaxMoney},  ///< Money.
    {"Player_Rongyu", 0,
     1e20},  ///< The tax paid in a career: ten thousand months' bills, each at most kMaxMoney.
    {"Player_Gongchang", -kMaxMoney, kMaxMoney},  ///< Money, on a board that the game only reads.
};

/// A day of the calendar; month and day count from 1.
struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
};

/// What a name is compared by: two names with one key look alike on a board. It is the name's confusable
/// skeleton (Unicode's, by ICU's spoof checker), so that "Alice" with a Cyrillic "А" or a capital "I" for
/// its "l", or written with a precomposed "é" or with "e" and an accent, is the same name, and made of what
/// of it shows: nothing that displays as nothing, an odd space as a space, and no space at either end. Made
/// of any text, so that names kept from before the rules that they now break have keys too.
std::string name_key(std::string_view name);

// Each throws a Refusal that states its rule. Texts are valid UTF-8, having come through JSON.
/// A nickname or username, returned in canonical composition (NFC), the form in which names are kept.
std::string checked_name(std::string_view sent);
void check_password(std::string_view password);
void check_birth_date(Date date);
void check_avatar(std::string_view avatar);
/// Only the boards above, and finite values within their bounds.
void check_statistic(std::string_view name, double value);
/// The nearest value that the board takes; unchanged if there is no such board or it is not a number.
double within_board(std::string_view name, double value);
/// A change to the bank's pool: finite, and no more than one player can hold.
void check_increment(double amount);

}  // namespace backend
