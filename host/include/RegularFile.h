// The one way the host reads and replaces whole files that come from outside
// (documents, the workspace, scripts, plug-in streams). Only regular files
// are read or written over: a device, a FIFO, a socket or a folder is refused
// with a message, without blocking on it and without reading past the size
// the file had when it was opened. A path holding a NUL character is refused
// rather than cut at the NUL. Stateless; safe from any thread.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "ZZTypes.h"

class RegularFile {
 public:
  // Opens `path` for reading; the file descriptor (close-on-exec, blocking)
  // with `size` set to its length, or -1 with `error` set.
  static int OpenForReading(const std::string& path, int64* size, std::string* error);
  // The whole file (at most its size at opening). False with `error` set.
  static bool Read(const std::string& path, std::vector<uint8>& bytes, std::string* error);
  static bool Read(const std::string& path, std::string& text, std::string* error);

  // Opens `path` for writing from its start, created if absent (mode 0666
  // less the umask) and truncated if it is a regular file. Nil with `error`
  // set for anything else, a link in the last component included.
  static std::FILE* OpenForWriting(const std::string& path, std::string* error);

  // Replaces `path` with `bytes`: they go to a new temporary file in the same
  // folder (a unique name, created exclusively, never through a link), which
  // is then renamed over the target, so a failed save leaves the old file as
  // it was. The target must be a regular file or absent.
  static bool Replace(const std::string& path, const std::vector<uint8>& bytes, std::string* error);

  // False with `error` set when `path` is empty or holds a NUL character.
  static bool CheckPath(const std::string& path, std::string* error);
};
