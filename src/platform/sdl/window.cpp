#include "platform/sdl/window.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/format.h"
#include "platform/engine/log.h"
#include "platform/engine/utf8.h"
#include "platform/sdl/input.h"
#include "platform/sdl/speaker.h"

namespace sdl {
namespace {

using Clock = std::chrono::steady_clock;
using WindowHandle = Owned<SDL_Window, SDL_DestroyWindow>;

constexpr int kIconSize = 128;
constexpr int kFramesInBackground = 10;

/// SDL's video and events. SDL turns SIGINT and SIGTERM into its quit event.
struct Video {
  Video() {
    // Closing the window is the player's, and the game may ask first; the quit event is the system's.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // A long composition then comes whole, where it would come in pieces of 31 bytes.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // By default SDL shows the software renderer's frames through an OpenGL texture, and so loads a whole
    // OpenGL driver, slow to start and large, only to copy them. The window's own surface shows them as they
    // are.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no display was found");
    // Left to itself, SDL falls back to a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      SDL_Quit();
      throw std::runtime_error("no display was found");
    }
  }
  ~Video() { SDL_Quit(); }
};

WindowHandle open_window(const std::string& title) {
  constexpr float kShareOfDisplay = 0.9F;
  SDL_Rect display{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &display);
  const float fits =
      std::min(static_cast<float>(display.w) / ui::kCanvas.x, static_cast<float>(display.h) / ui::kCanvas.y);
  const ui::Vec2 size = ui::kCanvas * std::min(1.F, kShareOfDisplay * fits);
  WindowHandle window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(size.x), static_cast<int>(size.y),
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) fail("cannot open a window");
  SDL_SetWindowMinimumSize(window.get(), 180, 320);
  return window;
}

bool is_letter_down(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym >= SDLK_a &&
         event.key.keysym.sym <= SDLK_z;
}

}  // namespace

class Window::Device : public engine::Host {
 public:
  Device(const std::string& title, Assets& assets)
      : window_(open_window(title)),
        renderer_(SDL_CreateRenderer(window_.get(), -1, 0)),
        canvas_(renderer_.get(), assets),
        assets_(assets) {
    if (!renderer_) fail("cannot draw in the window");
    assets.fonts();  // They have loaded meanwhile; this throws if there are none.
  }

  void play_sound(std::string_view path) override { speaker_.play_sound(path); }
  void play_music(std::string_view path) override { speaker_.play_music(path); }
  void stop_music() override { speaker_.stop_music(); }
  void set_music_volume(float volume) override { speaker_.set_music_volume(volume); }
  void set_frame_rate(int frames_per_second) override { frame_rate_ = std::max(1, frames_per_second); }

  void open_link(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) != 0)
      engine::log::error(engine::cat("cannot open the link: ", SDL_GetError()));
  }

  std::string country() const override {
    const Owned<SDL_Locale, SDL_free> locale(SDL_GetPreferredLocales());
    return locale && locale->language && locale->country ? locale->country : "";
  }

  void run(engine::Engine& engine, ui::Stage& stage) {
    Input input(window_.get(), renderer_.get(), canvas_, stage);
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (!closed_ && !engine.wants_to_quit()) {
      if (!in_background_ && (stage.needs_render() || exposed_)) {
        present(stage);
      } else if (!in_background_) {
        canvas_.get_ready(stage);
      }
      due = std::max(Clock::now(), due + Clock::duration(std::chrono::seconds(1)) /
                                             (in_background_ ? kFramesInBackground : frame_rate_));
      std::this_thread::sleep_until(due);

      for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        follow_life_cycle(event, engine);
        input.handle(event);
        if (is_letter_down(event) && !stage.focused())
          engine.press_key(static_cast<char>(event.key.keysym.sym));
      }
      const Clock::time_point now = Clock::now();
      const double seconds = std::chrono::duration<double>(now - std::exchange(previous, now)).count();
      // In the background the world stands still, while answers still arrive.
      engine.frame(in_background_ ? 0 : seconds);
      stage.animate(static_cast<float>(seconds));
      input.follow_focus();
    }
    SDL_HideWindow(window_.get());
    engine.quit();
  }

 private:
  void present(ui::Stage& stage) {
    exposed_ = false;
    canvas_.draw(stage);
    SDL_RenderPresent(renderer_.get());
    // The icon is drawn once the first frame is shown, since it is not part of it.
    if (!std::exchange(has_icon_, true))
      if (const Surface icon{assets_.rasterise("Icon/app", kIconSize, kIconSize)})
        SDL_SetWindowIcon(window_.get(), icon.get());
  }

  void follow_life_cycle(const SDL_Event& event, engine::Engine& engine) {
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING: closed_ = true; break;
      case SDL_APP_WILLENTERBACKGROUND: set_background(true, engine); break;
      case SDL_APP_DIDENTERFOREGROUND: set_background(false, engine); break;
      case SDL_APP_LOWMEMORY:
      case SDL_RENDER_DEVICE_RESET:
      case SDL_RENDER_TARGETS_RESET:
        canvas_.forget_textures();
        exposed_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) engine.close();
        set_background((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0, engine);
        exposed_ = true;
        break;
      default: break;
    }
  }

  void set_background(bool in_background, engine::Engine& engine) {
    if (std::exchange(in_background_, in_background) == in_background) return;
    exposed_ = true;
    speaker_.set_paused(in_background);
    engine.pause(in_background);
  }

  Video video_;
  WindowHandle window_;
  Renderer renderer_;
  Canvas canvas_;
  Assets& assets_;
  Speaker speaker_;
  int frame_rate_ = 60;
  bool exposed_ = true;
  bool has_icon_ = false;
  bool in_background_ = false;
  bool closed_ = false;
};

