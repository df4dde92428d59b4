#pragma once

#include "core/script.h"

/// The allocation page's pick of an employee to develop the game.
class XuanzeYuanGong : public StaticScript<XuanzeYuanGong> {
 public:
  void YuangongPanel();  ///< Opens the list of those who have no job.
  /// The player develops the game.
  void ClearPick();

  ui::Widget* YuangongxuanzePanel = nullptr;
  ui::Rows* SlotLista = nullptr;
  ui::Image* Yuangongtupian = nullptr;  ///< The portrait.
  ui::Text* Name = nullptr;
  ui::Text* Jibie = nullptr;      ///< The grade.
  ui::Text* nenglizhi = nullptr;  ///< The ability.
  ui::Text* shuoming1 = nullptr;  ///< What the employee brings.
  ui::Text* shuoming2 = nullptr;
};

/// A row of that list.
class XuanzeyuangongButton : public StaticScript<XuanzeyuangongButton> {
 public:
  void XuanzhongYuangong(int Order);
};
