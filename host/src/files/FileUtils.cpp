/*
 * Helpers for paths and files. Normalising, appending and name splitting treat a path as text,
 * while the existence, date and equality functions ask the file system through stat. ResolvePath
 * takes a relative path from the process's working folder at the time of the call. Since
 * normalising is textual, symbolic links are not followed: "/a/link/.." gives "/a" wherever the
 * link leads.
 */
#include "FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>
#include <vector>

#include "WideString.h"

namespace {

// Rebuilds an absolute path from its components, dropping empty and "."
// components and letting ".." take one back (never above the root).
std::string Normalise(const std::string& absolute) {
  // For example "/a//b/../c/." keeps a, drops the empty part, adds b, takes it back, adds c and
  // drops the dot, giving "/a/c".
  std::vector<std::string> parts;
  size_t at = 0;
  // After a trailing slash `at` equals the size; substr accepts that and yields an empty part,
  // which is dropped.
  while (at <= absolute.size()) {
    size_t end = absolute.find('/', at);
    if (end == std::string::npos) end = absolute.size();
    std::string part = absolute.substr(at, end - at);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(std::move(part));
    }
    at = end + 1;
  }
  if (parts.empty()) return "/";
  std::string out;
  for (const std::string& p : parts) out += "/" + p;
  return out;
}

std::string WorkingFolder() {
  std::vector<char> buffer(4096);
  // Six tries, doubling from 4096 to 131072 bytes; if all fail, the root stands in for the working
  // folder.
  for (int tries = 0; tries < 6; ++tries) {
    if (::getcwd(buffer.data(), buffer.size())) return std::string(buffer.data());
    buffer.resize(buffer.size() * 2);
  }
  return "/";
}

// stat() on the path, refusing paths the system call would cut short.
bool Stat(const IDFile& file, struct stat& info) {
  const std::string& path = file.GetPath();
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

bool16 FileUtils::GetParentDirectory(const IDFile& file, IDFile& parent) {
  if (file.IsEmpty()) return kFalse;
  // Normalised first, so that "/a/b/" and "/a/./b" both answer "/a". The root has no parent and
  // leaves `parent` untouched.
  const std::string path = file.GetPath()[0] == '/' ? Normalise(file.GetPath()) : ResolvePath(file.GetPath()).GetPath();
  if (path == "/") return kFalse;
  const size_t slash = path.rfind('/');
  // For "/a" the slash is at 0 and the text before it is empty, so the root is given explicitly.
  parent = IDFile(slash == 0 ? std::string("/") : path.substr(0, slash));
  return kTrue;
}

void FileUtils::AppendPath(IDFile& file, const std::string& path) {
  if (path.empty()) return;
  const std::string base = file.IsEmpty() ? WorkingFolder() : file.GetPath();
  // A leading slash in `path` does not restart at the root: "/a" with "/b" becomes "/a//b" and
  // then "/a/b".
  file = IDFile(Normalise(base + "/" + path));
}

void FileUtils::AppendPath(IDFile& file, const WideString& path) { AppendPath(file, path.GetUTF8String()); }

IDFile FileUtils::ResolvePath(const std::string& path) {
  if (path.empty()) return IDFile();
  if (path[0] == '/') return IDFile(Normalise(path));
  return IDFile(Normalise(WorkingFolder() + "/" + path));
}

IDFile FileUtils::ResolvePath(const WideString& path) { return ResolvePath(path.GetUTF8String()); }

bool16 FileUtils::DoesFileExist(const IDFile& file) {
  struct stat info {};
  return Stat(file, info) ? kTrue : kFalse;
}

bool16 FileUtils::IsDirectory(const IDFile& file) {
  struct stat info {};
  // stat follows links, so a link to a folder counts as a folder.
  return Stat(file, info) && S_ISDIR(info.st_mode) ? kTrue : kFalse;
}

uint32 FileUtils::GetModificationDate(const IDFile& file) {
  struct stat info {};
  if (!Stat(file, info)) return 0;
  const auto seconds = static_cast<long long>(info.st_mtim.tv_sec);
  // 0 stands for "no date": a missing file, or a time at or before the epoch. Times too large for
  // 32 bits are held at the maximum instead of wrapping.
  if (seconds <= 0) return 0;
  if (seconds >= static_cast<long long>(std::numeric_limits<uint32>::max())) return std::numeric_limits<uint32>::max();
  return static_cast<uint32>(seconds);
}

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Index of the dot that starts the name's extension, or -1.
int32 ExtensionDot(const WideString& name) {
  const int32 dot = name.LastIndexOf(UTF16TextChar('.'));
  // A dot at index 0 does not count, so ".profile" has no extension, while "a.tar.gz" splits at
  // its last dot.
  return dot > 0 ? dot : -1;
}

}  // namespace

