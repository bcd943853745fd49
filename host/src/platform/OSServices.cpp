// The operating-system calls a plug-in makes, as thin wrappers over the
// process-wide service objects that keep their state.
#include "OSServices.h"

#include <unistd.h>

#include <cstring>

#include "platform/ApplicationLauncher.h"
#include "platform/FileCatalog.h"
#include "platform/ProcessTable.h"
#include "platform/WindowModel.h"

// --- File Manager -----------------------------------------------------------

OSStatus FSPathMakeRef(const uint8* path, FSRef* ref, Boolean* isDirectory) {
  if (path == nil) return paramErr;
  return FileCatalog::MakeRef(reinterpret_cast<const char*>(path), ref, isDirectory);
}

OSStatus FSPathMakeRef(const std::string& path, FSRef* ref, Boolean* isDirectory) {
  return FileCatalog::MakeRef(path, ref, isDirectory);
}

OSStatus FSRefMakePath(const FSRef* ref, uint8* path, uint32 maxPathSize) {
  if (ref == nil || path == nil || !ref->IsValid()) return paramErr;
  // The extra byte is the terminating zero: a path of 10 bytes needs maxPathSize 11. A buffer that
  // is too small is left untouched.
  if (ref->path.size() + 1 > maxPathSize) return errFSPathTooLong;
  std::memcpy(path, ref->path.c_str(), ref->path.size() + 1);
  return noErr;
}

OSStatus FSRefMakePath(const FSRef* ref, std::string* path) {
  // This form has no buffer limit, so errFSPathTooLong cannot come from it.
  if (ref == nil || path == nil || !ref->IsValid()) return paramErr;
  *path = ref->path;
  return noErr;
}

OSErr FSCompareFSRefs(const FSRef* ref1, const FSRef* ref2) {
  if (ref1 == nil || ref2 == nil) return paramErr;
  return FileCatalog::Compare(*ref1, *ref2);
}

// The bitmap is ignored: GetInfo receives only the output pointers, not which fields the caller
// asked for.
OSErr FSGetCatalogInfo(const FSRef* ref, FSCatalogInfoBitmap, FSCatalogInfo* catalogInfo, HFSUniStr255* outName,
                       FSRef* parentRef) {
  if (ref == nil) return paramErr;
  return FileCatalog::GetInfo(*ref, catalogInfo, outName, parentRef);
}

OSErr FSMakeFSRefUnicode(const FSRef* parentRef, UniCharCount nameLength, const UniChar* name, TextEncoding,
                         FSRef* newRef) {
  // A null name is accepted when its length is 0; FindNamed then decides what an empty name means.
  // The text encoding is ignored.
  if (parentRef == nil || newRef == nil || (name == nil && nameLength > 0)) return paramErr;
  return FileCatalog::FindNamed(*parentRef, name, nameLength, newRef);
}

// The bitmap and the catalog info are ignored, so attributes the caller supplies for the new file
// have no effect. Unlike in FSMakeFSRefUnicode, newRef is passed on without a null check.
OSErr FSCreateFileUnicode(const FSRef* parentRef, UniCharCount nameLength, const UniChar* name, FSCatalogInfoBitmap,
                          const FSCatalogInfo*, FSRef* newRef) {
  if (parentRef == nil || (name == nil && nameLength > 0)) return paramErr;
  return FileCatalog::CreateNamed(*parentRef, name, nameLength, newRef);
}

OSErr FSRenameUnicodeReplacing(const FSRef* ref, UniCharCount nameLength, const UniChar* name, FSRef* newRef) {
  if (ref == nil || (name == nil && nameLength > 0)) return paramErr;
  return FileCatalog::RenameReplacing(*ref, name, nameLength, newRef);
}

OSErr FSDeleteObject(const FSRef* ref) {
  if (ref == nil) return paramErr;
  return FileCatalog::DeleteFile(*ref);
}

OSErr FSOpenIterator(const FSRef* container, FSIteratorFlags iteratorFlags, FSIterator* iterator) {
  if (container == nil) return paramErr;
  // The iterator is known to the shared FileCatalog instance, so opening, reading and closing must
  // all go through that same instance.
  return FileCatalog::Instance().OpenIterator(*container, iteratorFlags, iterator);
}

OSErr FSGetCatalogInfoBulk(FSIterator iterator, ItemCount maximumObjects, ItemCount* actualObjects,
                           Boolean* containerChanged, FSCatalogInfoBitmap, FSCatalogInfo* catalogInfos, FSRef* refs,
                           HFSUniStr255* names) {
  return FileCatalog::Instance().NextEntries(iterator, maximumObjects, actualObjects, containerChanged, catalogInfos,
                                             refs, names);
}

OSErr FSCloseIterator(FSIterator iterator) { return FileCatalog::Instance().CloseIterator(iterator); }

// --- Process Manager --------------------------------------------------------

