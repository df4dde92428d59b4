#pragma once

// The marketing staff and the server staff.

#include "release/staff_picker.h"

/// The marketing staff: their slots, their conversion rate and their picker.
class Chanpinyingxiaoxinxi : public StaticScript<Chanpinyingxiaoxinxi>, public StaffPicker {
 public:
  Chanpinyingxiaoxinxi();

  void Open_Panel();              ///< Opens the picker.
  void Chanpinyingxiao_Queren();  ///< Confirms it.
  void YuangongXuanze_Main();     ///< Recomputes the slots and the rate.
  void Yuangongguanli_panel_show() { BuildRows(); }

  ui::Widget* Chanpinxinxi_Panel = nullptr;       ///< The picker.
  ui::Widget* Chanpinyingxiao_Ygong_1 = nullptr;  ///< Shown while the slot is taken.
  ui::Widget* Chanpinyingxiao_Ygong_2 = nullptr;
  ui::Widget* Chanpinyingxiao_Ygong_3 = nullptr;
  ui::Image* Chanpinyingxiao_Yuangong_1 = nullptr;  ///< The slot's portrait.
  ui::Image* Chanpinyingxiao_Yuangong_2 = nullptr;
  ui::Image* Chanpinyingxiao_Yuangong_3 = nullptr;
  ui::Text* Chanpinyingxiao_zhuanhuanliang = nullptr;  ///< The conversion rate.
  ui::Text* tigongliuliang = nullptr;                  ///< The bought traffic.
};

/// A row of the marketing picker.
class ChanpinxiaoliangButton : public StaticScript<ChanpinxiaoliangButton> {
 public:
  void Chanpinyingxiao_Click(int Order_Chanpinyingxiao);
  void sm() { Chanpinyingxiaoxinxi::Instance().RestoreToggles(); }
};

/// The server staff: their slots, what they save of the server fee, and their picker.
class WangluofuwuqiXinxi : public StaticScript<WangluofuwuqiXinxi>, public StaffPicker {
 public:
  WangluofuwuqiXinxi();

  void Open_YuangongPanel();                 ///< Opens the picker.
  void Wangluofuwuqi_Queren();               ///< Confirms it.
  void Wangluofuwuqi_YuangongXuanze_Main();  ///< Recomputes the slots, the saving and the fee.
  void Wangluofuwuqi_panel_show() { BuildRows(); }

  ui::Widget* WangluofuwuqiYuangong_Panel = nullptr;  ///< The picker.
  ui::Widget* Wangluofuwuqi_Ygong_1 = nullptr;        ///< Shown while the slot is taken.
  ui::Widget* Wangluofuwuqi_Ygong_2 = nullptr;
  ui::Widget* Wangluofuwuqi_Ygong_3 = nullptr;
  ui::Image* Wangluofuwuqi_Yuangong_1 = nullptr;  ///< The slot's portrait.
  ui::Image* Wangluofuwuqi_Yuangong_2 = nullptr;
  ui::Image* Wangluofuwuqi_Yuangong_3 = nullptr;
  ui::Text* Wangluofuwuqi_Jianshaofeiyong = nullptr;  ///< The saving.
};

/// A row of the server picker.
class WangluofuwuqiButton : public StaticScript<WangluofuwuqiButton> {
 public:
  void New_Wangluofuwuqi_Click(int Order_Wangluofuwuqi);
  void WLFWQ_PANDUAN() { WangluofuwuqiXinxi::Instance().RestoreToggles(); }
};

/// Recomputes what the two staffs yield.
void recount_teams();
void rebuild_team_pickers();

/// Whether a panel that needs staff may open; if not, a toast says why.
bool has_staff_or_say_so(bool staffed);
