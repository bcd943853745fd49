#include "MacFileSystemIterator.h"

#include "FileUtils.h"

MacFileSystemIterator::~MacFileSystemIterator() { Close(); }

void MacFileSystemIterator::Close() {
  if (fIterator) FSCloseIterator(fIterator);
  fIterator = nil;
}

void MacFileSystemIterator::SetStartingPath(const IDFile& folder) {
  Close();
  fFolder = folder;
}

bool16 MacFileSystemIterator::FindFirstFile(IDFile& out) {
  Close();
  FSRef folder;
  if (FSPathMakeRef(fFolder.GetPath(), &folder) != noErr) return kFalse;
  if (FSOpenIterator(&folder, kFSIterateFlat, &fIterator) != noErr) {
    fIterator = nil;
    return kFalse;
  }
  return FindNextFile(out);
}

bool16 MacFileSystemIterator::FindNextFile(IDFile& out) {
  if (!fIterator) return kFalse;
  ItemCount got = 0;
  FSCatalogInfo info;
  FSRef ref;
  if (FSGetCatalogInfoBulk(fIterator, 1, &got, nil, kFSCatInfoGettableInfo, &info, &ref, nil) != noErr || got != 1) {
    Close();
    return kFalse;
  }
  out = IDFile(ref.path);
  return kTrue;
}

bool16 MacFileSystemIterator::IsDirectory(const IDFile& file) { return FileUtils::IsDirectory(file); }

int32 MacFileSystemIterator::GetImmediateChildren(const IDFile& folder, K2Vector<IDFile>& out, int32 count) {
  FSRef ref;
  OSErr err = OSErr(FSPathMakeRef(folder.GetPath(), &ref));
  if (err != noErr) return err;
  FSIterator iterator = nil;
  err = FSOpenIterator(&ref, kFSIterateFlat, &iterator);
  if (err != noErr) return err;
  for (int32 i = 0; i < count; ++i) {
    ItemCount got = 0;
    FSRef entry;
    err = FSGetCatalogInfoBulk(iterator, 1, &got, nil, kFSCatInfoNone, nil, &entry, nil);
    if (err != noErr || got != 1) break;
    out.push_back(IDFile(entry.path));
  }
  FSCloseIterator(iterator);
  return err == errFSNoMoreItems ? 0 : err;
}
