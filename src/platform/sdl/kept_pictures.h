#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace sdl {

/// Pictures as they were drawn at a size, kept in files of a folder between runs, since reading the pixels
/// back is many times quicker than drawing them anew. A file names the size asked for and the file size and
/// modification time of the picture it was drawn from, and holds a sum of all its bytes: when the picture
/// changed or the file was damaged, it is not used, and the picture is drawn and kept again. The folder stays
/// within a bound, the files written longest ago making room, and is a cache: it leaves its disk a reserve,
/// and may be emptied any time.
class KeptPictures {
 public:
  static constexpr std::uintmax_t kMostBytes = 48 << 20;

  /// Keeps nothing until it has a folder. Where its disk has come short of the reserve since, the files
  /// written longest ago make up the shortfall at once.
  void keep_in(std::string folder, std::uintmax_t most_bytes = kMostBytes);

  /// The picture drawn from `source` at `width` × `height`, if it was kept and still holds. The caller frees
  /// it.
  SDL_Surface* find(std::string_view path, const std::string& source, int width, int height) const;
  /// Keeps it, unless that fails.
  void store(std::string_view path, const std::string& source, int width, int height,
             const SDL_Surface& pixels) const;

 private:
  std::string file_of(std::string_view path, int width, int height) const;

  std::string folder_;
  std::uintmax_t most_bytes_ = kMostBytes;
  mutable bool told_of_failure_ = false;
};

}  // namespace sdl
