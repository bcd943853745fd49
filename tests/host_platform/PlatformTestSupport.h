// Helpers for the platform service tests: a temporary folder removed with
// everything in it, small file helpers, UTF-16 names and a bounded wait.
#pragma once

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "OSServices.h"

namespace platform_test {

// Gives the platform tests a scratch folder on the real disk, file and UTF-16 helpers, and a
// polling wait. A TempFolder makes its folder when constructed and deletes the whole tree when
// destroyed, so paths built with its operator/ are good only while it lives. RefOf and
// ProcessHasEnded go through the services under test; the file helpers use the system directly.
class TempFolder {
 public:
  TempFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/zz-platform-XXXXXX";
    // mkdtemp fills in the X characters in place. On failure fPath stays empty, which callers can
    // check and which makes the destructor do nothing.
    if (mkdtemp(pattern.data()) != nullptr) fPath = pattern;
  }
  ~TempFolder() {
    if (!fPath.empty()) {
      // FTW_DEPTH visits contents before their folder, so each folder is empty when removed.
      // FTW_PHYS does not follow links, so their targets survive.
      nftw(
          fPath.c_str(), [](const char* p, const struct stat*, int, struct FTW*) { return ::remove(p); }, 16,
          FTW_DEPTH | FTW_PHYS);
    }
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return fPath; }
  std::string operator/(const std::string& name) const { return fPath + "/" + name; }

 private:
  std::string fPath;
};

inline bool WriteFile(const std::string& path, const std::string& text, mode_t mode = 0644) {
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text;
    if (!out) return false;
  }
  return chmod(path.c_str(), mode) == 0;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline bool Exists(const std::string& path) {
  struct stat st {};
  // lstat looks at the entry itself, so a dangling link counts as existing.
  return lstat(path.c_str(), &st) == 0;
}

// UTF-16 from UTF-8 test literals (ASCII and the few non-ASCII names used).
inline std::u16string U16(const std::string& utf8) {
  std::u16string out;
  for (size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    char32_t c = b;
    size_t n = 1;
    if (b >= 0xF0)
      c = b & 0x07, n = 4;
    else if (b >= 0xE0)
      c = b & 0x0F, n = 3;
    else if (b >= 0xC0)
      c = b & 0x1F, n = 2;
    // For € the bytes E2 82 AC give 2, then 0x82, then 0x20AC.
    for (size_t k = 1; k < n && i + k < utf8.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += n;
    // U+1F600 leaves 0xF600, which splits into 0xD83D and 0xDE00.
    if (c >= 0x10000) {
      out.push_back(char16_t(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out.push_back(char16_t(c));
    }
  }
  return out;
}

inline std::u16string NameOf(const HFSUniStr255& name) { return std::u16string(name.unicode, name.length); }

// Polls until done() holds or the time is up; answers done()'s last value.
template <class Pred>
bool WaitUntil(Pred done, std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return done();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

inline FSRef RefOf(const std::string& path) {
  FSRef ref;
  // The error is dropped; callers that care check the reference.
  FSPathMakeRef(path, &ref);
  return ref;
}

inline bool ProcessHasEnded(const ProcessSerialNumber& psn) {
  FSRef location;
  return GetProcessBundleLocation(&psn, &location) == procNotFound;
}

}  // namespace platform_test
