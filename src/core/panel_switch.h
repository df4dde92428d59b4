#pragma once

#include "core/script.h"

/// Refers to the field that holds a panel, so that a button can be made before the panel it opens.
class PanelRef {
 public:
  PanelRef() = default;
  PanelRef(ui::Widget*& field) : field_(&field) {}

  /// Throws when there is no panel, which ends only the handler.
  ui::Widget* operator->() const;

 private:
  ui::Widget** field_ = nullptr;
};

/// Opens and closes panels, and pauses and resumes the world. A button has its own copy, with the
/// references that its handlers need. Any resume ends every pause.
class OpenClose : public StaticScript<OpenClose> {
 public:
  void Open_Canvas_Panel();
  void Close_Canvas_Panel();
  void Open_One_Chuangkou();
  void Close_One_Chuangkou();  ///< Also resumes.
  void OC_Two_Chuangkou();     ///< Opens one panel and closes another.
  void CO_Two_Chuangkou();     ///< And back.
  void Close_Panel();          ///< Hides a panel by scaling it to nothing.
  void Open_GuanBiPanel();
  void Close_GuanBiPanel();   ///< Also resumes.
  void Timezhanting();        ///< Pauses.
  void kazhubudong();         ///< Resumes.
  void Renliziyuan_Button();  ///< Opens the staff screen.

  // The steps of the new-game wizard, in wizard_steps.cpp.
  void KaifaGame();                 ///< The develop button.
  void GmaeYinqingXuanze_Button();  ///< Opens the engine list.
  void OpenNenglifenpei();          ///< Brings the allocation page back.
  void OpenYincangPanel();          ///< Turns the allocation page to the employee pick.

  PanelRef Game_Panel;
  PanelRef GameYanfaYinqing_Panel;
  PanelRef Open_YincangPanel;
  PanelRef Xuanzeyuangong;
  PanelRef shejizhongdian;
  PanelRef yinqingsheji;

  PanelRef CanvasPanel;
  PanelRef OpenOneChuangkou;
  PanelRef CloseOneChuangkou;

  // The steps of the release road, in release_steps.cpp.
  void Open_XuanzefaxingshangPanel();  ///< Brings the release page back, until the game is on sale.
  void OpenxuanzefaxingPanel();        ///< Returns to the release options, and resumes.

  PanelRef Open_Xuanzefaxingshang;

  PanelRef OpenTwoChuangkou;
  PanelRef CloseTwoChuangkou;
  PanelRef Need_Close_Panel;
  PanelRef Need_Open_yincangPanel;
};

/// Shows and hides one window, without a sound.
class CloseGuanbi : public Script {
 public:
  void Open_chuangkou() { CHUANGKOU->show(); }
  void Close_Chuangkou() { CHUANGKOU->hide(); }

  PanelRef CHUANGKOU;
};

/// Folds the bonus panel in and out; the save remembers which.
class OpenCloseJiacheng : public Script {
 public:
  void OnStart() override { ShowState(); }
  void JiachengmianbanMain();

  ui::Widget* JiachengMianban = nullptr;
  ui::Image* JiachengButton = nullptr;

 private:
  void ShowState();
};
