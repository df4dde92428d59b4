#include "production/research.h"
#include "scenes/kit/kit.h"
#include "scenes/production/workshop_screens.h"

namespace {

using namespace kit;

constexpr int kTicksPerSecond = 60;  ///< A run makes one tick a frame.

Node project_option(const Content& toggle, std::string_view name, const ResearchProject& project) {
  return option(toggle, {row({
      icon("tech", 64),
      column({
          strong(name).font(28),
          caption(cat("花费", grouped(project.cost), "金钱 · 约", project.ticks / kTicksPerSecond, "秒")),
      }).gap(0).grow(),
      column({heading(cat("+", project.tech_points)), caption("科技点")}).gap(0).centred(),
  })});
}

std::string progress_line() {
  return record().Kejidianyanfa ? cat("研究中，完成后获得", research_yield(record()), "科技点") : "选择一项研究";
}

}  // namespace

void build_research_screen() {
  auto& research = Kejidian::Instance();
  dialog("科技研究", into(research.Kejidian_Panel), {
      purse_row(),
      column({
          project_option(into(research.Huoqu1), "初级研究", kResearchProjects[0]),
          project_option(into(research.Huoqu2), "中级研究", kResearchProjects[1]),
          project_option(into(research.Huoqu3), "高级研究", kResearchProjects[2]),
      }).one_of(),
      card({strong(live(progress_line)).centred(), bar(into(research.progress_bar), kBlue)}),
      note("科技点用于学习引擎、解锁主题和分配能力点。金钱不够也会扣费，余额会变成负数。"),
      button_row({
          primary("开始研究", ON(research, Kaishizhixing)).as(into(research.start_button)),
          advert("立即完成", ON(research, GuanggaoZhixing)).as(into(research.advert_button)),
      }),
  });
}
