#pragma once

#include <string>
#include <string_view>

namespace backend {

/// The most money that a player can hold, or owe.
inline constexpr double kMaxMoney = 1e16;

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

/// The text in canonical composition (NFC), the one form in which names are compared and kept, so that
/// one written with a precomposed "é" and one with "e" and an accent are the same name.
std::string normal_form(std::string_view text);

// Each throws a Refusal that states its rule. Texts are valid UTF-8, having come through JSON.
/// A nickname or username, returned in its normal form, in which it is checked.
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
