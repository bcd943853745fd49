// One open, flat listing of a folder for FSOpenIterator/FSGetCatalogInfoBulk.
// The entry names are read and sorted when the listing opens, so the order is
// the same on every run; each entry is looked up relative to the folder's own
// descriptor when it is handed out, so a listing never reports a file outside
// the folder even if the folder's path changes meanwhile. Not thread-safe on its
// own: FileCatalog serialises the calls.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "OSServices.h"

class FolderIterator {
 public:
  // Opens the listing of folder; on failure answers the status and leaves out empty.
  static OSErr Open(const FSRef& folder, std::unique_ptr<FolderIterator>* out);

  ~FolderIterator();
  FolderIterator(const FolderIterator&) = delete;
  FolderIterator& operator=(const FolderIterator&) = delete;

  // Hands out up to maximum entries (see FSGetCatalogInfoBulk).
  OSErr Next(ItemCount maximum, ItemCount* actual, Boolean* containerChanged, FSCatalogInfo* infos, FSRef* refs,
             HFSUniStr255* names);

 private:
  FolderIterator(int dirFD, std::string path, std::vector<std::string> names);

  int fDirFD;
  std::string fPath;
  std::vector<std::string> fNames;
  size_t fNext = 0;
};
