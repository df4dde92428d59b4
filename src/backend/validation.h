#pragma once

#include <string_view>

namespace backend {

/// A day of the calendar; month and day count from 1.
struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
};

// Each throws a Refusal that states its rule. Texts are valid UTF-8, having come through JSON.
void check_name(std::string_view name);
void check_password(std::string_view password);
void check_birth_date(Date date);
void check_avatar(std::string_view avatar);
void check_statistic_name(std::string_view name);

}  // namespace backend
