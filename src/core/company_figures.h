#pragma once

#include "core/script.h"

inline constexpr int kDaysPerBill = 30;

inline int days_to_bill(const PlayerData& data) {
  return engine::subtract(kDaysPerBill, data.Gongsi_FukuanDay);
}

/// The month's bill: tax, server fee, salaries and utilities, as the record has them.
inline double bill_total(const PlayerData& data) {
  return data.Gongsi_Jiaonashuia + engine::add(data.Gongsi_WangluofuwuFei, data.Gongsi_YUangonggongzi) +
         data.Gongsi_Shuidianfei;
}

/// The bill total as the company screen shows it.
inline std::string bill_total_text(double total) { return grouped(round_even(to_float(total))); }
