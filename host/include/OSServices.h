// The desktop operating-system services a plug-in may call directly: launching
// applications and documents, finding and comparing processes, the window
// manager's front window and application-modal state, and listing a folder or
// creating one named file inside it.
//
// They keep the names a desktop plug-in knows them by, but the types are this
// host's own: an FSRef is a path together with the (device, inode) identity of
// the file it named when it was made, a process serial number carries the pid
// in its low word, and a window reference is a handle of the host's window
// model. All calls answer 0 (noErr) on success and a negative status otherwise;
// none of them throws. They are meant for the host's main thread, but each
// service guards its own state, so a call from another thread is safe too.
#pragma once

#include <string>

#include "ZZTypes.h"

// ---------------------------------------------------------------------------
// Basic types and status codes

using OSStatus = int32;
using OSErr = int16;
using Boolean = uint8;
using UniChar = UTF16TextChar;
using UniCharCount = uint32;
using ItemCount = uint32;
using TextEncoding = uint32;

constexpr TextEncoding kTextEncodingUnknown = 0xFFFF;

constexpr OSErr noErr = 0;
constexpr OSErr paramErr = -50;                         // missing or malformed argument
constexpr OSErr ioErr = -36;                            // the file system refused for another reason
constexpr OSErr bdNamErr = -37;                         // not usable as one file name
constexpr OSErr fnfErr = -43;                           // no such file (or the reference went stale)
constexpr OSErr dupFNErr = -48;                         // a file of that name exists already
constexpr OSErr permErr = -54;                          // not allowed to look at it
constexpr OSErr dirNFErr = -120;                        // not a folder
constexpr OSErr procNotFound = -600;                    // no such process, or it has ended
constexpr OSErr notAFileErr = -1302;                    // neither a plain file nor a folder (a link, a device)
constexpr OSErr errFSNoMoreItems = -1417;               // a folder listing has no more entries
constexpr OSErr errFSRefsDifferent = -1420;             // two references name different files
constexpr OSErr errFSPathTooLong = -2110;               // the caller's path buffer is too small
constexpr OSErr errInvalidWindowRef = -5600;            // no open window has this reference
constexpr OSErr errWindowNotInModalState = -5601;       // ending a modal state that was not begun
constexpr OSStatus kLSLaunchFailedErr = -10810;         // the process could not be started
constexpr OSStatus kLSApplicationNotFoundErr = -10814;  // no application, and no default opener set
constexpr OSStatus kLSNoExecutableErr = -10827;         // the application is not an executable

// ---------------------------------------------------------------------------
// File-system references

// A file or folder as the File Manager hands it out. path is always absolute
// (never begins with "-", so it can be handed to a program as an argument);
// device and inode identify the file it named when the reference was made, and
// references compare by that identity, not by path.
struct FSRef {
  std::string path;
  uint64 device = 0;
  uint64 inode = 0;

  bool IsValid() const { return !path.empty(); }
};

// A name of up to 255 UTF-16 units, as folder listings report it.
struct HFSUniStr255 {
  uint16 length = 0;
  UniChar unicode[255] = {};
};

using FSCatalogInfoBitmap = uint32;
constexpr FSCatalogInfoBitmap kFSCatInfoNone = 0;
constexpr FSCatalogInfoBitmap kFSCatInfoGettableInfo = 0xFFFFFFFF;

constexpr uint16 kFSNodeIsDirectoryMask = 0x0010;

// What a listing tells about one entry. Every field is filled whatever
// information bitmap the caller passes.
struct FSCatalogInfo {
  uint16 nodeFlags = 0;        // kFSNodeIsDirectoryMask for a folder
  uint64 dataLogicalSize = 0;  // bytes of a plain file, 0 for a folder
  int64 contentModDate = 0;    // modification time, seconds since 1970
  HFSUniStr255 name;           // the entry's name within its folder

  bool IsFolder() const { return (nodeFlags & kFSNodeIsDirectoryMask) != 0; }
};

// Makes a reference for an existing file or folder; a relative path is taken
// from the current directory. fnfErr when nothing is there. isDirectory may be nil.
OSStatus FSPathMakeRef(const uint8* path, FSRef* ref, Boolean* isDirectory);
OSStatus FSPathMakeRef(const std::string& path, FSRef* ref, Boolean* isDirectory = nil);

