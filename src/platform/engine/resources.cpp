/*
 * Maps resource paths to files under the store folder and back. list returns paths relative to the
 * store and without their ending, in the form that find takes together with the same ending.
 */
#include "platform/engine/resources.h"

#include <algorithm>
#include <filesystem>

#include "platform/engine/format.h"

namespace engine::resources {
namespace {

namespace fs = std::filesystem;

std::string store = "assets";

bool stays_inside(std::string_view path) {
  const fs::path steps(path);
  // Steps are compared whole, so "a..b" passes and "a/../b" doesn't. A null character would end
  // the name early for the system, which could then open a different file.
  return steps.is_relative() && path.find('\0') == std::string_view::npos &&
         std::find(steps.begin(), steps.end(), "..") == steps.end();
}

}  // namespace

void set_folder(std::string folder) { store = std::move(folder); }

std::optional<std::string> find(std::string_view path, std::string_view ending) {
  std::string file = cat(store, "/", path, ending);
  std::error_code unreadable;
  if (!stays_inside(path) || !fs::is_regular_file(file, unreadable)) return std::nullopt;
  return file;
}

std::vector<std::string> list(std::string_view folder, std::string_view ending) {
  std::vector<std::string> paths;
  std::error_code no_folder;
  // With the error code, a folder that can't be opened gives an end iterator, and so an empty
  // list.
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(store) / folder, no_folder))
    if (entry.path().extension() == ending)
      paths.push_back(entry.path().lexically_relative(store).replace_extension());
  std::ranges::sort(paths);
  return paths;
}

}  // namespace engine::resources
