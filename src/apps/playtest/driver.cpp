#include "apps/playtest/driver.h"

#include <cmath>
#include <random>
#include <stdexcept>

#include "core/script.h"
#include "platform/engine/folder_lock.h"
#include "platform/engine/scene.h"
#include "platform/sdl/offscreen.h"
#include "scenes/game.h"

namespace playtest {
namespace {

using Phase = ui::Touch::Phase;

constexpr double kFramesPerSecond = 60;

class TestHost : public engine::Host {
 public:
  explicit TestHost(std::string country) : country_(std::move(country)) {}

  void open_link(const std::string& url) override { links.push_back(url); }
  std::string country() const override { return country_; }

  std::vector<std::string> links;

 private:
  std::string country_;
};

std::optional<engine::DateTime> device_time(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const auto moment = engine::DateTime::from_iso(text);
  if (!moment) throw std::invalid_argument(cat("not a date: ", text));
  return moment;
}

/// Registers a test account unless a login is stored. Nobody needs its password again.
Routine log_in_test_account(online::Cloud& cloud, bool on_shared_server) {
  if (co_await cloud.current_user()) co_return;
  std::random_device chance;
  // Always nine digits: a remainder of 0 gives 100000000 and 899999999 gives 999999999. They come
  // from random_device, so the seeded generator isn't drawn on. On a shared server they keep
  // nicknames from colliding.
  const auto digits = [&] { return std::to_string(chance() % 900'000'000 + 100'000'000); };
  const std::string nickname = on_shared_server ? "测试" + digits() : "测试玩家";
  const std::string password = digits() + digits();
  const online::BirthDate adult{1990, 1, 1};
  co_await cloud.register_user(nickname, password, adult);
}

/// The scroll views around a widget, the innermost first.
std::vector<ui::ScrollView*> scrollers_around(const ui::Widget& widget) {
  std::vector<ui::ScrollView*> views;
  for (auto* view = ui::scroller_of(widget.parent()); view; view = ui::scroller_of(view->parent()))
    views.push_back(view);
  return views;
}

bool is_enabled_control(const ui::Widget& widget) {
  const auto* control = dynamic_cast<const ui::Control*>(&widget);
  return control && control->interactable();
}

}  // namespace

// Members are built in this order and destroyed in reverse: the game is given the host and the
// assets, and the screen the assets, so both must come after what they use.
struct Driver::Device {
  explicit Device(const Options& options)
      : host(options.country), game(host, assets, {options.data_directory, options.server_url, true}) {}

  void wait_for_services() const {
    game.cloud.wait_until_idle();
    game.adverts.wait_until_idle();
  }

