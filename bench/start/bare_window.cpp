// The floor beneath the game's first frame: a bare SDL window of the game's size, whose renderer fills the
// canvas and presents it, with nothing of the game loaded. It opens the window and its renderer as the game's
// does.
//
// Usage: start-floor (it runs until it is closed)

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace {

constexpr int kCanvasWidth = 720;
constexpr int kCanvasHeight = 1280;
constexpr int kBands = 16;  // More colours than the watcher counts as a frame.

}  // namespace

int main(int /*argc*/, char** /*argv*/) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Rect display{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &display);
  const float scale = std::min(1.F, 0.9F * std::min(static_cast<float>(display.w) / kCanvasWidth,
                                                    static_cast<float>(display.h) / kCanvasHeight));
  SDL_Window* window = SDL_CreateWindow(
      "floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(kCanvasWidth * scale),
      static_cast<int>(kCanvasHeight * scale), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return 1;

  for (bool drawn = false;; SDL_Delay(16)) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
      if (event.type == SDL_QUIT) return 0;
    if (std::exchange(drawn, true)) continue;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    for (int band = 0; band < kBands; ++band) {
      const auto shade = static_cast<Uint8>(band * 255 / (kBands - 1));
      SDL_SetRenderDrawColor(renderer, shade, 255 - shade, 128, 255);
      const SDL_Rect area{0, band * height / kBands, width,
                          (band + 1) * height / kBands - band * height / kBands};
      SDL_RenderFillRect(renderer, &area);
    }
    SDL_RenderPresent(renderer);
  }
}
