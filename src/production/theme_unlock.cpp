/*
 * Lists the locked themes, remembers the clicked one in `Dangqianxuanzefenlei`, and unlocks it on
 * confirmation if money and tech points suffice.
 */
#include "production/theme_unlock.h"

#include "core/registry.h"

void Jiesuofenlei::FenleiShow() {
  SlotList->clear();
  // Rows carry the catalogue index, not their position, because unlocked themes are skipped.
  for (int index = 0; index < data->MyGameZhuTi.size(); ++index)
    if (const auto& theme = data->MyGameZhuTi[index]; !theme.Shifoujiesuo)
      SlotList->add_row(index).child_text("分类名字").set(theme.ZhuTiName);
}

void Jiesuofenlei::Quedinganniu() {
  click();
  if (data->Player_Money < kPrice || data->Player_JiNengDian < kTechPoints)
    return toast("→金钱或科技点不足←");
  data->MyGameZhuTi[data->Dangqianxuanzefenlei].Shifoujiesuo = true;
  data->Player_Money -= kPrice;
  data->Player_JiNengDian -= kTechPoints;
  registry().Money_Show_Main();
  registry().ShowTechPoints();
  QuedingjeisuoPanel->hide();
  // Rebuilds the list, so the unlocked theme disappears.
  FenleiShow();
}

void JiesuofenleiButton::Dianjifenlei(int Order) {
  click();
  Jiesuofenlei::Instance().QuedingjeisuoPanel->show();
  data->Dangqianxuanzefenlei = Order;
}