  TestHost host;
  sdl::Assets assets;
  Game game;
  std::optional<sdl::Offscreen> screen;
};

// The order matters. Errors are counted first, so those of start-up are included. The lock comes
// before anything that changes state, and the seed, the recording and the clock are set before the
// Device, so that the game is built under them.
Driver::Driver(const Options& options)
    : errors_before_(engine::errors_caught()),
      lock_(std::make_unique<engine::files::FolderLock>(options.data_directory)) {
  if (lock_->state() == engine::files::FolderLock::State::kHeldElsewhere)
    throw std::runtime_error("the game is already open on the data folder " + options.data_directory);
  engine::random::seed(options.seed);
  engine::random::record_draws();
  engine::fix_now(device_time(options.today));
  device_ = std::make_unique<Device>(options);
  if (!options.starts_in_menu) {
    engine::Scheduler login;
    // No scene is open yet, so the login has a scheduler of its own. Each round waits for the
    // services, so that the next finds their answers.
    login.start(log_in_test_account(device_->game.cloud, !options.server_url.empty()));
    while (login.deliver_answers()) device_->wait_for_services();
  }
  device_->game.engine.open_scene(options.starts_in_menu ? kMenuScene : kGameScene);
  device_->wait_for_services();
}

// The fixed time belongs to the engine, not to this object, and would outlast it.
Driver::~Driver() { engine::fix_now(std::nullopt); }

void Driver::frame() {
  // Waiting first makes the answers ready before the frame starts, however fast the threads ran;
  // otherwise the frame in which they arrive would vary between runs.
  device_->wait_for_services();
  device_->game.engine.frame(1 / kFramesPerSecond);
  device_->game.stage.animate(engine::real_delta_time());
}

void Driver::wait(double seconds) {
  // Each call rounds by itself: 0.5 s is 30 frames, 0.01 s is 0.6 and runs one, 0.008 s is 0.48
  // and runs none.
  for (auto frames = to_long(std::round(seconds * kFramesPerSecond)); frames > 0; --frames) frame();
}

std::vector<Shown> Driver::shown() {
  device_->game.stage.settle();
  return list_shown(device_->game.stage);
}

ui::Widget* Driver::find(std::string_view id) {
  // The list dies on return, but the widget pointer taken from it points into the stage.
  const std::vector<Shown> all = shown();
  const Shown* found = named(all, id);
  return found ? found->widget : nullptr;
}

ui::Widget& Driver::widget(std::string_view id) {
  ui::Widget* found = find(id);
  if (!found) throw std::runtime_error(cat(id, " is not shown"));
  return *found;
}

// Leaves the views scrolled, which `reach` relies on and `tappable` undoes. The rectangle is read
// after the scrolling, since that moves the target.
std::optional<ui::Vec2> Driver::exposed_point(ui::Widget& target) {
  for (ui::ScrollView* view : scrollers_around(target)) view->reveal(target);
  // The middle first; the ends are for a card with another button in its middle.
  const ui::Rect area = target.rect();
  // With x = 100 and w = 200 the points tried are at 200, 120 and 280.
  for (const float across : {0.5F, 0.1F, 0.9F}) {
    const ui::Vec2 point{area.x + area.w * across, area.centre().y};
    if (device_->game.stage.hit(point) == &target) return point;
  }
  return std::nullopt;
}

bool Driver::tappable(ui::Widget& target) {
  if (!is_enabled_control(target)) return false;
  std::vector<std::pair<ui::ScrollView*, float>> before;
  // Noted before `exposed_point` scrolls, and put back after, so that asking doesn't move the
  // screen.
  for (ui::ScrollView* view : scrollers_around(target)) before.emplace_back(view, view->position());
  const bool exposed = exposed_point(target).has_value();
  for (const auto& [view, position] : before) view->scroll_to(position);
  return exposed;
}

ui::Vec2 Driver::reach(ui::Widget& target) {
  const std::string_view name = target.ids.empty() ? target.kind() : target.ids.front();
  if (!is_enabled_control(target)) throw std::runtime_error(cat(name, " is disabled, or not a control"));
  const auto point = exposed_point(target);
  if (!point) throw std::runtime_error(cat(name, " is covered"));
  return *point;
}

void Driver::press_and_lift(ui::Vec2 at) {
  for (const Phase phase : {Phase::kBegan, Phase::kEnded})
    device_->game.stage.finger({.phase = phase, .at = at});
}

void Driver::tap(ui::Widget& target) {
  press_and_lift(reach(target));
  frame();
}

void Driver::slide(ui::Widget& target, float value) {
  const auto* slider = dynamic_cast<ui::Slider*>(&target);
  if (!slider) throw std::runtime_error("not a slider");
  // Called for its checks and its scrolling; the point it returns isn't used. `point_of` must come
  // after it, as scrolling moves the slider.
  reach(target);
  press_and_lift(slider->point_of(value));
  frame();
}

void Driver::type(ui::Widget& target, std::string_view text) {
  auto* field = dynamic_cast<ui::InputField*>(&target);
  if (!field) throw std::runtime_error("not an input field");
  // The tap goes to the field first, as a player's would; then the old text is deleted, so typing
  // replaces it and doesn't add to it.
  press_and_lift(reach(target));
  while (!field->text().empty()) field->backspace();
  field->insert(text);
  device_->game.stage.focus(nullptr);
  frame();
}

void Driver::touch(Phase phase, ui::Vec2 at) {
  device_->game.stage.finger({.phase = phase, .at = at});
  frame();
}

void Driver::shot(const std::string& file) {
  auto& screen = device_->screen;
  // Made at the first shot and kept for later ones.
  if (!screen) screen.emplace(device_->assets, to_int(ui::kCanvas.x), to_int(ui::kCanvas.y));
  screen->draw(device_->game.stage);
  screen->save_png(file);
}

std::string Driver::scene() const { return engine::scene().name(); }
int Driver::errors() const { return engine::errors_caught() - errors_before_; }
std::vector<std::string> Driver::missing_pictures() const { return device_->assets.missing_pictures(); }
std::vector<std::string> Driver::opened_links() const { return device_->host.links; }
void Driver::pause(bool paused) { device_->game.engine.pause(paused); }
void Driver::close() { device_->game.engine.close(); }
bool Driver::wants_to_quit() const { return device_->game.engine.wants_to_quit(); }
void Driver::quit() { device_->game.engine.quit(); }

}  // namespace playtest
