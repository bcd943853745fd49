// The File Manager of this host: makes and checks file-system references,
// finds or creates one named entry inside a folder, and keeps the open folder
// listings behind the FSIterator handles.
//
// Named entries are always reached through a descriptor of the folder itself
// (openat/fstatat), and names are checked to be one entry name, so nothing is
// ever looked up or created outside the folder. Iterator handles are numbers,
// never addresses: closing one twice, or passing a made-up one, is a clean
// error. One process-wide instance serves the free functions; all methods are
// thread-safe.
#pragma once

#include <sys/stat.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "OSServices.h"

class FolderIterator;

class FileCatalog {
 public:
  static FileCatalog& Instance();

  FileCatalog();
  ~FileCatalog();
  FileCatalog(const FileCatalog&) = delete;
  FileCatalog& operator=(const FileCatalog&) = delete;

  // References.
  static OSStatus MakeRef(const std::string& path, FSRef* ref, Boolean* isDirectory);
  static OSErr Compare(const FSRef& a, const FSRef& b);
  static OSErr GetInfo(const FSRef& ref, FSCatalogInfo* info, HFSUniStr255* name, FSRef* parent);

  // One named entry of a folder.
  static OSErr FindNamed(const FSRef& folder, const UniChar* name, UniCharCount length, FSRef* out);
  static OSErr CreateNamed(const FSRef& folder, const UniChar* name, UniCharCount length, FSRef* out);
  // Renames a plain file within its folder, replacing a plain file of the new
  // name; deletes a plain file.
  static OSErr RenameReplacing(const FSRef& file, const UniChar* name, UniCharCount length, FSRef* out);
  static OSErr DeleteFile(const FSRef& file);

  // Folder listings.
  OSErr OpenIterator(const FSRef& folder, FSIteratorFlags flags, FSIterator* out);
  OSErr NextEntries(FSIterator iterator, ItemCount maximum, ItemCount* actual, Boolean* containerChanged,
                    FSCatalogInfo* infos, FSRef* refs, HFSUniStr255* names);
  OSErr CloseIterator(FSIterator iterator);
  size_t OpenIteratorCount() const;

  // Shared with FolderIterator.
  // Opens the folder a reference names (read-only, close-on-exec) and checks that
  // it is still the same folder; answers -1 and the status otherwise.
  static int OpenFolder(const FSRef& folder, OSErr* err);
  static void FillInfo(const struct stat& st, const std::string& name, FSCatalogInfo* info);
  static std::string JoinPath(const std::string& folder, const std::string& name);
  static OSErr StatusOfErrno(int error);

 private:
  mutable std::mutex fMutex;
  uintptr_t fNextHandle = 1;
  std::map<uintptr_t, std::unique_ptr<FolderIterator>> fIterators;
};
