/*
 * Runs a research project as a timer whose state lives in the save record. The start button stores
 * the choice, the tick goal and a running flag there, then starts Jindu, which counts ticks
 * towards the goal. Reaching the goal, or an advert played during the run, leads to Finish, which
 * clears the run and pays the tech points.
 */
#include "production/research.h"

#include "core/ads.h"
#include "core/registry.h"

namespace {

constexpr double kTickSeconds = 0.01;
constexpr int kTicksAfterAdvert = 1000;

}  // namespace

// Choices count from 1, so 2 gives the second project's 20 points; anything outside 1 to 3 gives
// 0.
int research_yield(const PlayerData& data) {
  const int choice = data.DangqianxuanzeKejidian;
  if (choice < 1 || choice > std::ssize(kResearchProjects)) return 0;
  return engine::at(kResearchProjects, choice - 1).tech_points;
}

void Kejidian::OpenPanel() {
  Kejidian_Panel->show();
  Huoqu1->set_on(true);
  UpdataBar();
  ShowRunning(data->Kejidianyanfa);
}

void Kejidian::Kaishizhixing() {
  click();
  for (int choice = 0; const ResearchProject& project : kResearchProjects) {
    ++choice;
    if (!(this->*project.toggle)->is_on()) continue;
    if (choice == 1) engine::log::info("为啥没反应");
    ShowRunning(true);
    // Has to be set before the routine starts, since Jindu loops only while it is true.
    data->Kejidianyanfa = true;
    data->DangqianxuanzeKejidian = choice;
    data->Kejidianyanfa_Max = project.ticks;
    data->Player_Money -= project.cost;
    registry().Money_Show_Main();
    return StartRoutine(Jindu());
  }
}

Routine Kejidian::Jindu() {
  // Takes a number of its own, so that a routine can tell when a later one has started; otherwise
  // both would add ticks to the same progress.
  const int run = ++runs_started_;
  while (data->Kejidianyanfa) {
    co_await Seconds{kTickSeconds};
    if (run != runs_started_) co_return;  // A run started since has taken over.
    if (data->Kejidianyanfa_num < data->Kejidianyanfa_Max) {
      ++data->Kejidianyanfa_num;
      UpdataBar();
    } else {
      Finish();
    }
  }
}

void Kejidian::GuanggaoZhixing() {
  click();
  Ads::PlayAd([this] {
    if (!data->Kejidianyanfa) return;  // It ended, and paid, while the advert played.
    data->Kejidianyanfa_Max = kTicksAfterAdvert;
    Finish();
  });
}

// Pays by the choice stored at the start, not by the toggles.
void Kejidian::Finish() {
  data->Kejidianyanfa = false;
  ShowRunning(false);
  data->Kejidianyanfa_num = 0;
  UpdataBar();
  Jisuan();
}

void Kejidian::Jisuan() {
  increase(data->Player_JiNengDian, research_yield(*data));
  registry().ShowTechPoints();
}

void Kejidian::UpdataBar() {
  progress_bar->set_fill(to_float(data->Kejidianyanfa_num), data->Kejidianyanfa_Max);
}

void Kejidian::ShowRunning(bool running) {
  start_button->set_interactable(!running);
  advert_button->set_interactable(running);
  for (const ResearchProject& project : kResearchProjects)
    (this->*project.toggle)->set_interactable(!running);
}
