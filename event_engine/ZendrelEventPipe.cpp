#include "ZendrelEventPipe.h"

#include "FileUtils.h"
#include "IZendrelEventPipeManager.h"
#include "InterfacePtr.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelEventPipe, kZendrelEventPipeImpl, kPlain);

ZendrelEventPipe::~ZendrelEventPipe() {
  Terminate(1);
  fManager = nil;
}

void ZendrelEventPipe::SendEvent(const WideString&, const WideString&) { ProcessReceivedEvents(); }

void ZendrelEventPipe::Terminate(int16 withoutProcessing) {
  if (withoutProcessing == 0) ProcessReceivedEvents();
}

void ZendrelEventPipe::Init(IZendrelEventPipeManager* manager, const IDFile& application,
                            const ProcessSerialNumber& process) {
  // The manager's own interface, found on its boss; not kept counted.
  InterfacePtr<IZendrelEventPipeManager> own(manager, IID_IZENDRELEVENTPIPEMANAGER);
  fManager = own.get();
  fTargetFile = application;
  fTargetProcess = process;
}

void ZendrelEventPipe::ProcessReceivedEvents() {}

bool16 ZendrelEventPipe::IsTargetedTo(const IDFile& application) const {
  return FileUtils::IsEqual(application, fTargetFile);
}

void ZendrelEventPipe::ProcessReceivedEvent(WideString, const WideString&) {}
