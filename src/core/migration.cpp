/*
 * Applies two independent steps, each behind its own flag in the record, so that a repeated call
 * changes nothing.
 */
#include "core/migration.h"

#include "core/world_tables.h"

void Banbengengxin::Banbengengxin_Main() {
  if (!data->GameBanben_1_23) {
    data->AIGongsiZuopin_Day = 0;
    data->GameBanben_1_23 = true;
  }
  if (data->GameBanben_1_2) return;
  revise_update_entries(*data);
  revise_publishers(*data);
  add_later_candidates(*data);
  add_later_shop_items(*data);
  data->GameBanben_1_2 = true;
}
