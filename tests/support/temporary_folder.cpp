/*
 * Makes a uniquely named folder through `mkdtemp`, which rewrites `path_` in place.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "studio-test-XXXXXX") {
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
  // Takes the error, so a failed removal doesn't throw from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
