#pragma once

#include <string>

/// While it lives, a file that this process may read and not write, as a lock file that a run as the
/// administrator left in the player's folder. The administrator, whom no permission stops, meets a read-only
/// mount of the file on itself; where that can't be mounted, `is_read_only` is false and the test is to be
/// skipped.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(std::string path);
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
  ~ReadOnlyFile();

  bool is_read_only() const;

 private:
  std::string path_;
  bool bound_ = false;
};