// Writes the reference's path, NUL-terminated, into path (maxPathSize bytes in
// all); errFSPathTooLong when it does not fit.
OSStatus FSRefMakePath(const FSRef* ref, uint8* path, uint32 maxPathSize);
OSStatus FSRefMakePath(const FSRef* ref, std::string* path);

// noErr when both name the same file (same device and inode), errFSRefsDifferent
// when they do not, paramErr for a missing or empty reference.
OSErr FSCompareFSRefs(const FSRef* ref1, const FSRef* ref2);

// Information about one file or folder; outName and parentRef may be nil.
OSErr FSGetCatalogInfo(const FSRef* ref, FSCatalogInfoBitmap whichInfo, FSCatalogInfo* catalogInfo,
                       HFSUniStr255* outName, FSRef* parentRef);

// Finds the entry called name directly inside the folder parentRef. The name is
// one file name (never a path): empty names, names holding "/" or NUL, "." and
// ".." and names longer than the file system allows give bdNamErr. fnfErr when
// no entry has that name; notAFileErr when the entry is a symbolic link or a
// special file, so that writing to it cannot reach a file outside the folder.
// textEncodingHint is ignored.
OSErr FSMakeFSRefUnicode(const FSRef* parentRef, UniCharCount nameLength, const UniChar* name,
                         TextEncoding textEncodingHint, FSRef* newRef);

// Creates an empty plain file called name directly inside the folder parentRef
// and answers its reference in newRef (may be nil). Names are checked as above;
// an existing entry of that name (file, folder or link) gives dupFNErr and is
// left untouched. The file is created relative to the folder itself, never by
// following a link. whichInfo and catalogInfo are ignored (catalogInfo may be nil).
OSErr FSCreateFileUnicode(const FSRef* parentRef, UniCharCount nameLength, const UniChar* name,
                          FSCatalogInfoBitmap whichInfo, const FSCatalogInfo* catalogInfo, FSRef* newRef);

// Renames the plain file ref to name inside the same folder, replacing a plain
// file of that name in one step (readers see the old file or the new one,
// never a mix). The name is checked as above; an existing entry of that name
// that is not a plain file (a folder, a link) gives notAFileErr and is left
// untouched; fnfErr when ref no longer names the file it was made for.
// newRef (may be nil) receives the renamed file. This host's own call.
OSErr FSRenameUnicodeReplacing(const FSRef* ref, UniCharCount nameLength, const UniChar* name, FSRef* newRef);

// Deletes the plain file ref (fnfErr when it no longer names the file it was
// made for; notAFileErr for a folder). The entry is removed relative to its
// folder, never by following a link.
OSErr FSDeleteObject(const FSRef* ref);

// ---------------------------------------------------------------------------
// Folder listing

struct OpaqueFSIterator;
using FSIterator = OpaqueFSIterator*;

using FSIteratorFlags = uint32;
constexpr FSIteratorFlags kFSIterateFlat = 0;     // the folder's own entries
constexpr FSIteratorFlags kFSIterateSubtree = 1;  // not offered: paramErr

// Opens a listing of the entries directly inside container ("." and ".."
// excluded), in byte order of their names so that every run lists alike.
// The names are taken when the listing opens; an entry removed afterwards is
// skipped. dirNFErr when container is not a folder.
OSErr FSOpenIterator(const FSRef* container, FSIteratorFlags iteratorFlags, FSIterator* iterator);

// Hands out up to maximumObjects further entries. Each of catalogInfos, refs and
// names may be nil; given, it has room for maximumObjects entries.
// containerChanged may be nil. The call answers noErr whenever it hands out at
// least one entry, and errFSNoMoreItems (with *actualObjects 0) once the listing
// is exhausted; paramErr for an iterator that is not open.
OSErr FSGetCatalogInfoBulk(FSIterator iterator, ItemCount maximumObjects, ItemCount* actualObjects,
                           Boolean* containerChanged, FSCatalogInfoBitmap whichInfo, FSCatalogInfo* catalogInfos,
                           FSRef* refs, HFSUniStr255* names);

// Ends a listing; paramErr for an iterator that is not open (closing twice is harmless).
OSErr FSCloseIterator(FSIterator iterator);

// ---------------------------------------------------------------------------
// Processes

// A process: high word 0, low word the pid. The two special values in the low
// word are never pids.
struct ProcessSerialNumber {
  uint32 highLongOfPSN = 0;
  uint32 lowLongOfPSN = 0;
};

