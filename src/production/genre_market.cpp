/*
 * Fills each genre's row from the player data, matching rows to kGenres by position.
 */
#include "production/genre_market.h"

#include "core/registry.h"

void Zhuyaoleixing::Zhuyaoleixingshow() {
  click();
  for (std::size_t index = 0; const Genre& genre : kGenres) {
    const GenreRow& row = genre_rows[index++];
    // A saturation of 0.456 shows as 46%, and the bar uses the rounded figure too.
    const int percent = round_to_int(to_float((*data).*genre.saturation * 100));
    row.Level->set("等级：", (*data).*genre.level);
    row.shichangbaohedu->set("市场饱和度：", percent, "%");
    row.jindutiao->set_fill(to_float(percent), 100);
  }
}
