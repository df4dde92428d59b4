#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/kept_pictures.h"
#include "platform/ui/painter.h"

struct SDL_Surface;

namespace sdl {

class Fonts;

/// The fonts, and the pictures of the resource store.
class Assets : public ui::Metrics {
 public:
  /// Finds the resource store beside the program, and throws when it is missing. The fonts load meanwhile on
  /// a thread of their own, while the window opens.
  Assets();
  ~Assets() override;

  float advance(char32_t character, bool bold) override;
  std::optional<ui::Vec2> picture_size(std::string_view path) override;

  /// The pictures that were asked for and are not there.
  std::vector<std::string> missing_pictures() const;

  /// Waits for the fonts the first time. Throws when the device has no Chinese font.
  Fonts& fonts();

  /// Keeps the pictures drawn in this folder, to be read back in later runs.
  void keep_pictures_in(std::string folder) { kept_.keep_in(std::move(folder)); }

  /// Draws a picture to cover at least this many pixels. The caller frees it; none when it can't be drawn.
  SDL_Surface* rasterise(std::string_view path, int width, int height);

 private:
  std::shared_future<std::unique_ptr<Fonts>> fonts_;
  std::map<std::string, std::optional<ui::Vec2>, std::less<>> picture_sizes_;
  KeptPictures kept_;
};

}  // namespace sdl
