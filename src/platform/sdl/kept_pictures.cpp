#include "platform/sdl/kept_pictures.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/engine/files.h"
#include "platform/engine/folder_lock.h"
#include "platform/engine/format.h"
#include "platform/engine/log.h"
#include "platform/sdl/handles.h"

namespace sdl {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kMark = 0x32'4C'45'58'49'50'52'4F;  // "ORPIXEL2"

/// What a file holds before the pixels, which are ARGB, row after row. The size asked for is apart from the
/// size drawn, which covers it: a file can't stand for another size than it was drawn for.
struct Heading {
  std::uint64_t mark = kMark;
  std::uint64_t source_bytes = 0;
  std::int64_t source_time = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t asked_width = 0;
  std::int32_t asked_height = 0;
  std::uint64_t sum = 0;  ///< Of the heading, as if this were 0, and of the pixels.

  bool operator==(const Heading&) const = default;
};
// With no padding, every byte of the heading is a field's and counts in the sum.
static_assert(sizeof(Heading) == 48);

/// The heading of a drawing of `source` at the size asked for, its sum still to be added; none when the
/// source can't be read.
std::optional<Heading> heading_of(const std::string& source, int width, int height) {
  std::error_code error;
  const auto bytes = fs::file_size(source, error);
  const auto time = fs::last_write_time(source, error);
  if (error) return std::nullopt;
  Heading heading;
  heading.source_bytes = bytes;
  heading.source_time = time.time_since_epoch().count();
  heading.asked_width = width;
  heading.asked_height = height;
  return heading;
}

/// Eight bytes at a time and then the few left, on from `sum`: a damaged byte anywhere fails it.
std::uint64_t sum_of(const void* bytes, std::size_t count, std::uint64_t sum = 0xCBF29CE484222325) {
  constexpr std::uint64_t kPrime = 0x100000001B3;
  const auto* at = static_cast<const unsigned char*>(bytes);
  for (; count >= 8; at += 8, count -= 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, 8);
    sum = (sum ^ word) * kPrime;
  }
  for (; count > 0; ++at, --count) sum = (sum ^ *at) * kPrime;
  return sum;
}

std::uint64_t sum_of(Heading heading, const SDL_Surface& pixels) {
  heading.sum = 0;
  return sum_of(pixels.pixels, static_cast<std::size_t>(pixels.pitch) * static_cast<std::size_t>(pixels.h),
                sum_of(&heading, sizeof heading));
}

/// Removes the files used longest ago until the rest fit within `most`, and at least `shortfall` bytes are
/// gone.
void bound(const std::string& folder, std::uintmax_t most, std::uintmax_t shortfall = 0) {
  std::vector<fs::directory_entry> files;
  std::uintmax_t total = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry), total += entry.file_size();
  std::ranges::sort(files, {}, [](const fs::directory_entry& entry) { return entry.last_write_time(); });
  most = std::min(most, total > shortfall ? total - shortfall : 0);
  for (const auto& file : files) {
    if (total <= most) break;
    total -= file.file_size();
    fs::remove(file.path());
  }
}

}  // namespace

void KeptPictures::keep_in(std::string folder, std::uintmax_t most_bytes) {
  engine::files::count_as_cache(folder);
  folder_ = std::move(folder);
  most_bytes_ = most_bytes;
  // What an earlier run kept while the disk had room gives way once it hasn't: on a full disk even the login
  // can't be read, and the player never reaches a save that would make room.
  const auto shortfall = engine::files::cache_shortfall(folder_, 0);
  std::error_code missing;
  if (shortfall == 0 || !fs::is_directory(folder_, missing)) return;
  try {
    engine::files::claim_for_writing(folder_);
    bound(folder_, most_bytes_, shortfall);
  } catch (const std::exception& error) {
    engine::log::warning(engine::cat("cannot make room: ", error.what()));
  }
}

std::string KeptPictures::file_of(std::string_view path, int width, int height) const {
  std::string name(path);
  std::ranges::replace(name, '/', '+');
  return engine::cat(folder_, "/", name, "-", width, "x", height, ".pixels");
}

SDL_Surface* KeptPictures::find(std::string_view path, const std::string& source, int width,
                                int height) const {
  if (folder_.empty()) return nullptr;
  const auto expected = heading_of(source, width, height);
  if (!expected) return nullptr;
  const std::string name = file_of(path, width, height);
  std::ifstream file(name, std::ios::binary);
  Heading heading;
  if (!file.read(reinterpret_cast<char*>(&heading), sizeof heading)) return nullptr;
  Heading same = *expected;
  same.width = heading.width;
  same.height = heading.height;
  same.sum = heading.sum;
  if (heading != same || heading.width <= 0 || heading.height <= 0 || heading.width > 1 << 14 ||
      heading.height > 1 << 14)
    return nullptr;
  // Before the pixels take their memory: a damaged heading may tell of a gigabyte of them.
  const auto pixel_bytes =
      4 * static_cast<std::uintmax_t>(heading.width) * static_cast<std::uintmax_t>(heading.height);
  std::error_code error;
  if (fs::file_size(name, error) != sizeof heading + pixel_bytes) return nullptr;
  Surface pixels(
      SDL_CreateRGBSurfaceWithFormat(0, heading.width, heading.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!pixels || pixels->pitch != 4 * heading.width) return nullptr;
  const auto bytes = static_cast<std::streamsize>(pixels->pitch) * pixels->h;
  if (!file.read(static_cast<char*>(pixels->pixels), bytes) ||
      file.peek() != std::ifstream::traits_type::eof() || sum_of(heading, *pixels) != heading.sum)
    return nullptr;
  return pixels.release();
}

void KeptPictures::store(std::string_view path, const std::string& source, int width, int height,
                         const SDL_Surface& pixels) const {
  if (folder_.empty()) return;
  auto heading = heading_of(source, width, height);
  if (!heading || pixels.format->format != SDL_PIXELFORMAT_ARGB8888 || pixels.pitch != 4 * pixels.w) return;
  heading->width = pixels.w;
  heading->height = pixels.h;
  heading->sum = sum_of(*heading, pixels);
  std::string content(reinterpret_cast<const char*>(&*heading), sizeof *heading);
  content.append(static_cast<const char*>(pixels.pixels), static_cast<std::size_t>(pixels.pitch) * pixels.h);
  const std::string file = file_of(path, width, height);
  try {
    engine::files::claim_for_writing(file);
    // What it replaces no longer held, or the picture would not have been drawn: its room is the new one's.
    std::error_code missing;
    fs::remove(file, missing);
    // On a nearly full disk the picture is drawn again next time, and the save still has room.
    if (engine::files::cache_shortfall(folder_, content.size()) > 0) return;
    engine::files::write(file, content);
    bound(folder_, most_bytes_);
  } catch (const std::exception& error) {
    // A folder that can't be written fails every picture alike: once in the log is enough.
    if (!told_of_failure_)
      engine::log::warning(engine::cat("cannot keep a picture, nor are later failures told: ", error.what()));
    told_of_failure_ = true;
  }
}

}  // namespace sdl
