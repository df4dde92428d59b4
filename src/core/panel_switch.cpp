/*
 * Button handlers that show or hide panels, some with the click sound, and set the time scale to 0
 * or 1. A PanelRef keeps the address of a field and reads it at the moment of use, so it follows a
 * panel that is made or replaced later.
 */
#include "core/panel_switch.h"

#include <stdexcept>

#include "core/hooks.h"
#include "core/registry.h"

namespace {

void switch_panel(const PanelRef& panel, bool visible) {
  // Comes before the panel is looked up, so the click sounds even when the lookup throws.
  click();
  panel->set_visible(visible);
}

}  // namespace

ui::Widget* PanelRef::operator->() const {
  // The first test catches a reference that was never bound, the second a bound field that is
  // still null.
  if (!field_ || !*field_) throw std::logic_error("this button has no panel to switch");
  return *field_;
}

void OpenClose::Open_Canvas_Panel() { switch_panel(CanvasPanel, true); }
void OpenClose::Close_Canvas_Panel() { switch_panel(CanvasPanel, false); }
void OpenClose::Open_One_Chuangkou() { switch_panel(OpenOneChuangkou, true); }
void OpenClose::Open_GuanBiPanel() { switch_panel(Need_Open_yincangPanel, true); }
void OpenClose::Close_Panel() { Need_Close_Panel->set_scale(0); }
void OpenClose::Timezhanting() { engine::set_time_scale(0); }

void OpenClose::kazhubudong() {
  click();
  engine::set_time_scale(1);
}

void OpenClose::Close_One_Chuangkou() {
  CloseOneChuangkou->hide();
  kazhubudong();
}

void OpenClose::Close_GuanBiPanel() {
  Need_Open_yincangPanel->hide();
  kazhubudong();
}

void OpenClose::OC_Two_Chuangkou() {
  OpenTwoChuangkou->show();
  switch_panel(CloseTwoChuangkou, false);
}

void OpenClose::CO_Two_Chuangkou() {
  OpenTwoChuangkou->hide();
  switch_panel(CloseTwoChuangkou, true);
}

void OpenClose::Renliziyuan_Button() {
  Open_One_Chuangkou();
  hooks().staff_screen_opened();
  // Cleared after the hook, so the screen is left with nobody chosen, whatever the hook selected.
  data->yuangongguanli_dangqianxuanze_Num = kNone;
}

void OpenCloseJiacheng::JiachengmianbanMain() {
  data->JiachengPanel_YesNo = !data->JiachengPanel_YesNo;
  if (data->JiachengPanel_YesNo) engine::log::info("运行了么");
  ShowState();
}

void OpenCloseJiacheng::ShowState() {
  JiachengMianban->set_visible(data->JiachengPanel_YesNo);
  JiachengButton->set_picture(data->JiachengPanel_YesNo ? "Sucai6/收起按钮" : "Sucai6/弹出按钮");
}
