// ZendrelUtilities: launching documents and applications, and waiting,
// through the desktop services and the host's wait service.
#include <string>

#include "FileUtils.h"
#include "ISession.h"
#include "IWaitService.h"
#include "IWaitServiceAccess.h"
#include "IZendrelSessionMonitor.h"
#include "InterfacePtr.h"
#include "OSServices.h"
#include "ZendrelUtilities.h"

namespace {

// A launch argument as a file URL: a POSIX path (at least two units, "/"
// but not "//" in front) becomes a file URL whose path is the given one
// escaped, so that spaces, "%", quotes and every other byte come back out of
// the URL unchanged; anything else is taken as it stands.
WideString LaunchURL(const WideString& text) {
  const std::u16string& units = text.GetUnits();
  if (units.size() < 2 || units[0] != u'/' || units[1] == u'/') return text;
  static const char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char c : text.GetUTF8String()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      url += char(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 0xF];
    }
  }
  return WideString(url);
}

// The file-system reference of a launch argument, when its URL names an
// existing file or folder.
bool ResolveLaunchArgument(const WideString& text, FSRef* ref) {
  if (text.IsEmpty()) return false;
  IDFile file;
  if (!FileUtils::FileURLToSysFile(LaunchURL(text), file)) return false;
  return FSPathMakeRef(file.GetPath(), ref) == noErr;
}

}  // namespace

int32 ZendrelUtilities::LaunchWith(const WideString& document, const WideString& application, int32 flags) const {
  if (document.IsEmpty() && application.IsEmpty()) return kFailure;
  FSRef documentRef;
  FSRef applicationRef;
  const bool hasDocument = ResolveLaunchArgument(document, &documentRef);
  const bool hasApplication = ResolveLaunchArgument(application, &applicationRef);
  if (!hasDocument && !hasApplication) return kFailure;

  // The document and the application go to the program as separate
  // arguments of a spawn, never through a shell: a path is never read as a
  // command or an option.
  LSLaunchFSRefSpec spec;
  spec.appRef = hasApplication ? &applicationRef : nil;
  spec.numDocs = hasDocument ? 1 : 0;
  spec.itemRefs = hasDocument ? &documentRef : nil;
  spec.passThruParams = nil;
  spec.launchFlags = kLSLaunchStandard;
  if (flags & kLaunchDontBringToFront) spec.launchFlags |= kLSLaunchDontSwitch;
  if (flags & kLaunchAsync) spec.launchFlags |= kLSLaunchAsync;
  const OSStatus status = LSOpenFromRefSpec(&spec, nil);
  if (status != noErr) return status;

  // Only a launched application that was named can be found among the
  // processes; one the system chose for the document leaves the host free.
  if ((flags & kLaunchModal) == 0 || !hasApplication) return noErr;
  InterfacePtr<IZendrelSessionMonitor> session(GetExecutionContextSession(), IID_IZENDRELSESSIONMONITOR);
  if (!session) return noErr;
  ProcessSerialNumber psn{0, kNoProcess};
  while (GetNextProcess(&psn) == noErr) {
    FSRef location;
    if (GetProcessBundleLocation(&psn, &location) != noErr) continue;
    if (FSCompareFSRefs(&location, &applicationRef) == noErr) {
      session->SetModalUntilTerminationOf(CZendrelProcessId(psn));
      break;
    }
  }
  return noErr;
}

void ZendrelUtilities::Sleep(const PMReal& seconds, int16 flag) const {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IWaitServiceAccess> access(session, IID_IWAITSERVICEACCESS);
  if (!access) return;
  InterfacePtr<IWaitService> wait(access, IID_IWAITSERVICE);
  if (!wait) return;
  if (flag) wait->Wait(IWaitService::kYieldOnce);
  const double ms = double(seconds) * 1000.0;
  // Whole milliseconds, the fraction dropped; a negative, NaN or huge span
  // waits nothing or the longest wait the service takes.
  if (!(ms >= 0)) return;
  wait->Wait(ms >= 2147483647.0 ? int32(2147483647) : int32(ms));
}