enum : uint32 {
  kNoProcess = 0,                // no process; starts a walk of GetNextProcess
  kCurrentProcess = 0xFFFFFFFEu  // this process, whatever its pid
};

inline ProcessSerialNumber ProcessSerialNumberForPid(int32 pid) { return ProcessSerialNumber{0, uint32(pid)}; }

// Steps psn to the next running process in pid order (kNoProcess starts the
// walk, kCurrentProcess is this process). Ended processes are not listed. At the
// end of the walk psn becomes kNoProcess and the answer is procNotFound.
OSErr GetNextProcess(ProcessSerialNumber* psn);

// The application file of a running process: for a process launched through
// LSOpenFromRefSpec the application it was launched as (a folder for an
// application bundle), otherwise the executable the process runs. procNotFound
// once the process has ended; permErr when the system does not tell.
OSStatus GetProcessBundleLocation(const ProcessSerialNumber* psn, FSRef* location);

OSErr GetCurrentProcess(ProcessSerialNumber* psn);

// The process whose window is in front: the one last brought forward while it
// still runs, else this process.
OSErr GetFrontProcess(ProcessSerialNumber* psn);

// Brings a running process to the front (for this headless host: records it as
// the front process). procNotFound for a process that has ended.
OSErr SetFrontProcess(const ProcessSerialNumber* psn);

// *result is true when both name the same process (kCurrentProcess is this
// process). paramErr for kNoProcess or a serial number this host never hands out.
OSErr SameProcess(const ProcessSerialNumber* psn1, const ProcessSerialNumber* psn2, Boolean* result);

// ---------------------------------------------------------------------------
// Launching

using LSLaunchFlags = uint32;
constexpr LSLaunchFlags kLSLaunchStandard = 0x00020900;    // the plain launch a plug-in asks for
constexpr LSLaunchFlags kLSLaunchDontSwitch = 0x00000200;  // leave the front process as it is
constexpr LSLaunchFlags kLSLaunchAsync = 0x00010000;       // do not wait for the program to start

// What to launch. The application is run directly (never through a shell) with
// the paths of the documents as its arguments, one argument each. An
// application that is a folder (a bundle) runs the executable "AppRun" inside
// it. Without an application the documents go to the default opener: the
// program named by the environment variable ZZ_DEFAULT_OPENER (a path, run
// directly); when that is not set the launch fails with kLSApplicationNotFoundErr.
struct LSLaunchFSRefSpec {
  const FSRef* appRef = nil;  // may be nil: use the default opener
  ItemCount numDocs = 0;
  const FSRef* itemRefs = nil;       // numDocs references
  const void* passThruParams = nil;  // no parameters are passed on; must be nil
  LSLaunchFlags launchFlags = kLSLaunchStandard;
  void* asyncRefCon = nil;                     // unused
  ProcessSerialNumber* launchedProcess = nil;  // when given, receives the new process
};

// Starts the program. Without kLSLaunchAsync the call returns once the program
// itself runs (its executable was loaded) and reports a program that cannot be
// started as an error; with it the call does not wait. Unless
// kLSLaunchDontSwitch is set the new process becomes the front process.
// outLaunchedRef (may be nil) receives the application that was run. The
// launched process is remembered so that once it ends it reads as gone.
OSStatus LSOpenFromRefSpec(const LSLaunchFSRefSpec* inLaunchSpec, FSRef* outLaunchedRef);

// ---------------------------------------------------------------------------
// Windows

struct OpaqueWindowRef;
using WindowRef = OpaqueWindowRef*;

// The frontmost open window of the application, or nil (a headless run has none
// unless the host opened one).
WindowRef FrontWindow();

// Puts the application into its modal state for window (nil: for the
// application without a window); while it lasts, only that window takes input.
// Begins nest. errInvalidWindowRef for a reference that names no open window.
OSStatus BeginAppModalStateForWindow(WindowRef window);

// Ends the newest modal state begun for window; errWindowNotInModalState when
// none was begun for it.
OSStatus EndAppModalStateForWindow(WindowRef window);

// True while a modal state is on; *window (may be nil) receives the window of
// the newest one.
bool IsAppModalState(WindowRef* window = nil);

// For the host: open a window (it comes to the front), bring one to the front,
// close one (ending every modal state begun for it). Closing or selecting a
// window that is not open gives errInvalidWindowRef.
WindowRef CreateHostWindow(const std::string& title);
OSStatus SelectWindow(WindowRef window);
OSStatus CloseHostWindow(WindowRef window);
