/*
 * Serves the fonts and the store's SVG pictures, giving a picture's size without drawing it and
 * its pixels only on request. A size is read once from the file's opening tag and remembered, and
 * rasterise() needs it to keep the picture's proportions. The fonts load on another thread from
 * construction on, and whoever uses them first waits for that thread.
 */
#include "platform/sdl/assets.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "platform/engine/files.h"
#include "platform/engine/format.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/sdl/fonts.h"

namespace sdl {
namespace {

/// The store lies at `../share/one-room-studio` from the program, installed or not.
std::string find_store() {
  const Owned<char, SDL_free> program_folder(SDL_GetBasePath());
  std::string store = engine::cat(program_folder ? program_folder.get() : "./", "../share/one-room-studio");
  if (!std::filesystem::is_directory(store))
    throw std::runtime_error("the game's assets are not at " + store);
  return store;
}

float attribute(std::string_view tag, std::string_view name) {
  // The leading space keeps stroke-width from passing for width. The number is read from the 16
  // characters after the quote, and strtof stops where it ends: "24px" gives 24. An absent
  // attribute gives 0, which declared_size() turns into no size.
  const std::string key = engine::cat(" ", name, "=\"");
  const std::size_t at = tag.find(key);
  return at == tag.npos ? 0 : std::strtof(std::string(tag.substr(at + key.size(), 16)).c_str(), nullptr);
}

/// Reads the size off the opening tag, which is far quicker than drawing the picture.
std::optional<ui::Vec2> declared_size(std::string_view path) {
  const auto file = engine::resources::find(path, ".svg");
  const std::string svg = file ? engine::files::read(*file).value_or("") : "";
  const std::size_t start = svg.find("<svg");
  if (start == svg.npos) return std::nullopt;
  const std::string_view tag = std::string_view(svg).substr(start, svg.find('>', start) - start);
  const ui::Vec2 size{attribute(tag, "width"), attribute(tag, "height")};
  return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

/// Fonts are looked up on a thread of their own. Two sets of assets at once, as in tests, take turns: the
/// font library's first look-up sets up its shared configuration.
std::unique_ptr<Fonts> load_fonts() {
  static std::mutex one_at_a_time;
  const std::lock_guard lock(one_at_a_time);
  return std::make_unique<Fonts>();
}

}  // namespace

Assets::Assets() : fonts_(std::async(std::launch::async, load_fonts)) {
  engine::resources::set_folder(find_store());
}

Assets::~Assets() = default;

// A shared future can be asked again and again; if loading failed, each call throws that failure
// anew.
Fonts& Assets::fonts() { return *fonts_.get(); }

float Assets::advance(char32_t character, bool bold) { return fonts().advance(character, bold); }

std::optional<ui::Vec2> Assets::picture_size(std::string_view path) {
  if (const auto known = picture_sizes_.find(path); known != picture_sizes_.end()) return known->second;
  const auto size = declared_size(path);
  if (!size) engine::log::error(engine::cat("missing picture: ", path));
  // A miss is remembered too, so a missing picture is logged once and missing_pictures() can list
  // it.
  return picture_sizes_[std::string(path)] = size;
}

std::vector<std::string> Assets::missing_pictures() const {
  std::vector<std::string> missing;
  for (const auto& [path, size] : picture_sizes_)
    if (!size) missing.push_back(path);
  return missing;
}

SDL_Surface* Assets::rasterise(std::string_view path, int width, int height) {
  const auto size = picture_size(path);
  const auto file = engine::resources::find(path, ".svg");
  if (!size || !file) return nullptr;
  if (SDL_Surface* kept = kept_.find(path, *file, width, height)) return kept;
  const Owned<SDL_RWops, SDL_RWclose> source(SDL_RWFromFile(file->c_str(), "rb"));
  if (!source) return nullptr;
  // The side that needs the larger scale decides, and the 0 passed for the other lets it follow in
  // proportion. A 100 by 50 picture wanted at 60 by 60 needs 0.6 and 1.2, so the height decides
  // and it is drawn at 120 by 60.
  const bool width_decides = static_cast<float>(width) / size->x >= static_cast<float>(height) / size->y;
  const Surface drawn(
      IMG_LoadSizedSVG_RW(source.get(), width_decides ? width : 0, width_decides ? 0 : height));
  Surface pixels(drawn ? SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
  if (pixels) kept_.store(path, *file, width, height, *pixels);
  return pixels.release();
}

}  // namespace sdl
