/*
 * Opens, reads, overwrites and replaces files through POSIX calls, refusing whatever is not a
 * regular file. Reading and stream writing share one open helper that tests the descriptor rather
 * than the name, so the file tested is the file used. OpenForWriting empties the file in place,
 * while Replace fills a temporary file beside the target and renames it over. Failures come back
 * as false, -1 or nil, with a message in the optional error string.
 */
#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace {

// The constant false lets a caller record the message and return in one statement; a null error
// drops the message.
bool Fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

// Reads errno, so it has to run before a later call, such as close, can change it.
std::string Why() { return std::strerror(errno); }

// Opens without blocking (a FIFO would wait for a writer), then answers the
// descriptor only when it is a regular file, switched back to blocking.
int OpenRegular(const std::string& path, int flags, struct stat* info, std::string* error) {
  // The mode counts only when flags holds O_CREAT, and the process umask reduces it. O_NOCTTY
  // keeps a terminal opened by name from becoming the controlling one.
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    Fail(error, "cannot open " + path + ": " + Why());
    return -1;
  }
  if (::fstat(fd, info) != 0 || !S_ISREG(info->st_mode)) {
    ::close(fd);
    Fail(error, "cannot open " + path + ": not a regular file");
    return -1;
  }
  const int fl = ::fcntl(fd, F_GETFL);
  if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  return fd;
}

// Fills a byte vector or a string with up to the size seen at open. A failed open leaves the
// buffer untouched, since it is cleared only afterwards. With size 10 and reads of 4 and then 0
// bytes, the final resize leaves 4.
template <class Buffer>
bool ReadAll(const std::string& path, Buffer& out, std::string* error) {
  int64 size = 0;
  const int fd = RegularFile::OpenForReading(path, &size, error);
  if (fd < 0) return false;
  out.clear();
  out.resize(size_t(size));
  size_t got = 0;
  while (got < out.size()) {
    const ssize_t n = ::read(fd, reinterpret_cast<char*>(out.data()) + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const std::string why = Why();
      ::close(fd);
      return Fail(error, "cannot read " + path + ": " + why);
    }
    if (n == 0) break;  // shrank since it was opened
    got += size_t(n);
  }
  ::close(fd);
  out.resize(got);
  return true;
}

// The generator is seeded once and then advances, so each call gives another dot and 16 hex
// digits. That makes a clash unlikely, not impossible; the exclusive open in Replace settles it.
std::string UniqueSuffix() {
  static std::random_device device;
  static std::mt19937_64 generator((uint64_t(device()) << 32) ^ device() ^ uint64_t(::getpid()));
  char buf[32];
  std::snprintf(buf, sizeof buf, ".%016llx", static_cast<unsigned long long>(generator()));
  return buf;
}

}  // namespace

bool RegularFile::CheckPath(const std::string& path, std::string* error) {
  if (path.empty()) return Fail(error, "no file given");
  // c_str() ends at the first NUL for the system calls, so a longer name would silently open a
  // shorter one.
  if (path.find('\0') != std::string::npos) return Fail(error, "the file path holds a NUL character");
  return true;
}

// On success the caller owns the descriptor and must close it; on failure *size is not written.
int RegularFile::OpenForReading(const std::string& path, int64* size, std::string* error) {
  if (!CheckPath(path, error)) return -1;
  struct stat info {};
  const int fd = OpenRegular(path, O_RDONLY, &info, error);
  if (fd >= 0 && size) *size = int64(info.st_size);
  return fd;
}

bool RegularFile::Read(const std::string& path, std::vector<uint8>& bytes, std::string* error) {
  return ReadAll(path, bytes, error);
}

bool RegularFile::Read(const std::string& path, std::string& text, std::string* error) {
  return ReadAll(path, text, error);
}

std::FILE* RegularFile::OpenForWriting(const std::string& path, std::string* error) {
  if (!CheckPath(path, error)) return nil;
  struct stat info {};
  // Never through a link: a stream written to a file of a folder must land
  // in that folder.
  const int fd = OpenRegular(path, O_WRONLY | O_CREAT | O_NOFOLLOW, &info, error);
  if (fd < 0) return nil;
  // Emptied only now, after the regular-file test; O_TRUNC in the open flags would act before it.
  if (::ftruncate(fd, 0) != 0) {
    Fail(error, "cannot write " + path + ": " + Why());
    ::close(fd);
    return nil;
  }
  // From here the stream owns the descriptor, and fclose closes both. The "w" of fdopen does not
  // truncate.
  std::FILE* f = ::fdopen(fd, "wb");
  if (!f) {
    Fail(error, "cannot write " + path + ": " + Why());
    ::close(fd);
  }
  return f;
}

// The temporary name extends the target's own path, so both lie in one folder and rename can swap
// them in a single step. Until then the target keeps its old content, and a failure removes the
// temporary file.
bool RegularFile::Replace(const std::string& path, const std::vector<uint8>& bytes, std::string* error) {
  if (!CheckPath(path, error)) return false;
  struct stat target {};
  if (::stat(path.c_str(), &target) == 0) {
    if (!S_ISREG(target.st_mode)) return Fail(error, "cannot write " + path + ": not a regular file");
  } else if (errno != ENOENT) {
    return Fail(error, "cannot write " + path + ": " + Why());
  }
  // O_EXCL with O_CREAT never follows a link planted at the name; a name
  // that is taken (by anything) is passed over for another.
  std::string tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    tmp = path + UniqueSuffix() + ".zzsave";
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return Fail(error, "cannot write " + path + ": " + Why());
  }
  if (fd < 0) return Fail(error, "cannot write " + path + ": no free temporary name");
  bool ok = true;
  size_t done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write may take only part of the data, so done moves on by what was taken; a result of 0
    // ends the loop as a failure instead of spinning.
    ok = n > 0;
    if (ok) done += size_t(n);
  }
  std::string why = ok ? std::string() : Why();
  // close can report a delayed write error, so the rename waits for its result. An earlier failure
  // keeps its own reason.
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = Why();
  }
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
    ok = false;
    why = Why();
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return Fail(error, "cannot write " + path + ": " + why);
  }
  return true;
}
