// A file identity: on this platform, a path.
#pragma once

#include <string>

// Keeps one path string exactly as given, without normalising it or looking at the disk.
class IDFile {
 public:
  IDFile() = default;
  explicit IDFile(std::string path) : fPath(std::move(path)) {}
  const std::string& GetPath() const { return fPath; }
  void SetPath(std::string path) { fPath = std::move(path); }
  bool IsEmpty() const { return fPath.empty(); }
  // Compares characters only, so "/a/b" and "/a/./b" are unequal although both name one file.
  friend bool operator==(const IDFile& a, const IDFile& b) { return a.fPath == b.fPath; }
  friend bool operator!=(const IDFile& a, const IDFile& b) { return !(a == b); }

 private:
  std::string fPath;
};
