/*
 * Checks the store that keeps drawn pictures on disk, so that they needn't be drawn again. Most
 * tests store a drawing under its path, source and size, change something on disk and look it up
 * again: it must come back exactly or not at all. The others bound the space: a small limit, small
 * or full disks and a folder that can't be written. A last test goes through the asset loader that
 * uses the store.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/engine/files.h"
#include "platform/engine/format.h"
#include "platform/sdl/assets.h"
#include "platform/sdl/handles.h"
#include "support/small_disk.h"

namespace {

namespace fs = std::filesystem;

/// A picture's source and a folder to keep its drawings in.
class KeptPicturesTest : public testing::Test {
 protected:
  KeptPicturesTest() {
    fs::create_directories(folder);
    engine::files::write(source, "<svg width=\"4\" height=\"2\"/>");
    // Room for three drawings of 4 by 2 pixels, 240 bytes in all.
    kept.keep_in(folder + "/Kept", 3 * kept_bytes());
  }
  // Removes everything the test kept, including the source.
  ~KeptPicturesTest() override { fs::remove_all(folder); }

  /// A drawing whose every pixel differs from the next.
  static sdl::Surface drawing(Uint32 first, int width = 4, int height = 2) {
    sdl::Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    // The rows follow each other without gaps at 32 bits per pixel, so one index runs through them
    // all. From 0x80402010 the next pixel is 0x81422314. Pixels that all differ reveal any that
    // were shifted or swapped.
    for (int at = 0; at < width * height; ++at)
      static_cast<Uint32*>(pixels->pixels)[at] = first + 0x01020304U * static_cast<Uint32>(at);
    return pixels;
  }
  static bool same(const sdl::Surface& found, const sdl::Surface& kept) {
    // A drawing that wasn't found is null and never the same; the sizes are compared before the
    // bytes, so the comparison stays within both blocks.
    return found && found->w == kept->w && found->h == kept->h &&
           std::memcmp(found->pixels, kept->pixels, static_cast<std::size_t>(4 * kept->w * kept->h)) == 0;
  }
  // A heading of 48 bytes and 8 pixels of 4 bytes each, so 80.
  static std::uintmax_t kept_bytes() { return 48 + 4 * 8; }

  /// Changes a bit of the byte at `at`, counted from the end when negative.
  static void change_byte(const std::string& file, std::ptrdiff_t at) {
    std::string content = engine::files::read(file).value();
    // -1 is the last byte. Flipping a single bit keeps the size of the file, so the size can't
    // give the damage away.
    content[static_cast<std::size_t>(at < 0 ? static_cast<std::ptrdiff_t>(content.size()) + at : at)] ^= 1;
    engine::files::write(file, content);
  }

  // Finds a file by the start of its name, in which the slashes of the path have become plus
  // signs. Empty when there is none.
  std::string kept_file(std::string_view path) const {
    for (const auto& entry : fs::directory_iterator(folder + "/Kept"))
      if (entry.path().filename().string().starts_with(path)) return entry.path();
    return {};
  }

  std::string folder = fs::temp_directory_path() / engine::cat("studio-kept-", getpid());
  std::string source = folder + "/picture.svg";
  sdl::KeptPictures kept;
};

TEST_F(KeptPicturesTest, AKeptDrawingComesBackUntilItsSourceChangesOrItIsDamaged) {
  // Each case gets the path of the kept file and spoils it or its source. The new source in the
  // first case is as long as the old one, so its length alone doesn't tell them apart.
  const std::vector<std::pair<const char*, std::function<void(const std::string& file)>>> cases{
      {"the source is written again",
       [&](auto&) { engine::files::write(source, "<svg width=\"4\" height=\"3\"/>"); }},
      {"the file lost its end",
       [](const std::string& file) { fs::resize_file(file, fs::file_size(file) - 1); }},
      {"the file grew", [](const std::string& file) { fs::resize_file(file, fs::file_size(file) + 4); }},
      {"a pixel changed", [](const std::string& file) { change_byte(file, -5); }},
      {"the last byte changed", [](const std::string& file) { change_byte(file, -1); }},
      {"the heading changed", [](const std::string& file) { change_byte(file, 0); }},
      {"the width and the height changed places",
       [](const std::string& file) {
         std::string content = engine::files::read(file).value();
         // Width and height are four bytes each, at 24 and 28. Swapping them leaves the number of
         // pixels at 15, so the file still has the right length.
         std::swap_ranges(&content[24], &content[28], &content[28]);
         engine::files::write(file, content);
       }},
      {"it holds a whole drawing kept for another size",
       [&](const std::string& file) {
         // Renaming puts this file in the place of the first. Its content is whole, but it belongs
         // to a request for 6 by 6. With 84 bytes beside the 108 of the first, both fit within the
         // bound of 240.
         kept.store("Menu/title", source, 6, 6, *drawing(0x80402010, 3, 3));
         for (const auto& entry : fs::directory_iterator(folder + "/Kept"))
           if (entry.path() != file) fs::rename(entry.path(), file);
       }},
  };
  // An odd number of pixels, and a side longer than the other.
  for (const auto& [change, make] : cases) {
    SCOPED_TRACE(change);
    const sdl::Surface pixels = drawing(0x80402010, 5, 3);
    // The size asked for, 8 by 8, is part of the key and needn't be that of the drawing, 5 by 3.
    // Storing also replaces the file that the case before has spoilt.
    kept.store("Menu/title", source, 8, 8, *pixels);
    EXPECT_TRUE(same(sdl::Surface(kept.find("Menu/title", source, 8, 8)), pixels));
    EXPECT_FALSE(sdl::Surface(kept.find("Menu/title", source, 8, 9))) << "another size";
    make(kept_file("Menu+title"));
    // A spoilt file counts as not found, so the picture would be drawn again.
    EXPECT_FALSE(sdl::Surface(kept.find("Menu/title", source, 8, 8)));
  }
}

/// While it lives, notes the largest block of memory that SDL is asked for.
class LargestBlock {
 public:
  LargestBlock() {
    SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
    largest_ = 0;
    // Freeing isn't wrapped, and the wrappers pass on to the original functions, so blocks may be
    // freed after this object has gone.
    SDL_SetMemoryFunctions(
        [](std::size_t size) { return malloc_(note(size)); },
        [](std::size_t count, std::size_t size) { return calloc_(count, note(count * size)); },
        [](void* block, std::size_t size) { return realloc_(block, note(size)); }, free_);
  }
  LargestBlock(const LargestBlock&) = delete;
  LargestBlock& operator=(const LargestBlock&) = delete;
  // Puts back the functions found at the start.
  ~LargestBlock() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }

  static std::size_t bytes() { return largest_; }

 private:
  // Records the size and hands it back, so that it can wrap the argument of a call.
  static std::size_t note(std::size_t size) { return largest_ = std::max(largest_, size), size; }

  static inline SDL_malloc_func malloc_ = nullptr;
  static inline SDL_calloc_func calloc_ = nullptr;
  static inline SDL_realloc_func realloc_ = nullptr;
  static inline SDL_free_func free_ = nullptr;
  static inline std::size_t largest_ = 0;
};

TEST_F(KeptPicturesTest, AHeadingDamagedToAHugeSizeCostsNoMemory) {
  kept.store("Menu/title", source, 8, 8, *drawing(0x80402010));
  const std::string file = kept_file("Menu+title");
  std::string content = engine::files::read(file).value();
  // A gigabyte of pixels, which a phone can't spare.
  const std::int32_t side = 1 << 14;
  std::memcpy(&content[24], &side, sizeof side);
  std::memcpy(&content[28], &side, sizeof side);
  engine::files::write(file, content);
  // Made after the drawing was stored, so only the lookup is measured.
  const LargestBlock largest;
  EXPECT_FALSE(sdl::Surface(kept.find("Menu/title", source, 8, 8)));
  // The bound is a megabyte: the size in the heading must be checked against the file before
  // memory is asked for.
  EXPECT_LT(largest.bytes(), 1 << 20);
}

TEST_F(KeptPicturesTest, TheFolderKeepsWithinItsBoundWithTheNewestFiles) {
  // Five files of 80 bytes against a bound of 240. The fourth pushes out the first, and the fifth
  // the second.
  for (const char* path : {"a/1", "a/2", "a/3", "a/4", "a/5"}) {
    kept.store(path, source, 4, 2, *drawing(path[2]));
    // The newest file must survive its own clearing up.
    ASSERT_FALSE(kept_file(std::string("a+") + path[2]).empty()) << path;
    // Written a second apart, whatever the file system's clock.
    fs::last_write_time(kept_file(std::string("a+") + path[2]),
                        fs::file_time_type::clock::now() - std::chrono::seconds(10 - path[2] + '0'));
  }
  for (const char* path : {"a/1", "a/2"}) EXPECT_FALSE(sdl::Surface(kept.find(path, source, 4, 2))) << path;
  for (const char* path : {"a/3", "a/4", "a/5"})
    EXPECT_TRUE(same(sdl::Surface(kept.find(path, source, 4, 2)), drawing(path[2]))) << path;
}

TEST_F(KeptPicturesTest, OnASmallDiskThePicturesLeaveRoomForTheSave) {
  const SmallDisk disk(folder + "/Data", 5);
  if (!disk.mounted()) GTEST_SKIP() << "mounting a disk needs the administrator";
  sdl::KeptPictures pictures;
  // No bound is given here, so the store's own must leave room on the disk.
  pictures.keep_in(folder + "/Data/Cache/Pictures");
  // Ten megabytes, as the menu, home and a night's sleep draw on a large screen.
  for (int picture = 0; picture < 40; ++picture)
    pictures.store(engine::cat("Menu/", picture), source, 256, 256, *drawing(picture, 256, 256));
  // The first drawing stored is still there, so the 40 drawings of 256 KiB don't simply push each
  // other out.
  EXPECT_TRUE(sdl::Surface(pictures.find("Menu/0", source, 256, 256))) << "a small disk keeps some";
  EXPECT_NO_THROW(
      engine::files::write(folder + "/Data/Saves/0/PlayerData.save", std::string(200 << 10, 's')));
}

TEST_F(KeptPicturesTest, OnAFullDiskADrawingTakesTheRoomOfTheFileThatNoLongerHolds) {
  const SmallDisk disk(folder + "/Data", 5);
  if (!disk.mounted()) GTEST_SKIP() << "mounting a disk needs the administrator";
  sdl::KeptPictures pictures;
  pictures.keep_in(folder + "/Data/Cache/Pictures");
  // 512 by 512 pixels take 1 MiB, four times as much as each of the 20 drawings that follow.
  const sdl::Surface title = drawing(1, 512, 512);
  pictures.store("Menu/title", source, 512, 512, *title);
  for (int picture = 0; picture < 20; ++picture)
    pictures.store(engine::cat("Home/", picture), source, 256, 256, *drawing(picture, 256, 256));
  // As when the game's pictures change with a new version, or the file was damaged.
  fs::last_write_time(source, fs::last_write_time(source) + std::chrono::seconds(1));
  // There is little room beside the old file, so the new one can only be kept if the old one makes
  // way.
  pictures.store("Menu/title", source, 512, 512, *title);
  EXPECT_TRUE(same(sdl::Surface(pictures.find("Menu/title", source, 512, 512)), title));
}

TEST_F(KeptPicturesTest, AFolderThatCantBeWrittenIsToldOfOnce) {
  const SmallDisk disk(folder + "/Data", 2);
  if (!disk.mounted()) GTEST_SKIP() << "mounting a disk needs the administrator";
  // Made while the disk can still be written, so that the pictures fail and not the making of the
  // folder.
  fs::create_directories(folder + "/Data/Cache/Pictures");
  ASSERT_EQ(::mount(nullptr, (folder + "/Data").c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
  sdl::KeptPictures pictures;
  pictures.keep_in(folder + "/Data/Cache/Pictures");
  testing::internal::CaptureStderr();
  for (int picture = 0; picture < 5; ++picture)
    pictures.store(engine::cat("Menu/", picture), source, 4, 2, *drawing(picture));
  const std::string log = testing::internal::GetCapturedStderr();
  std::size_t told = 0;
  // Counts how often the warning occurs; each search begins one character after the last find.
  for (std::size_t at = log.find("cannot keep a picture"); at != std::string::npos;
       at = log.find("cannot keep a picture", at + 1))
    ++told;
  // Five drawings fail, but one warning is enough.
  EXPECT_EQ(told, 1U) << log;
}

TEST(KeptPictures, APictureReadBackIsTheDrawingToThePixel) {
  const std::string folder = fs::temp_directory_path() / engine::cat("studio-kept-pixels-", getpid());
  sdl::Assets assets;
  // Drawn before a folder is set, so this one never passes through the store and can serve as the
  // measure.
  const sdl::Surface fresh(assets.rasterise("Ditu/城市", 300, 400));
  ASSERT_TRUE(fresh);
  assets.keep_pictures_in(folder);
  // The first pass draws and stores, and the second finds the file. Both must match the drawing
  // made without the store.
  for (const char* pass : {"drawn and kept", "read back"}) {
    SCOPED_TRACE(pass);
    const sdl::Surface again(assets.rasterise("Ditu/城市", 300, 400));
    ASSERT_TRUE(again);
    // Must hold before the comparison below, which reads this many bytes from both.
    ASSERT_EQ(fresh->h * fresh->pitch, again->h * again->pitch);
    EXPECT_EQ(std::memcmp(fresh->pixels, again->pixels, static_cast<std::size_t>(fresh->h * fresh->pitch)),
              0);
  }
  // One file after two passes: the second added none.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  fs::remove_all(folder);
}

}  // namespace
