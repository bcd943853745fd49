// ZendrelEventPipeManager: launches companion applications and keeps one
// event pipe for each; it fans outgoing events out to the pipes targeted at
// an application and the polling of received events out to all of them.
// Lives on the session; no part of the plug-in asks for it yet.
//
// The manager holds one reference to each of its pipes and, when it goes,
// first makes each pipe forget it (the pipes do not count their manager),
// then lets them go. The launched applications keep running. Main thread only.
#pragma once

#include "CPMUnknown.h"
#include "IZendrelEventPipeManager.h"
#include "K2Vector.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelEventPipeManager : public CPMUnknown<IZendrelEventPipeManager> {
 public:
  explicit ZendrelEventPipeManager(IPMUnknown* boss) : CPMUnknown<IZendrelEventPipeManager>(boss) {}
  ~ZendrelEventPipeManager() override;

  // The application must be a folder (an application bundle); it is
  // launched and found among the running processes. Answers the new pipe
  // with a reference for the caller (the manager keeps its own), or nil,
  // launching nothing when the file is no bundle.
  IZendrelEventPipe* CreateEventPipe(const IDFile& application) override;
  void SendEvent(const IDFile& application, const WideString& eventCode, const WideString& eventData) override;
  void ProcessReceivedEvents() const override;

  int32 CountPipes() const { return fPipes.size(); }

 private:
  K2Vector<IZendrelEventPipe*> fPipes;  // one reference each
};
