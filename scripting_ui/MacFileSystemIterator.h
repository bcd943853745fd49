// MacFileSystemIterator: a flat (never recursive) walk over the entries of
// one folder through the platform's folder listing, in the order the listing
// gives them (this host: byte order of the names). It holds the folder and,
// between FindFirstFile and the end of the walk, one open listing, which it
// closes at the end, on an error, on a new FindFirstFile and when destroyed.
// Not shared between threads; used on the host's thread by the loading of
// scripted plug-ins.
#pragma once

#include "IDFile.h"
#include "K2Vector.h"
#include "OSServices.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL MacFileSystemIterator {
 public:
  MacFileSystemIterator() = default;
  ~MacFileSystemIterator();
  MacFileSystemIterator(const MacFileSystemIterator&) = delete;
  MacFileSystemIterator& operator=(const MacFileSystemIterator&) = delete;

  void SetStartingPath(const IDFile& folder);
  // Opens the listing of the folder and answers its first entry; false for a
  // folder that cannot be listed or has no entries.
  bool16 FindFirstFile(IDFile& out);
  // The next entry, or false at the end or on an error (the listing is then
  // closed).
  bool16 FindNextFile(IDFile& out);
  static bool16 IsDirectory(const IDFile& file);
  // Up to `count` entries of `folder` in one call, appended to `out`:
  // 0 when the listing was read to its end, else the platform's status.
  static int32 GetImmediateChildren(const IDFile& folder, K2Vector<IDFile>& out, int32 count);

 private:
  void Close();

  IDFile fFolder;
  FSIterator fIterator = nil;
};
