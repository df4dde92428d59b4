#pragma once

#include "core/script.h"

/// The server panel: buys firewall levels and capacity, all of which stay as a monthly fee.
class WangLuoFuwuqi : public StaticScript<WangLuoFuwuqi> {
 public:
  void OnStart() override { Touru_Liuliang_Button_Show_Main(); }

  void Wangluofuwuqi_Panle();              ///< Opens the panel.
  void Touru_Button();                     ///< Buys a level of the chosen upgrade.
  void Jianshaotouru_Button();             ///< Gives one back, without a refund.
  void GuanggaoTouru();                    ///< Free capacity for an advert.
  void Touru_Liuliang_Button_Show_Main();  ///< Writes the chosen upgrade's terms on the buttons.
  void TextInformation();                  ///< Shows the levels and the fee.
  /// Stores the monthly fee, and the bill total that it is part of.
  void RecomputeFee();

  ui::Widget* Wangluofuwuqi_Panel = nullptr;
  ui::Toggle* Fanghuoqiang = nullptr;  ///< The firewall.
  ui::Toggle* FuwuqiPeople = nullptr;  ///< The capacity.
  ui::Widget* GuanggaoButton = nullptr;
  ui::Text* Wangluofuwuqi_Zongtouru = nullptr;  ///< The fee.
  ui::Text* Fanghuoqiang_Level = nullptr;
  ui::Text* Fanghuoqiang_Xiaoguo = nullptr;
  ui::Text* FuwuqiPeople_Level = nullptr;
  ui::Text* FuwuqiPeople_Xiaoguo = nullptr;
  ui::Text* Button_Touru = nullptr;  ///< The cost and the effect of buying, of giving back and of the advert.
  ui::Text* Button_Xiaoguo = nullptr;
  ui::Text* Button_Touru_Jianshao = nullptr;
  ui::Text* Button_Xiaoguo_Jianshao = nullptr;
  ui::Text* Button_Guanggao_Touru = nullptr;
  ui::Text* Button_Guanggao_Xiaoguo = nullptr;

 private:
  void ShowChange();
};

/// How much of the fee the server staff save, in percent.
double saving_percent(const PlayerData& data);
/// How many attacks in a hundred the firewall blocks.
int block_percent(const PlayerData& data);
