// FileUtils: the host's file-system queries on IDFile identities: path syntax
// ("/"-separated absolute paths), parent folders, existence and modification
// dates, and opening a file with the C library. Every call is re-entrant,
// keeps no state and never throws; a file that cannot be looked at reads as
// missing (or as date 0).
#pragma once

#include <cstdio>
#include <string>

#include "IDFile.h"
#include "ZZTypes.h"

class WideString;

class FileUtils {
 public:
  FileUtils() = delete;

  // The folder that holds `file`. Fails (kFalse, `parent` unchanged) for an
  // empty identity and for the root folder, which has no parent.
  static bool16 GetParentDirectory(const IDFile& file, IDFile& parent);

  // Appends `path` in host syntax ("a/b/c") to the folder `file`. Separators
  // at the joint are merged, and "." and ".." components are resolved
  // lexically (".." above the root stays at the root), so that the answer is
  // a plain absolute path again. An empty `path` leaves `file` as it is.
  static void AppendPath(IDFile& file, const std::string& path);
  static void AppendPath(IDFile& file, const WideString& path);

  // The file a host path names: an absolute path as it is (normalised as
  // AppendPath does), a relative one taken from the process's working folder.
  // An empty path gives an empty identity.
  static IDFile ResolvePath(const std::string& path);
  static IDFile ResolvePath(const WideString& path);
  // The file a POSIX path names; on this host the same as ResolvePath.
  static IDFile PosixPathToSysFile(const WideString& path) { return ResolvePath(path); }

  // Something (a file or a folder) exists under the identity's path.
  static bool16 DoesFileExist(const IDFile& file);
  static bool16 IsDirectory(const IDFile& file);

  // The last component of the path ("" for the root or an empty identity),
  // that component without its extension, and the extension: the text after
  // the component's last "." unless that dot is its first character (so
  // "a.b.spln" has base "a.b" and extension "spln", ".spln" has base ".spln"
  // and no extension). Purely textual: the file need not exist.
  static WideString GetFileName(const IDFile& file);
  static WideString GetBaseFileName(const IDFile& file);
  static WideString GetFileExtension(const IDFile& file);

  // The file system's date of the last change of the file's contents, in
  // whole seconds since 1970-01-01 UTC (GlobalTime::SetTime takes it), cut
  // into 32 bits: dates before 1970 give 0, dates after 2106 the largest
  // value. A missing file gives 0.
  static uint32 GetModificationDate(const IDFile& file);

  // The file a file URL names: "file://" followed by an empty host or
  // "localhost" and an absolute path, whose %XX escapes are decoded (so a
  // path may hold any byte but NUL). The path is taken as it is, without
  // resolving "." or "..". Fails (kFalse, `file` unchanged) for anything else:
  // another scheme or host, a relative path, a broken or NUL escape.
  static bool16 FileURLToSysFile(const WideString& url, IDFile& file);

  // Both name the same file: the same file-system object when both exist,
  // otherwise the same path once resolved as ResolvePath does.
  static bool16 IsEqual(const IDFile& a, const IDFile& b);

  // Opens the file in one of the C library's modes "r", "w", "a" (each also
  // with "b"); the caller closes it with `fclose`. Only a regular file opens:
  // a folder, a device, a pipe, a missing file (for "r") or another mode
  // gives nil. The check is made on the opened file, so the file cannot be
  // swapped in between, and opening never waits on a pipe or device.
  static FILE* OpenFile(const IDFile& file, const char* mode);
};
