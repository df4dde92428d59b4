#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The resource store: the files under `assets/`, addressed by a path without its ending.
namespace engine::resources {

void set_folder(std::string folder);

/// The file of a resource. None when there is none, or when the path would lead out of the store:
/// paths also come from the save file.
std::optional<std::string> find(std::string_view path, std::string_view ending);

/// The paths of the resources with this ending under a resource folder, sorted.
std::vector<std::string> list(std::string_view folder, std::string_view ending);

}  // namespace engine::resources
