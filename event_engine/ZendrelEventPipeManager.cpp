/*
 * Turns an application bundle into a running process with a pipe bound to it, then relays calls to
 * the pipes made so far. Creation goes from path to file reference, launch, process search and
 * pipe, answering nil at the first step that fails. Sending and polling both loop over a copy of
 * the shared pipe list.
 */
#include "ZendrelEventPipeManager.h"

#include "CreateObject.h"
#include "FileUtils.h"
#include "IZendrelEventPipe.h"
#include "InterfacePtr.h"
#include "OSServices.h"
#include "ZendrelEventPipe.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelEventPipeManager, kZendrelEventPipeManagerImpl, kPlain);

namespace {

// The launch of a companion: not brought to the front.
constexpr LSLaunchFlags kCompanionLaunchFlags = 0x20B00;

}  // namespace

ZendrelEventPipeManager::~ZendrelEventPipeManager() {
  const K2Vector<IZendrelEventPipe*> pipes = fPipes;
  fPipes.clear();
  for (IZendrelEventPipe* pipe : pipes) {
    // Every pipe in the list was made by this manager from the pipe boss.
    static_cast<ZendrelEventPipe*>(pipe)->DetachManager();
    // A caller may still hold its own reference, so the pipe can outlive this call; hence the
    // detaching first.
    pipe->Release();
  }
}

IZendrelEventPipe* ZendrelEventPipeManager::CreateEventPipe(const IDFile& application) {
  if (!FileUtils::IsDirectory(application)) return nil;
  FSRef bundle;
  Boolean isFolder = 0;
  if (FSPathMakeRef(application.GetPath(), &bundle, &isFolder) != noErr || !isFolder) return nil;

  LSLaunchFSRefSpec spec;
  spec.appRef = &bundle;
  spec.launchFlags = kCompanionLaunchFlags;
  if (LSOpenFromRefSpec(&spec, nil) != noErr) return nil;

  // kNoProcess starts the enumeration at the first process; the loop ends at the first bundle
  // match or when GetNextProcess runs out.
  ProcessSerialNumber psn{0, kNoProcess};
  bool found = false;
  while (!found && GetNextProcess(&psn) == noErr) {
    FSRef location;
    found = GetProcessBundleLocation(&psn, &location) == noErr && FSCompareFSRefs(&location, &bundle) == noErr;
  }
  // The launch has already succeeded here, so nil does not mean that nothing was started.
  if (!found) return nil;

  InterfacePtr<IZendrelEventPipe> pipe(
      static_cast<IZendrelEventPipe*>(CreateObject(kZendrelEventPipeBoss, IID_IZENDRELEVENTPIPE)));
  if (!pipe) return nil;
  pipe->Init(this, application, psn);
  pipe->AddRef();  // the list's reference
  fPipes.push_back(pipe.get());
  return pipe.forget();
}

void ZendrelEventPipeManager::SendEvent(const IDFile& application, const WideString& eventCode,
                                        const WideString& eventData) {
  // A pipe added during the loop changes only fPipes, so the iteration stays valid and skips it.
  const K2Vector<IZendrelEventPipe*> pipes = fPipes;
  for (IZendrelEventPipe* pipe : pipes)
    if (pipe->IsTargetedTo(application)) pipe->SendEvent(eventCode, eventData);
}

void ZendrelEventPipeManager::ProcessReceivedEvents() const {
  const K2Vector<IZendrelEventPipe*> pipes = fPipes;
  for (IZendrelEventPipe* pipe : pipes) pipe->ProcessReceivedEvents();
}
