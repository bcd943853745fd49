// IZendrelEventPipe: one channel for exchanging events with a companion
// application the plug-in launched. The pipe holds a reference to the
// manager that made it.
#pragma once

#include "IDFile.h"
#include "IPMUnknown.h"
#include "OSServices.h"
#include "WideString.h"
#include "ZendrelID.h"

class IZendrelEventPipeManager;

class IZendrelEventPipe : public IPMUnknown {
 public:
  enum { kDefaultIID = IID_IZENDRELEVENTPIPE.Get() };

  virtual void SendEvent(const WideString& eventCode, const WideString& eventData) = 0;
  virtual void Terminate(int16 withoutProcessing) = 0;
  virtual void Init(IZendrelEventPipeManager* manager, const IDFile& application,
                    const ProcessSerialNumber& process) = 0;
  virtual void ProcessReceivedEvents() = 0;
  virtual bool16 IsTargetedTo(const IDFile& application) const = 0;
};
