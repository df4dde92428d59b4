#pragma once

#include "core/script.h"

/// The evaluation page, which fixes the finished game's quality, and the experience that a settled game
/// earns.
class GamePingFen : public StaticScript<GamePingFen> {
 public:
  void GamePingFenJiSuan();  ///< Computes the quality and fills the page.
  void Xiayiye();            ///< On to the release page.

  void jingyansuanfa();                            ///< The experience that the review score is worth.
  void jingyantiaozengjia_hanshu() { Award(2); }   ///< The award for a new combination.
  void jingyantiaozengjia_hanshu2() { Award(1); }  ///< The ordinary award.

  void UpdataBar(float curAmount, int MaxAmount) { Zuopinzuowanjingyantiao->set_fill(curAmount, MaxAmount); }
  void UpdataBar_Gongsi(float curAmount, int MaxAmount) {
    for (ui::Image* bar : {Gongsi_Zuopinzuowanjingyantiao, company_bar}) bar->set_fill(curAmount, MaxAmount);
  }

  ui::Text* name_text = nullptr;
  ui::Text* genre_text = nullptr;
  ui::Text* theme_text = nullptr;
  ui::Text* quality_text = nullptr;
  ui::Widget* Xinzuhe = nullptr;     ///< The badge of a theme that is new in its genre.
  ui::Text* player_level = nullptr;  ///< The levels, on the evaluation page.
  ui::Text* company_level = nullptr;
  ui::Image* company_bar = nullptr;

  // The experience, on the settlement.
  ui::Widget* jingyan = nullptr;  ///< The mark of a doubled award.
  ui::Text* Playerdengji = nullptr;
  ui::Text* dangqianjingyan = nullptr;  ///< The developer's experience, and what the next level needs.
  ui::Text* zuidajingyan = nullptr;
  ui::Image* Zuopinzuowanjingyantiao = nullptr;
  ui::Widget* Gongsijingyan_Panel = nullptr;
  ui::Widget* No_Gongsi_Panel = nullptr;
  ui::Text* Gongsi_Dengji = nullptr;
  ui::Text* Gongsi_Dagnqianjingyan = nullptr;
  ui::Image* Gongsi_Zuopinzuowanjingyantiao = nullptr;

 private:
  void ShowLevels();
  void Award(int times);
  void AwardDeveloper(int experience, bool logged);
  void AwardCompany(int experience);
};
