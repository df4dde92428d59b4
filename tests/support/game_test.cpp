/*
 * Drives one running game for a test through a playtest::Driver, which start() builds from the
 * options and stop() lets go. Whatever uses game() needs that driver, so no tap, wait or look may
 * come between stop() and the next start(). Taps by id go straight to the driver, while searches
 * by text and the layout checks go through its list of shown widgets. TearDown checks for errors
 * and missing pictures at the end, look_at checks the screen of the moment.
 */
#include "support/game_test.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "core/save_store.h"
#include "platform/engine/files.h"
#include "platform/online/adverts.h"

void GameTest::TearDown() {
  EXPECT_EQ(engine::errors_caught() - errors_before_, expected_errors) << "errors were caught; see the log";
  // After stop() there is no driver left to ask.
  if (driver_) {
    EXPECT_EQ(driver_->missing_pictures(), std::vector<std::string>());
  }
}

// emplace destroys the running driver before it builds the next, without the quit() that would
// save. Changes to the options take effect only here.
void GameTest::start() { driver_.emplace(options); }

void GameTest::restart() {
  game().quit();
  start();
}

void GameTest::stop() {
  game().quit();
  driver_.reset();
}

void GameTest::restart_with(const std::function<void(PlayerData&)>& change) {
  // The change has to come first: quit() saves the record, and the new run loads it from there.
  change(data());
  restart();
}

std::string GameTest::save_path() const { return SaveFile(SaveFile::folder_in(folder.path()), kSlot).path(); }

void GameTest::tap(std::initializer_list<std::string_view> ids) {
  for (const std::string_view id : ids) tap(id);
}

namespace {

bool reads(const ui::Widget& widget, std::string_view text) {
  const auto* label = dynamic_cast<const ui::Text*>(&widget);
  return label && label->text() == text;
}

}  // namespace

void GameTest::tap_text(std::string_view text) {
  // Climbs from each matching text to the nearest control around it, so a label deep in a button
  // finds the button; a text with no control above it is passed over. A later match replaces an
  // earlier one, which relies on shown() listing what lies on top last.
  ui::Widget* topmost = nullptr;
  for (const playtest::Shown& each : game().shown()) {
    ui::Widget* control = reads(*each.widget, text) ? each.widget : nullptr;
    while (control && !dynamic_cast<ui::Control*>(control)) control = control->parent();
    if (control) topmost = control;
  }
  if (!topmost) throw std::runtime_error(cat("no control says ", text));
  game().tap(*topmost);
}

void GameTest::wait_until(const std::function<bool()>& condition, double most_seconds) {
  // Counts 60 frames to the second, so 5.25 seconds allow 315. The condition is asked before the
  // first frame and once more after the last, and one that holds already costs no frame.
  for (int frames = to_int(most_seconds * 60); !condition(); --frames) {
    if (frames == 0) throw std::runtime_error("waited in vain");
    game().frame();
  }
}

void GameTest::roll_over_day() {
  // Only the hour is set; the game's own clock then makes the roll-over, for which it gets three
  // game hours, or 5.25 seconds.
  data().hour = 24;
  wait_until([] { return data().hour == 1; }, 3 * kGameHour);
}

void GameTest::watch_advert() {
  game().widget("advert");
  wait(online::Adverts::kCountdown + 0.1);
  tap("advert.close");
  game().frame();
}

bool GameTest::tappable(std::string_view id) {
  ui::Widget* widget = game().find(id);
  return widget && game().tappable(*widget);
}

bool GameTest::shows_text(std::string_view text) {
  return std::ranges::any_of(game().shown(),
                             [&](const playtest::Shown& each) { return reads(*each.widget, text); });
}

std::string GameTest::toast_text() {
  return shown("GameObject_Zong.promptText") ? text("GameObject_Zong.promptText") : "";
}

const ui::Widget* dialog_frame(const ui::Widget& dialog) {
  return dialog.rises && !dialog.children().empty() ? dialog.children().front().get() : nullptr;
}

