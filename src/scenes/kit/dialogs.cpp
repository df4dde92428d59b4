#include "scenes/kit/dialogs.h"

#include <map>

#include "core/click_scale.h"
#include "platform/engine/scene.h"
#include "platform/ui/stage.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/pieces.h"

namespace kit {
namespace {

constexpr ui::Color kDim{24, 14, 8, 150};
constexpr float kTitleRise = 36;  ///< How far the title stands out above its dialog.
constexpr int kLayerCount = static_cast<int>(Layer::kServices) + 1;

/// The scene's hold on the stage.
class Layers : public StaticScript<Layers> {
 public:
  Layers() {
    for (int layer = 0; layer < kLayerCount; ++layer) stage_.add(stack({}).widget());
  }
  ~Layers() override { stage_.clear(); }

  ui::Widget& operator[](Layer layer) { return *engine::at(stage_.children(), static_cast<int>(layer)); }

  std::map<std::string, ui::Widget*, std::less<>> panels;

 private:
  ui::Stage& stage_ = ui::Stage::current();
};

/// A handler's id, told apart by the field that holds its panel.
Action naming_panel(const Action& handler, ui::Widget*& target) {
  // The panel may not have been built yet, so only a named place can lend its name.
  for (const auto& [name, place] : Layers::Instance().panels)
    if (&place == &target) return handler.suffixed(name);
  return handler;
}

Node title_plate(const Content& title) {
  return heading(title)
      .as(named("title"))
      .font(34)
      .colour(ui::kWhite)
      .centred()
      .pad(36, 0)
      .min_width(320)
      .height(78)
      .look(outlined(kWood, 22))
      .floating(kCentre, kStart, {0, -kTitleRise});
}

Node cross(Action close) {
  close.ids.emplace_back("close");
  return tap_area({icon("close", 40)}, close)
      .size(68, 68)
      .look(outlined(kRed, 34))
      .floating(kEnd, kStart, {6, -20});
}

}  // namespace

void set_up_layers() { engine::scene().add<Layers>(); }

void add_to(Layer layer, const Node& node) { Layers::Instance()[layer].add(node.widget()); }

bool is_in_use(Layer layer) {
  return std::ranges::any_of(Layers::Instance()[layer].children(), &ui::Widget::shown);
}

ui::Widget*& panel(std::string_view name) { return Layers::Instance().panels[std::string(name)]; }

Content into_panel(std::string_view name) { return field_content(panel(name), name); }

Node dialog(const Content& title, const Content& held, const Nodes& body, const DialogStyle& style) {
  Node sheet = column(body).gap(16).pad({28, 62, 28, 30}).look({kPaper, kInk, 5, 32}).add(title_plate(title));
  Node whole = stack({sheet.at(kStretch, style.tall ? kStretch : kCentre)})
                   .pad({22, kToastBandBottom + kTitleRise, 22, 36})
                   .fill(kDim);
  whole.blocking().hidden().as(held).widget()->rises = true;
  if (style.closable) {
    ui::Widget*& place = panel(held.ids.at(0));
    place = whole.widget().get();
    // Under another dialog the cross would stand out above it, where no finger can reach it.
    sheet.add(cross(style.on_close ? *style.on_close : closes(place)).shown_if([&shown = *whole.widget()] {
      return ui::Stage::current().topmost_dialog() == &shown;
    }));
  }
  add_to(style.layer, whole);
  return whole;
}

Node alert(const Content& title, const Content& held, const Nodes& body) {
  return dialog(title, held, body, {.layer = Layer::kAlerts, .closable = false});
}

Node home_card(const Content& held, const Nodes& body) {
  Node node = column(body).gap(8).pad(24, 16).look(outlined(kPaper, 26)).blocking().hidden().as(held);
  PanelRef(panel("home_cards"))->add(node.widget());
  return node;
}

OpenClose& panel_switch() { return engine::scene().add<OpenClose>(); }

Action opens(ui::Widget*& target) {
  OpenClose& copy = panel_switch();
  copy.CanvasPanel = target;
  return naming_panel(ON(copy, Open_Canvas_Panel), target);
}

Action closes(ui::Widget*& target) {
  OpenClose& copy = panel_switch();
  copy.CanvasPanel = target;
  return naming_panel(ON(copy, Close_Canvas_Panel), target);
}

Action swaps(ui::Widget*& opened, ui::Widget*& closed) {
  OpenClose& copy = panel_switch();
  copy.OpenTwoChuangkou = opened;
  copy.CloseTwoChuangkou = closed;
  return naming_panel(ON(copy, OC_Two_Chuangkou), opened);
}

Node bouncing(Node button) {
  auto& bounce = engine::scene().add<ClickScale>();
  bounce.cure = [](float progress) { return progress * (2 - progress); };
  bounce.from = 0.92F;
  bounce.animationTime = 0.15F;
  bounce.Attach(button.widget()->as<ui::Button>());
  return button;
}

}  // namespace kit
