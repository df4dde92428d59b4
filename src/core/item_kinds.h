#pragma once

#include <array>

#include "core/registry.h"

/// One of the three kinds of in-game purchase.
struct ItemKind {
  std::string_view name;
  bool PlayerData::*offered;
  int PlayerData::*price;
  ui::Text* GameObject_Zong::*label;  ///< On the sales card.

  /// "技能装备:10".
  void show_price() const { (registry().*label)->set(name, ":", record().*price); }
  /// The price if the game offers this kind, else "技能装备:无".
  void show_offer() const { record().*offered ? show_price() : (registry().*label)->set(name, ":无"); }
};

inline constexpr std::array kItemKinds{
    ItemKind{"技能装备", &PlayerData::JINENGZHUANGBEI, &PlayerData::JINENGZHUANGBEI_MONEY,
             &GameObject_Zong::Jinengzhuangbei_Money},
    ItemKind{"宠物家园", &PlayerData::CHONGWUJIAYUAN, &PlayerData::CHONGWUJIAYUAN_MONEY,
             &GameObject_Zong::Chongwujiayuan_Money},
    ItemKind{"皮肤称号", &PlayerData::PIFUCHENGHAO, &PlayerData::PIFUCHENGHAO_MONEY,
             &GameObject_Zong::Pifuchenghao_Money},
};