// Accepts file URLs with an empty host or "localhost" and decodes their percent escapes. `file` is
// set only on success.
bool16 FileUtils::FileURLToSysFile(const WideString& url, IDFile& file) {
  const std::string text = url.GetUTF8String();
  const std::string scheme = "file://";
  if (text.compare(0, scheme.size(), scheme) != 0) return kFalse;
  std::string rest = text.substr(scheme.size());
  const std::string localhost = "localhost";
  // The slash is required, so "localhost/a" becomes "/a" but "localhostx/a" is left alone and
  // refused by the check below.
  if (rest.compare(0, localhost.size(), localhost) == 0 && rest.size() > localhost.size() &&
      rest[localhost.size()] == '/')
    rest.erase(0, localhost.size());
  if (rest.empty() || rest[0] != '/') return kFalse;
  std::string path;
  path.reserve(rest.size());
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != '%') {
      path += rest[i];
      continue;
    }
    // Both hex digits must be there: in "/a%4" the percent is at 2 and the size is 4, so it is
    // refused.
    if (i + 2 >= rest.size()) return kFalse;
    const int high = HexValue(rest[i + 1]);
    const int low = HexValue(rest[i + 2]);
    // "%00" is refused too, as a zero byte would end the path early in system calls.
    if (high < 0 || low < 0 || (high == 0 && low == 0)) return kFalse;
    // "%41" gives 4 * 16 + 1 = 65, the letter A.
    path += char(high * 16 + low);
    i += 2;
  }
  file = IDFile(path);
  return kTrue;
}

bool16 FileUtils::IsEqual(const IDFile& a, const IDFile& b) {
  if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() && b.IsEmpty() ? kTrue : kFalse;
  struct stat sa {};
  struct stat sb {};
  const bool hasA = ::stat(a.GetPath().c_str(), &sa) == 0;
  const bool hasB = ::stat(b.GetPath().c_str(), &sb) == 0;
  // The same device and inode mean the same file, so hard links, symbolic links and different
  // spellings compare equal.
  if (hasA && hasB) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino ? kTrue : kFalse;
  if (hasA != hasB) return kFalse;
  // Neither path could be examined, so the resolved texts decide.
  return ResolvePath(a.GetPath()) == ResolvePath(b.GetPath()) ? kTrue : kFalse;
}

FILE* FileUtils::OpenFile(const IDFile& file, const char* mode) {
  if (!mode || file.GetPath().empty()) return nullptr;
  const std::string m(mode);
  int flags = 0;
  // The mode must match one of these exactly; update modes such as "r+" answer nullptr.
  if (m == "r" || m == "rb") {
    flags = O_RDONLY;
  } else if (m == "w" || m == "wb") {
    flags = O_WRONLY | O_CREAT | O_TRUNC;
  } else if (m == "a" || m == "ab") {
    flags = O_WRONLY | O_CREAT | O_APPEND;
  } else {
    return nullptr;
  }
  // Non-blocking so that opening a pipe or device never waits; O_TRUNC is
  // held back until the file is known to be a regular one.
  const bool truncate = (flags & O_TRUNC) != 0;
  const int fd = ::open(file.GetPath().c_str(), (flags & ~O_TRUNC) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  struct stat info {};
  // Examines the open descriptor, not the path, so the answer is about the very file that was
  // opened. The order matters: ftruncate runs only after the regular-file test has passed.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || (truncate && ::ftruncate(fd, 0) != 0)) {
    ::close(fd);
    return nullptr;
  }
  const int fl = ::fcntl(fd, F_GETFL);
  // Non-blocking was wanted just for the open; the stream gets an ordinary descriptor.
  if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  FILE* f = ::fdopen(fd, mode);
  // On success the stream owns the descriptor and fclose closes it; on failure it is still ours to
  // close.
  if (!f) ::close(fd);
  return f;
}

WideString FileUtils::GetFileName(const IDFile& file) {
  // Trailing slashes are dropped, so "/a/b/" is named "b"; the root and an empty path have no
  // name.
  std::string path = file.GetPath();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  if (path.empty() || path == "/") return WideString();
  const size_t slash = path.rfind('/');
  return WideString(slash == std::string::npos ? path : path.substr(slash + 1));
}

WideString FileUtils::GetBaseFileName(const IDFile& file) {
  const WideString name = GetFileName(file);
  const int32 dot = ExtensionDot(name);
  return dot < 0 ? name : name.Substring(0, dot);
}

WideString FileUtils::GetFileExtension(const IDFile& file) {
  const WideString name = GetFileName(file);
  const int32 dot = ExtensionDot(name);
  // The extension comes without its dot, and is empty for a name that ends in one.
  return dot < 0 ? WideString() : name.Substring(dot + 1);
}
