/*
 * Turns a line of text into a call on the Driver, and the outcome into a line of JSON. `answer`
 * hands the line to `carry_out`, which looks its first word up in a table and gives the handler
 * the Driver, the words still unread and a reply that already says ok. Handlers take their
 * arguments from the left, so the order of those calls is the command's syntax. A failure reaches
 * `carry_out` as an exception, and an error is answered in place of the reply.
 */
#include "apps/playtest/commands.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

#include "core/save_text.h"
#include "core/script.h"
#include "platform/engine/utf8.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

/// The words of a command line, taken from the left.
class Words {
 public:
  // A line of nothing but line ends finds npos, and npos + 1 wraps to 0, which leaves no words.
  explicit Words(std::string_view line) : rest_(line.substr(0, line.find_last_not_of("\r\n") + 1)) {
    skip_blanks();
  }

  bool empty() const { return rest_.empty(); }
  // Keeps the blanks inside, so typed text and file names may hold spaces. It may be empty, where
  // word() throws.
  std::string_view rest() { return std::exchange(rest_, {}); }

  std::string_view word() {
    if (empty()) throw std::invalid_argument("the line is too short");
    const std::string_view taken = rest_.substr(0, rest_.find(' '));
    rest_.remove_prefix(taken.size());
    skip_blanks();
    return taken;
  }

  template <class Number>
  Number number() {
    const std::string_view text = word();
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole word must be used up: "12x" stops at the x, and "1.5" read as an int at the point.
    // from_chars takes "inf" and "nan" for floating-point numbers, so isfinite turns those down.
    if (error != std::errc() || end != text.end() || !std::isfinite(value))
      throw std::invalid_argument(cat("not a number: ", text));
    return value;
  }

 private:
  // Where only blanks are left the find gives npos, which min cuts to the length, so all of them
  // go.
  void skip_blanks() { rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(' '))); }

  std::string_view rest_;
};

Json describe(Driver& driver, const Shown& shown) {
  ui::Widget* widget = shown.widget;
  const ui::Rect area = widget->rect();
  Json entry{
      {"id", shown.id},
      {"kind", widget->kind()},
      {"rect", {round_to_int(area.x), round_to_int(area.y), round_to_int(area.w), round_to_int(area.h)}},
      {"tappable", driver.tappable(*widget)}};
  if (const auto* text = dynamic_cast<ui::Text*>(widget)) {
    const ui::Color colour = text->colour();
    entry.update({{"text", text->text()},
                  {"colour", {colour.r, colour.g, colour.b, colour.a}},
                  {"clipped", text->clipped()}});
  }
  if (const auto* image = dynamic_cast<ui::Image*>(widget))
    entry.update({{"picture", image->picture()}, {"fill", image->fill()}});
  if (const auto* toggle = dynamic_cast<ui::Toggle*>(widget)) entry["on"] = toggle->is_on();
  if (const auto* slider = dynamic_cast<ui::Slider*>(widget))
    entry.update({{"value", slider->value()}, {"min", slider->min()}, {"max", slider->max()}});
  if (const auto* field = dynamic_cast<ui::InputField*>(widget))
    entry["text"] = engine::utf8::encode(field->shown_text());
  return entry;
}

void wait(Driver& driver, Words& words, Json& /*reply*/) {
  const auto seconds = words.number<double>();
  // Driver::wait would run no frame for a negative time and say nothing.
  if (seconds < 0) throw std::invalid_argument("time can't run backward");
  driver.wait(seconds);
}

void widgets(Driver& driver, Words& /*words*/, Json& reply) {
  Json& list = reply["widgets"] = Json::array();
  for (const Shown& shown : driver.shown()) list.push_back(describe(driver, shown));
}

void tap(Driver& driver, Words& words, Json& /*reply*/) { driver.tap(words.word()); }

void slide(Driver& driver, Words& words, Json& /*reply*/) {
  const std::string_view id = words.word();
  driver.slide(id, words.number<float>());
}

void type(Driver& driver, Words& words, Json& /*reply*/) {
  const std::string_view id = words.word();
  driver.type(id, words.rest());
}

void touch(Driver& driver, Words& words, Json& /*reply*/) {
  using Phase = ui::Touch::Phase;
  static const std::map<std::string_view, Phase> kPhases{
      {"down", Phase::kBegan}, {"move", Phase::kMoved}, {"up", Phase::kEnded}};
  const auto phase = kPhases.find(words.word());
  if (phase == kPhases.end()) throw std::invalid_argument("a finger goes down, moves or goes up");
  // Braces evaluate from left to right, so x is read before y; arguments in parentheses have no
  // such order.
  driver.touch(phase->second, ui::Vec2{words.number<float>(), words.number<float>()});
}

void data(Driver& /*driver*/, Words& /*words*/, Json& reply) {
  // Parsed again so that it nests in the reply as JSON, not as one quoted string.
  reply["data"] = Json::parse(to_save_text(record()));
}

void roll(Driver& /*driver*/, Words& words, Json& /*reply*/) {
  // Read outside the loop, so that a bare `roll` fails. The script is set only after every number
  // is read, so a bad one changes nothing.
  std::vector<int> values{words.number<int>()};
  while (!words.empty()) values.push_back(words.number<int>());
  engine::random::script(values);
}

void draws(Driver& /*driver*/, Words& /*words*/, Json& reply) {
  Json& list = reply["draws"] = Json::array();
  for (const auto& draw : engine::random::take_draws()) list.push_back({draw.low, draw.high, draw.value});
}

void status(Driver& driver, Words& /*words*/, Json& reply) {
  reply.update({{"scene", driver.scene()},
                {"time_scale", engine::time_scale()},
                {"errors", driver.errors()},
                {"missing_pictures", driver.missing_pictures()}});
}

void shot(Driver& driver, Words& words, Json& /*reply*/) { driver.shot(std::string(words.rest())); }

void close(Driver& driver, Words& /*words*/, Json& reply) {
  driver.close();
  reply["closing"] = driver.wants_to_quit();
}

Json carry_out(Driver& driver, std::string_view line) {
  static const std::map<std::string_view, void (*)(Driver&, Words&, Json&)> kCommands{
      {"wait", wait},   {"widgets", widgets}, {"tap", tap},   {"slide", slide},
      {"type", type},   {"touch", touch},     {"data", data}, {"roll", roll},
      {"draws", draws}, {"status", status},   {"shot", shot}, {"close", close}};
  try {
    Words words(line);
    const std::string_view name = words.word();
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw std::invalid_argument(cat("unknown command: ", name));
    Json reply{{"ok", true}};
    command->second(driver, words, reply);
    return reply;
  } catch (const std::exception& error) {
    // What the handler did to the game before it threw stays done; only its reply is dropped.
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace

std::string answer(Driver& driver, std::string_view line) {
  // This runs outside the try in `carry_out`. By default dump throws on text that isn't valid
  // UTF-8; with `replace` it writes U+FFFD there instead. An indent of -1 keeps the answer on one
  // line.
  return carry_out(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace playtest
