#include "platform/FolderIterator.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/FileCatalog.h"
#include "platform/FileNameCodec.h"

OSErr FolderIterator::Open(const FSRef& folder, std::unique_ptr<FolderIterator>* out) {
  if (out == nil) return paramErr;
  out->reset();
  OSErr err = noErr;
  const int fd = FileCatalog::OpenFolder(folder, &err);
  if (fd < 0) return err;
  // The directory stream gets its own descriptor: closedir closes it, and the
  // iterator keeps fd for the lookups of the entries.
  const int streamFD = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  DIR* dir = streamFD < 0 ? nil : fdopendir(streamFD);
  if (dir == nil) {
    // fdopendir takes over the descriptor only when it succeeds, so here both descriptors still
    // have to be closed by hand.
    if (streamFD >= 0) close(streamFD);
    close(fd);
    return ioErr;
  }
  std::vector<std::string> names;
  while (const dirent* entry = readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    names.emplace_back(entry->d_name);
  }
  closedir(dir);
  // The order is by byte value, so "B" (0x42) comes before "a" (0x61).
  std::sort(names.begin(), names.end());
  out->reset(new FolderIterator(fd, folder.path, std::move(names)));
  return noErr;
}

FolderIterator::FolderIterator(int dirFD, std::string path, std::vector<std::string> names)
    : fDirFD(dirFD), fPath(std::move(path)), fNames(std::move(names)) {}

FolderIterator::~FolderIterator() { close(fDirFD); }

OSErr FolderIterator::Next(ItemCount maximum, ItemCount* actual, Boolean* containerChanged, FSCatalogInfo* infos,
                           FSRef* refs, HFSUniStr255* names) {
  if (actual == nil || maximum == 0) return paramErr;
  *actual = 0;
  bool changed = false;
  while (*actual < maximum && fNext < fNames.size()) {
    const std::string& name = fNames[fNext++];
    struct stat st {};
    // Follow a link to tell what it leads to; a dangling link is still listed.
    if (fstatat(fDirFD, name.c_str(), &st, 0) != 0 && fstatat(fDirFD, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      changed = true;  // removed since the listing opened
      continue;
    }
    const ItemCount k = *actual;
    if (infos != nil) FileCatalog::FillInfo(st, name, &infos[k]);
    if (refs != nil) refs[k] = FSRef{FileCatalog::JoinPath(fPath, name), uint64(st.st_dev), uint64(st.st_ino)};
    if (names != nil) FileNameCodec::ToUniStr(name, &names[k]);
    ++*actual;
  }
  if (containerChanged != nil) *containerChanged = changed ? 1 : 0;
  return *actual > 0 ? noErr : errFSNoMoreItems;
}
