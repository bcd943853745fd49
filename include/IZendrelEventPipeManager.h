// IZendrelEventPipeManager: launches companion applications, keeps one event
// pipe for each, and fans outgoing events and the polling of received events
// out to its pipes.
#pragma once

#include "IDFile.h"
#include "IPMUnknown.h"
#include "WideString.h"
#include "ZendrelID.h"

class IZendrelEventPipe;

class IZendrelEventPipeManager : public IPMUnknown {
 public:
  enum { kDefaultIID = IID_IZENDRELEVENTPIPEMANAGER.Get() };

  // Launches the application and answers a new pipe to it, or nil.
  virtual IZendrelEventPipe* CreateEventPipe(const IDFile& application) = 0;
  virtual void SendEvent(const IDFile& application, const WideString& eventCode, const WideString& eventData) = 0;
  virtual void ProcessReceivedEvents() const = 0;
};