Window::Window(const std::string& title, Assets& assets) : device_(std::make_unique<Device>(title, assets)) {}

Window::~Window() = default;

engine::Host& Window::host() { return *device_; }

void Window::run(engine::Engine& engine, ui::Stage& stage) { device_->run(engine, stage); }

int end_start(std::string_view why) {
  engine::log::error(why);
  // The display that draws nothing would show the message nowhere, and wait for a click that never comes.
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  if (!driver || std::string_view(driver) != "dummy")
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "一间工作室", message_text(why).c_str(), nullptr);
  return 1;
}

namespace {

bool is_wide(char32_t character) { return character >= U'\u2E80'; }

int columns_of(char32_t character) { return is_wide(character) ? 2 : 1; }

/// Chinese punctuation that ends a phrase, which never begins a line.
bool closes(char32_t character) {
  return std::u32string_view(U"，。、；：！？）」』》”…").find(character) != std::u32string_view::npos;
}

/// Chinese punctuation that begins one, which never ends a line.
bool opens(char32_t character) {
  return std::u32string_view(U"（「『《“").find(character) != std::u32string_view::npos;
}

/// One line of the text broken into lines of at most `kMessageColumns`: at the last space or after the last
/// slash that leaves it short enough, else after a Chinese comma or full stop late in the line, else after
/// any Chinese character but an opening bracket, and else wherever it must, as in a long folder name. Closing
/// punctuation stays with what it closes.
std::vector<std::u32string> wrapped(std::u32string_view rest) {
  std::vector<std::u32string> lines;
  for (;;) {
    std::size_t fits = 0;
    for (int columns = 0; fits < rest.size() && columns + columns_of(rest[fits]) <= kMessageColumns; ++fits)
      columns += columns_of(rest[fits]);
    if (fits == rest.size()) break;
    // Where the line may end, at or before `fits`: the last place that `may_end` allows; none is 0.
    const auto last = [&](auto may_end) {
      std::size_t at = fits;
      while (at > 0 && !may_end(at)) --at;
      return at;
    };
    const auto inside_a_phrase = [&](std::size_t at) { return !closes(rest[at]) && !opens(rest[at - 1]); };
    std::size_t end = last([&](std::size_t at) { return rest[at] == U' ' || rest[at - 1] == U'/'; });
    if (end == 0)
      end =
          last([&](std::size_t at) { return at > fits / 2 && closes(rest[at - 1]) && inside_a_phrase(at); });
    if (end == 0) end = last([&](std::size_t at) { return is_wide(rest[at - 1]) && inside_a_phrase(at); });
    if (end == 0) end = fits;
    lines.emplace_back(rest.substr(0, end));
    rest.remove_prefix(rest[end] == U' ' ? end + 1 : end);
  }
  lines.emplace_back(rest);
  return lines;
}

}  // namespace

std::string message_text(std::string_view text) {
  std::vector<std::u32string> lines;
  const std::u32string whole = engine::utf8::decode(text);
  for (std::size_t start = 0, end = 0; start <= whole.size(); start = end + 1) {
    end = std::min(whole.find(U'\n', start), whole.size());
    for (std::u32string& line : wrapped(std::u32string_view(whole).substr(start, end - start)))
      lines.push_back(std::move(line));
  }
  // The window spaces its lines by the height of the font, which Chinese characters fill to the last pixel,
  // or beyond in some fonts: two lines of them would touch or overlap.
  const auto has_wide = [](const std::u32string& line) { return std::ranges::any_of(line, is_wide); };
  std::u32string shown;
  for (std::size_t at = 0; at < lines.size(); ++at) {
    if (at > 0) shown += U'\n';
    if (at > 0 && has_wide(lines[at - 1]) && has_wide(lines[at])) shown += U'\n';
    shown += lines[at];
  }
  return engine::utf8::encode(shown);
}

std::string default_data_directory() {
  const Owned<char, SDL_free> folder(SDL_GetPrefPath("", "one-room-studio"));
  if (!folder) fail("there is no folder for the game's data");
  std::string path = folder.get();
  path.pop_back();
  return path;
}

}  // namespace sdl
