#pragma once

#include <string>

/// While it lives, a folder is a disk of its own of a few megabytes, empty, as on a phone that is nearly
/// full. Mounting needs the administrator: without, `mounted` is false and the test is to be skipped.
class SmallDisk {
 public:
  SmallDisk(std::string folder, int megabytes, bool read_only = false);
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk();

  bool mounted() const { return mounted_; }

  /// As when the player changes what may be written.
  void set_read_only(bool read_only) const;

  /// Writes files of junk into the folder until the disk is full, to its last few kilobytes, or all but
  /// `kilobytes_free` of it.
  void fill(const std::string& folder, int kilobytes_free = 0) const;

 private:
  std::string folder_;
  std::string size_;
  bool mounted_ = false;
};
