#include "platform/FileCatalog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FileNameCodec.h"
#include "platform/FolderIterator.h"

namespace {

// If a file is deleted and another takes its path, the inode normally differs, so the old
// reference is refused instead of silently naming the new file.
bool SameIdentity(const struct stat& st, const FSRef& ref) {
  return uint64(st.st_dev) == ref.device && uint64(st.st_ino) == ref.inode;
}

// Absolute, without trailing slashes (the root stays "/").
std::string AbsolutePath(const std::string& path) {
  std::string abs = path;
  if (abs.empty() || abs[0] != '/') {
    std::string cwd(4096, '\0');
    // ERANGE means the buffer is too small, so it doubles from 4096 to 8192 and so on; another
    // error gives an empty string, which MakeRef reports as ioErr.
    while (getcwd(cwd.data(), cwd.size()) == nil) {
      if (errno != ERANGE) return std::string();
      cwd.resize(cwd.size() * 2);
    }
    cwd.resize(cwd.find('\0'));
    abs = FileCatalog::JoinPath(cwd, path);
  }
  while (abs.size() > 1 && abs.back() == '/') abs.pop_back();
  return abs;
}

}  // namespace

FileCatalog& FileCatalog::Instance() {
  static FileCatalog gCatalog;
  return gCatalog;
}

// Defined here, where FolderIterator is complete; the map's unique_ptr could not delete the type
// that the header only declares.
FileCatalog::FileCatalog() = default;
FileCatalog::~FileCatalog() = default;

OSErr FileCatalog::StatusOfErrno(int error) {
  switch (error) {
    case ENOENT:
      return fnfErr;
    case ENOTDIR:
      return dirNFErr;
    case EACCES:
    case EPERM:
    case EROFS:
      return permErr;
    case EEXIST:
      return dupFNErr;
    case ENAMETOOLONG:
      return bdNamErr;
    case ELOOP:
      return notAFileErr;
    default:
      return ioErr;
  }
}

std::string FileCatalog::JoinPath(const std::string& folder, const std::string& name) {
  // Avoids a doubled slash: "/" and "a" give "/a", while "/a" and "b" give "/a/b".
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

void FileCatalog::FillInfo(const struct stat& st, const std::string& name, FSCatalogInfo* info) {
  if (info == nil) return;
  *info = FSCatalogInfo{};
  if (S_ISDIR(st.st_mode)) {
    info->nodeFlags = kFSNodeIsDirectoryMask;
  } else {
    info->dataLogicalSize = uint64(st.st_size);
  }
  info->contentModDate = int64(st.st_mtim.tv_sec);
  FileNameCodec::ToUniStr(name, &info->name);
}

OSStatus FileCatalog::MakeRef(const std::string& path, FSRef* ref, Boolean* isDirectory) {
  // A NUL inside the path would end it early at c_str(), and the reference would then hold a
  // different path from the one checked.
  if (ref == nil || path.empty() || path.find('\0') != std::string::npos) return paramErr;
  const std::string abs = AbsolutePath(path);
  if (abs.empty()) return ioErr;
  struct stat st {};
  // stat follows links, so a reference made through a link keeps the link's path but the target's
  // identity.
  if (stat(abs.c_str(), &st) != 0) {
    // A path through a plain file ("file/x") is simply not there.
    const OSErr err = StatusOfErrno(errno);
    return err == dirNFErr ? fnfErr : err;
  }
  *ref = FSRef{abs, uint64(st.st_dev), uint64(st.st_ino)};
  if (isDirectory != nil) *isDirectory = S_ISDIR(st.st_mode) ? 1 : 0;
  return noErr;
}

OSErr FileCatalog::Compare(const FSRef& a, const FSRef& b) {
  if (!a.IsValid() || !b.IsValid()) return paramErr;
  return a.device == b.device && a.inode == b.inode ? noErr : errFSRefsDifferent;
}

OSErr FileCatalog::GetInfo(const FSRef& ref, FSCatalogInfo* info, HFSUniStr255* name, FSRef* parent) {
  if (!ref.IsValid()) return paramErr;
  struct stat st {};
  if (stat(ref.path.c_str(), &st) != 0 || !SameIdentity(st, ref)) return fnfErr;
  // "/a/b" gives the name "b" and parent "/a"; "/a" has its slash at 0 and gives parent "/"; "/"
  // leaves an empty base, so it is named "/" and is its own parent.
  const size_t slash = ref.path.find_last_of('/');
  const std::string base = slash == std::string::npos ? ref.path : ref.path.substr(slash + 1);
  FillInfo(st, base.empty() ? "/" : base, info);
  if (name != nil) FileNameCodec::ToUniStr(base.empty() ? "/" : base, name);
  if (parent != nil) {
    const std::string up = slash == 0 || slash == std::string::npos ? "/" : ref.path.substr(0, slash);
    const OSStatus err = MakeRef(up, parent, nil);
    if (err != noErr) return OSErr(err);
  }
  return noErr;
}

// On success the caller owns the descriptor and must close it.
int FileCatalog::OpenFolder(const FSRef& folder, OSErr* err) {
  OSErr dummy = noErr;
  if (err == nil) err = &dummy;
  if (!folder.IsValid()) {
    *err = paramErr;
    return -1;
  }
  const int fd = open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    *err = StatusOfErrno(errno);
    return -1;
  }
  struct stat st {};
  // The check is made on the open descriptor, not the path, so a folder swapped in after open
  // cannot pass for the verified one.
  if (fstat(fd, &st) != 0 || !SameIdentity(st, folder)) {
    // The path now leads to another folder than the one the reference was made for.
    close(fd);
    *err = fnfErr;
    return -1;
  }
  *err = noErr;
  return fd;
}