OSErr GetNextProcess(ProcessSerialNumber* psn) {
  if (psn == nil) return paramErr;
  // A walk starts from kNoProcess, which leaves after at 0. Each call replaces the serial number
  // with that of the next higher running pid, so the caller passes the result back in until
  // procNotFound.
  pid_t after = 0;
  // ResolvePid also refuses a high word, but it is not called for kNoProcess, so this test is what
  // catches a pair such as {1, kNoProcess}.
  if (psn->highLongOfPSN != 0) return paramErr;
  if (psn->lowLongOfPSN != kNoProcess && !ProcessTable::ResolvePid(*psn, &after)) return paramErr;
  pid_t next = 0;
  // At the end of the walk the serial number goes back to kNoProcess, so one more call starts a
  // new walk.
  if (!ProcessTable::Instance().NextRunning(after, &next)) {
    *psn = ProcessSerialNumber{0, kNoProcess};
    return procNotFound;
  }
  *psn = ProcessSerialNumberForPid(next);
  return noErr;
}

OSStatus GetProcessBundleLocation(const ProcessSerialNumber* psn, FSRef* location) {
  pid_t pid = 0;
  // Resolving only turns the number into a pid. Whether that process still runs is found out by
  // BundleLocation, which answers procNotFound if it has ended.
  if (psn == nil || location == nil || !ProcessTable::ResolvePid(*psn, &pid)) return paramErr;
  return ProcessTable::Instance().BundleLocation(pid, location);
}

OSErr GetCurrentProcess(ProcessSerialNumber* psn) {
  if (psn == nil) return paramErr;
  *psn = ProcessSerialNumberForPid(getpid());
  return noErr;
}

OSErr GetFrontProcess(ProcessSerialNumber* psn) {
  if (psn == nil) return paramErr;
  pid_t front = WindowModel::Instance().FrontPid();
  // With no process brought forward yet, or when the one in front has ended, this process counts
  // as the front one. The pid stored in the model is not changed by this.
  if (front == 0 || !ProcessTable::Instance().IsRunning(front)) front = getpid();
  *psn = ProcessSerialNumberForPid(front);
  return noErr;
}

OSErr SetFrontProcess(const ProcessSerialNumber* psn) {
  pid_t pid = 0;
  if (psn == nil || !ProcessTable::ResolvePid(*psn, &pid)) return paramErr;
  // A process that has ended cannot be brought forward. One that ends later is caught by
  // GetFrontProcess, which checks again.
  if (!ProcessTable::Instance().IsRunning(pid)) return procNotFound;
  WindowModel::Instance().SetFrontPid(pid);
  return noErr;
}

// Compares pids after resolving both numbers, so kCurrentProcess equals the serial number that
// carries this process's own pid. Neither process needs to be running.
OSErr SameProcess(const ProcessSerialNumber* psn1, const ProcessSerialNumber* psn2, Boolean* result) {
  pid_t a = 0;
  pid_t b = 0;
  // The result is cleared before the serial numbers are examined, so a caller that ignores the
  // status of a bad number reads "not the same".
  if (result == nil) return paramErr;
  *result = 0;
  if (psn1 == nil || psn2 == nil || !ProcessTable::ResolvePid(*psn1, &a) || !ProcessTable::ResolvePid(*psn2, &b)) {
    return paramErr;
  }
  *result = a == b ? 1 : 0;
  return noErr;
}

// --- Launch Services --------------------------------------------------------

OSStatus LSOpenFromRefSpec(const LSLaunchFSRefSpec* inLaunchSpec, FSRef* outLaunchedRef) {
  if (inLaunchSpec == nil) return paramErr;
  FSRef application;
  pid_t pid = 0;
  // Launch writes to locals, so on failure the caller's outputs and the front process stay as they
  // were.
  const OSStatus err = ApplicationLauncher::Instance().Launch(*inLaunchSpec, &application, &pid);
  if (err != noErr) return err;
  // The launched process comes to the front unless the caller set kLSLaunchDontSwitch.
  if ((inLaunchSpec->launchFlags & kLSLaunchDontSwitch) == 0) WindowModel::Instance().SetFrontPid(pid);
  // Both outputs are optional and are written only when the caller gave a place for them.
  if (inLaunchSpec->launchedProcess != nil) *inLaunchSpec->launchedProcess = ProcessSerialNumberForPid(pid);
  if (outLaunchedRef != nil) *outLaunchedRef = application;
  return noErr;
}

// --- Window Manager ---------------------------------------------------------

WindowRef FrontWindow() { return WindowModel::Instance().Front(); }

OSStatus BeginAppModalStateForWindow(WindowRef window) { return WindowModel::Instance().BeginModal(window); }

// Begin and end calls are matched by window: ending removes the newest state begun for that same
// window.
OSStatus EndAppModalStateForWindow(WindowRef window) { return WindowModel::Instance().EndModal(window); }

// A true answer with a null window means that the newest modal state belongs to the application
// itself, so the return value has to be tested, not the window.
bool IsAppModalState(WindowRef* window) { return WindowModel::Instance().IsModal(window); }

WindowRef CreateHostWindow(const std::string& title) { return WindowModel::Instance().Create(title); }

OSStatus SelectWindow(WindowRef window) { return WindowModel::Instance().Select(window); }

OSStatus CloseHostWindow(WindowRef window) { return WindowModel::Instance().Close(window); }
