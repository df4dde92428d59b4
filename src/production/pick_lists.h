#pragma once

#include "core/script.h"

/// The IP that a sequel continues: the one confirmed on page one. None where the row pressed or the IP
/// confirmed lies past the list, as in a damaged save, so that the page, its confirmation and the sale agree.
const PlayerData::IP* continued_ip(const PlayerData& data);
/// That IP while page one holds it as confirmed.
const PlayerData::IP* confirmed_ip(const PlayerData& data);
/// Whether page one holds a theme as confirmed, and the theme it points at is still in the list.
bool theme_confirmed(const PlayerData& data);

/// The wizard's lists of the unlocked themes and of the player's IPs. Each is rebuilt when it opens.
class Zijianzhuti : public StaticScript<Zijianzhuti> {
 public:
  void lishizhuti_Panel();   ///< Rebuilds the themes.
  void lishizuopin_Panel();  ///< Rebuilds the IPs.

  ui::Rows* SlotListA = nullptr;  ///< The themes.
  ui::Rows* SlotList = nullptr;   ///< The IPs.
};

/// The rows of the two lists, and their confirm buttons.
class LiShiZhuTiButton : public StaticScript<LiShiZhuTiButton> {
 public:
  void Clicka(int Order);    ///< A theme row.
  void Click(int Order_IP);  ///< An IP row.
  void Queren();             ///< Confirms the theme.
  void Queren_Zuopin();      ///< Confirms the IP.

  /// Shows the confirmed theme and IP on page one.
  void ShowPicks();

  ui::Text* lishizhuti_Name = nullptr;     ///< The theme of a new IP.
  ui::Text* iplishizhutiname = nullptr;    ///< The theme of a sequel.
  ui::Text* IP_lishizhuti_Name = nullptr;  ///< The IP that it continues.
};
