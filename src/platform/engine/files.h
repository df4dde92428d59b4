#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files. Every failure is an exception.
namespace engine::files {

/// The file's content; none only when there is no such file.
std::optional<std::string> read(const std::string& path);

enum class Access { kUsual, kOwnerOnly };

/// Replaces the file in one step, creating its folder if need be. Whatever happens meanwhile, the path
/// holds either the old content or the new, and the new is on disk when the call returns.
void write(const std::string& path, std::string_view content, Access access = Access::kUsual);

/// Removes the temporary files that writes to this path left when their process was killed.
void remove_leftovers(const std::string& path);

/// Renames the file to its name plus `suffix` and the first number not yet taken; returns the new path.
std::string set_aside(const std::string& path, std::string_view suffix);

/// Removes the file if it is there.
void remove(const std::string& path);

}  // namespace engine::files
