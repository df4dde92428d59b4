#pragma once

#include <array>

#include "core/script.h"

/// Research: turns money and time into tech points.
class Kejidian : public StaticScript<Kejidian> {
 public:
  void OpenPanel();
  void Kaishizhixing();    ///< Starts the selected project.
  void GuanggaoZhixing();  ///< Finishes the run at once, after an advert.
  /// Carries on the run that the save record holds.
  void Resume() { StartRoutine(Jindu()); }

  ui::Widget* Kejidian_Panel = nullptr;
  ui::Toggle* Huoqu1 = nullptr;  ///< The three projects.
  ui::Toggle* Huoqu2 = nullptr;
  ui::Toggle* Huoqu3 = nullptr;
  ui::Image* progress_bar = nullptr;
  ui::Button* start_button = nullptr;
  ui::Button* advert_button = nullptr;

 private:
  Routine Jindu();  ///< The run.
  void Finish();
  void Jisuan();  ///< Awards the tech points.
  void UpdataBar();
  void ShowRunning(bool running);

  int runs_started_ = 0;  ///< So that only the routine of the latest run goes on.
};

struct ResearchProject {
  ui::Toggle* Kejidian::*toggle;
  int cost, ticks, tech_points;
};

/// By `DangqianxuanzeKejidian`, from 1.
inline constexpr std::array kResearchProjects{
    ResearchProject{&Kejidian::Huoqu1, 10'000, 1500, 3},
    ResearchProject{&Kejidian::Huoqu2, 50'000, 2500, 20},
    ResearchProject{&Kejidian::Huoqu3, 100'000, 4000, 60},
};

/// The tech points that the project chosen last brings.
int research_yield(const PlayerData& data);
