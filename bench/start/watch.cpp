// Starts a program on the X display and watches the screen until its first frame shows: until the screen,
// cleared to black, has more than a dozen colours. It lets the program idle for a second and ten more, then
// reports as one line of JSON the milliseconds to that frame, the program's peak memory and its share of a
// processor over the last ten seconds.
//
// Usage: start-watch PROGRAM [ARGUMENT...]

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::size_t kColoursOfAFrame = 12;
constexpr auto kLongestWait = 20s;
constexpr auto kSettling = 1s;
constexpr auto kIdleSpan = 10s;

/// Whether more than `kColoursOfAFrame` colours show, looking at every other pixel.
bool shows_a_frame(Display* display, Window root, int width, int height) {
  const auto destroy = [](XImage* image) { XDestroyImage(image); };  // A macro, which can't be passed.
  const std::unique_ptr<XImage, decltype(destroy)> image(
      XGetImage(display, root, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes,
                ZPixmap),
      destroy);
  std::vector<unsigned long> seen;
  for (int y = 0; y < height; y += 2)
    for (int x = 0; x < width; x += 2)
      if (const unsigned long pixel = XGetPixel(image.get(), x, y) & 0xFFFFFF;
          std::ranges::find(seen, pixel) == seen.end()) {
        seen.push_back(pixel);
        if (seen.size() > kColoursOfAFrame) return true;
      }
  return false;
}

/// A line of /proc/PID/status, in kB.
long status_kilobytes(pid_t program, const std::string& key) {
  std::ifstream status("/proc/" + std::to_string(program) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(key + ":")) return std::stol(line.substr(key.size() + 1));
  return -1;
}

/// The processor time that the program has used, user and system.
double processor_seconds(pid_t program) {
  std::ifstream file("/proc/" + std::to_string(program) + "/stat");
  const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  // From the state to the children's major faults.
  for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
  double user = 0;
  double system = 0;
  fields >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void end(pid_t program) {
  kill(program, SIGTERM);
  for (int step = 0; step < 300; ++step, std::this_thread::sleep_for(10ms))
    if (waitpid(program, nullptr, WNOHANG) == program) return;
  kill(program, SIGKILL);
  waitpid(program, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: start-watch PROGRAM [ARGUMENT...]\n";
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::cerr << "start-watch: no display\n";
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  XWindowAttributes screen{};
  XGetWindowAttributes(display, root, &screen);
  // The server keeps what the last window showed until something draws over it.
  XSetWindowBackground(display, root, BlackPixel(display, DefaultScreen(display)));
  XClearWindow(display, root);
  XSync(display, False);
  if (shows_a_frame(display, root, screen.width, screen.height)) {
    std::cerr << "start-watch: another window is showing\n";
    return 1;
  }

  const Clock::time_point start = Clock::now();
  const pid_t program = fork();
  if (program == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  while (!shows_a_frame(display, root, screen.width, screen.height)) {
    if (waitpid(program, nullptr, WNOHANG) == program || Clock::now() - start > kLongestWait) {
      std::cerr << "start-watch: " << argv[1] << " showed no frame\n";
      end(program);
      return 1;
    }
    std::this_thread::sleep_for(500us);
  }
  const double frame_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

  std::this_thread::sleep_for(kSettling);
  const double used_before = processor_seconds(program);
  std::this_thread::sleep_for(kIdleSpan);
  const double idle_share =
      (processor_seconds(program) - used_before) / std::chrono::duration<double>(kIdleSpan).count();
  const long peak_kilobytes = status_kilobytes(program, "VmHWM");
  end(program);
  std::cout << R"({"first_frame_ms":)" << frame_ms << R"(,"peak_mb":)"
            << static_cast<double>(peak_kilobytes) / 1024 << R"(,"idle_cpu_percent":)" << 100 * idle_share
            << "}\n";
  return 0;
}