OSErr FileCatalog::FindNamed(const FSRef& folder, const UniChar* name, UniCharCount length, FSRef* out) {
  std::string fileName;
  if (!FileNameCodec::ToFileName(name, length, &fileName)) return bdNamErr;
  OSErr err = noErr;
  const int fd = OpenFolder(folder, &err);
  if (fd < 0) return err;
  struct stat st {};
  // A link is examined itself, not followed, so it is neither file nor folder below and answers
  // notAFileErr.
  const int rc = fstatat(fd, fileName.c_str(), &st, AT_SYMLINK_NOFOLLOW);
  // Saved at once because close may overwrite errno.
  const int error = errno;
  close(fd);
  if (rc != 0) return StatusOfErrno(error);
  if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return notAFileErr;
  if (out != nil) *out = FSRef{JoinPath(folder.path, fileName), uint64(st.st_dev), uint64(st.st_ino)};
  return noErr;
}

OSErr FileCatalog::CreateNamed(const FSRef& folder, const UniChar* name, UniCharCount length, FSRef* out) {
  std::string fileName;
  if (!FileNameCodec::ToFileName(name, length, &fileName)) return bdNamErr;
  OSErr err = noErr;
  const int dirFD = OpenFolder(folder, &err);
  if (dirFD < 0) return err;
  // O_EXCL with O_NOFOLLOW: an existing entry, a link included, is never opened.
  const int fd = openat(dirFD, fileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  const int error = errno;
  close(dirFD);
  if (fd < 0) return StatusOfErrno(error);
  struct stat st {};
  // Identity comes from the descriptor just created, so it stays right even if the name is
  // replaced meanwhile. The file is left empty and closed.
  const int rc = fstat(fd, &st);
  close(fd);
  if (rc != 0) return ioErr;
  if (out != nil) *out = FSRef{JoinPath(folder.path, fileName), uint64(st.st_dev), uint64(st.st_ino)};
  return noErr;
}

namespace {

// The folder part and the entry name of a reference's path.
bool SplitPath(const std::string& path, std::string* folder, std::string* name) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos || slash + 1 >= path.size()) return false;
  *folder = slash == 0 ? std::string("/") : path.substr(0, slash);
  *name = path.substr(slash + 1);
  return *name != "." && *name != "..";
}