namespace {

/// The parts of a dialog that are drawn to stand out over its frame.
constexpr std::array<std::string_view, 2> kStandingOut{"title", "close"};

bool stands_out(const ui::Widget& widget) {
  return std::ranges::any_of(kStandingOut, [&](std::string_view part) {
    return widget.name == part || std::ranges::find(widget.ids, part) != widget.ids.end();
  });
}

/// Whether it lies inside, give or take a rounding.
bool lies_within(const ui::Rect& inner, const ui::Rect& outer) {
  constexpr float kSlack = 0.5F;
  return inner.x >= outer.x - kSlack && inner.right() <= outer.right() + kSlack &&
         inner.y >= outer.y - kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

/// Notes in the folder that this test saves the picture, and returns the other tests that have saved it since
/// the folder's list was begun. The tests run in processes of their own, side by side: each adds its line in
/// one write, and reads the list after, so that of two at once the later sees the earlier.
std::vector<std::string> others_saving(const std::string& folder, std::string_view picture) {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const std::string saver = cat(test.test_suite_name(), ".", test.name());
  const std::string list = folder + "/saved-by.txt";
  const std::string line = cat(picture, "\t", saver, "\n");
  if (const int file = ::open(list.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644); file >= 0) {
    std::ignore = ::write(file, line.data(), line.size());
    ::close(file);
  }
  // A line counts only when it comes out the same if rebuilt from the picture and what follows its
  // last tab. For the picture "study", a line of "study", tab, "A.B" gives A.B, while
  // "study_late", tab, "A.B" gives nothing. This test's own lines and repeats are left out.
  std::vector<std::string> others;
  std::istringstream lines(engine::files::read(list).value_or(""));
  for (std::string each; std::getline(lines, each);)
    if (const std::string who = each.substr(each.rfind('\t') + 1);
        each == cat(picture, "\t", who) && who != saver && std::ranges::find(others, who) == others.end())
      others.push_back(who);
  return others;
}

/// Every shown widget of a dialog lies inside its frame, but for the parts that stand out. What a scroll
/// view holds lies in its content, which may reach past its ends, but not past its sides.
void expect_inside_frames(std::string_view screen, const std::vector<playtest::Shown>& shown) {
  std::map<const ui::Widget*, std::string> ids;
  for (const playtest::Shown& each : shown) ids[each.widget] = each.id;
  for (const playtest::Shown& each : shown) {
    // The climb below ends at the nearest frame around the widget. A part that stands out ends it
    // earlier with no frame, so neither that part nor what it holds is checked.
    ui::Rect bound = each.widget->rect();
    const ui::Widget* frame = nullptr;
    for (const ui::Widget* inner = each.widget; inner->parent() && !frame; inner = inner->parent()) {
      if (stands_out(*inner)) break;
      const ui::Widget* outer = inner->parent();
      // Keeps the sides but takes the scroll view's top and no height: a row at y 2000 in a view
      // at y 300 is judged at 300, so its own height and place in the content don't matter.
      if (dynamic_cast<const ui::ScrollView*>(outer)) bound = {bound.x, outer->rect().y, bound.w, 0};
      if (inner == dialog_frame(*outer)) frame = inner;
    }
    if (frame && frame != each.widget && !lies_within(bound, frame->rect()))
      ADD_FAILURE() << screen << ": " << each.id << " lies outside the frame of " << ids[frame->parent()];
  }
}

}  // namespace

// Needs a dialog that has a frame, as the result of dialog_frame is dereferenced. Only the frame's
// direct children are searched for the cross; without one, its Rect stays as built by default.
std::map<std::string, ui::Rect> GameTest::frame_and_cross(std::string_view dialog) {
  const ui::Widget& frame = *dialog_frame(game().widget(dialog));
  ui::Rect cross;
  for (const auto& part : frame.children())
    if (std::ranges::find(part->ids, "close") != part->ids.end()) cross = part->rect();
  return {{"frame", frame.rect()}, {"close", cross}};
}

std::map<std::string, ui::Rect> GameTest::controls_in(std::string_view dialog) {
  std::map<std::string, ui::Rect> rects;
  const ui::Widget* whole = &game().widget(dialog);
  for (const playtest::Shown& each : game().shown()) {
    bool inside = false;
    for (const ui::Widget* outer = each.widget; outer && !inside; outer = outer->parent())
      inside = outer == whole;
    if (inside && dynamic_cast<ui::Control*>(each.widget)) rects[each.id] = each.widget->rect();
  }
  return rects;
}

void GameTest::look_at(std::string_view name) {
  const std::string_view screen = name.empty() ? "the screen" : name;
  const std::vector<playtest::Shown> shown = game().shown();
  for (const playtest::Shown& each : shown)
    if (const auto* label = dynamic_cast<ui::Text*>(each.widget); label && label->clipped())
      ADD_FAILURE() << screen << ": " << each.id << " is cut off: " << label->text();
  expect_inside_frames(screen, shown);
  const char* shots = std::getenv("STUDIO_SHOTS");
  if (!shots || name.empty()) return;
  // The note is written before the picture, and a clash is recorded without stopping, so the shot
  // is still taken.
  for (const std::string& other : others_saving(shots, name))
    ADD_FAILURE() << name << ".png is the picture of " << other << " too";
  game().shot(cat(shots, "/", name, ".png"));
}
