#include "scenes/production/run_panel.h"

#include "scenes/kit/kit.h"

using namespace kit;

void build_run_panel(std::string_view title, TimedRun& run, const Action& collect, const Action& collect_threefold) {
  dialog(title, into(run.ShowPanel), {
      picture(into(run.Zhutu), 560, 320).at(kCentre, kStart),
      strong(into(run.Shifoushoushang)).centred(),
      bar(into(run.Jindutiao)),
      heading(into(run.Shouyi)).centred().height(56),
      button_row({
          primary("领取", collect).as(into(run.Queren)),
          advert("三倍领取", collect_threefold).as(into(run.Guanggao)),
      }),
  }, {.closable = false});
}

Node activity_option(const Content& toggle, std::string_view path, std::string_view name,
                     const std::vector<std::string>& lines) {
  Node texts = column({strong(name).font(28)}).gap(0).grow();
  for (const std::string& line : lines) texts.add(caption(line));
  return option(toggle, {row({picture(path, 196, 112), texts})});
}