// Opens the folder holding `file` and checks that the entry there is still
// the plain file the reference was made for; answers the folder's
// descriptor and the entry's name, or -1 and the status.
int OpenParentOfPlainFile(const FSRef& file, std::string* name, OSErr* err) {
  std::string folder;
  if (!file.IsValid() || !SplitPath(file.path, &folder, name)) {
    *err = paramErr;
    return -1;
  }
  const int dirFD = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFD < 0) {
    *err = FileCatalog::StatusOfErrno(errno);
    return -1;
  }
  struct stat st {};
  if (fstatat(dirFD, name->c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !SameIdentity(st, file)) {
    close(dirFD);
    *err = fnfErr;
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    close(dirFD);
    *err = notAFileErr;
    return -1;
  }
  *err = noErr;
  return dirFD;
}

}  // namespace

OSErr FileCatalog::RenameReplacing(const FSRef& file, const UniChar* name, UniCharCount length, FSRef* out) {
  std::string newName;
  if (!FileNameCodec::ToFileName(name, length, &newName)) return bdNamErr;
  std::string oldName;
  OSErr err = noErr;
  const int dirFD = OpenParentOfPlainFile(file, &oldName, &err);
  if (dirFD < 0) return err;
  struct stat existing {};
  if (fstatat(dirFD, newName.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(existing.st_mode)) {
    close(dirFD);
    return notAFileErr;
  }
  const int rc = renameat(dirFD, oldName.c_str(), dirFD, newName.c_str());
  const int error = errno;
  close(dirFD);
  if (rc != 0) return StatusOfErrno(error);
  if (out != nil) {
    std::string folder, ignored;
    SplitPath(file.path, &folder, &ignored);
    *out = FSRef{JoinPath(folder, newName), file.device, file.inode};
  }
  return noErr;
}

OSErr FileCatalog::DeleteFile(const FSRef& file) {
  std::string name;
  OSErr err = noErr;
  const int dirFD = OpenParentOfPlainFile(file, &name, &err);
  if (dirFD < 0) return err;
  const int rc = unlinkat(dirFD, name.c_str(), 0);
  const int error = errno;
  close(dirFD);
  return rc == 0 ? noErr : StatusOfErrno(error);
}

OSErr FileCatalog::OpenIterator(const FSRef& folder, FSIteratorFlags flags, FSIterator* out) {
  if (out == nil) return paramErr;
  *out = nil;
  if (flags != kFSIterateFlat) return paramErr;
  std::unique_ptr<FolderIterator> iterator;
  // The folder is opened before the lock is taken, so a slow disk does not hold up other listings.
  const OSErr err = FolderIterator::Open(folder, &iterator);
  if (err != noErr) return err;
  std::lock_guard<std::mutex> lock(fMutex);
  // Numbers start at 1 and are not reused, so a handle is never nil and a closed one does not come
  // to mean a newer listing.
  const uintptr_t handle = fNextHandle++;
  fIterators.emplace(handle, std::move(iterator));
  *out = reinterpret_cast<FSIterator>(handle);
  return noErr;
}

OSErr FileCatalog::NextEntries(FSIterator iterator, ItemCount maximum, ItemCount* actual, Boolean* containerChanged,
                               FSCatalogInfo* infos, FSRef* refs, HFSUniStr255* names) {
  if (actual != nil) *actual = 0;
  std::lock_guard<std::mutex> lock(fMutex);
  const auto it = fIterators.find(reinterpret_cast<uintptr_t>(iterator));
  if (it == fIterators.end()) return paramErr;
  return it->second->Next(maximum, actual, containerChanged, infos, refs, names);
}

OSErr FileCatalog::CloseIterator(FSIterator iterator) {
  std::lock_guard<std::mutex> lock(fMutex);
  // Erasing destroys the FolderIterator; an unknown handle erases nothing and gets paramErr.
  return fIterators.erase(reinterpret_cast<uintptr_t>(iterator)) == 1 ? noErr : paramErr;
}

size_t FileCatalog::OpenIteratorCount() const {
  std::lock_guard<std::mutex> lock(fMutex);
  return fIterators.size();
}
