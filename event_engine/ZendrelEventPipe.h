// ZendrelEventPipe: one channel to a companion application that the event
// pipe manager launched: it knows the application's file and process and
// the manager that made it. The frame carries no messages yet: sending only
// polls for received events, and receiving does nothing.
//
// The pipe keeps its manager as a plain pointer, not a counted reference:
// the manager holds a reference to each of its pipes, and a counted pointer
// back would keep both alive for ever. The manager clears the pointer
// (DetachManager) before it lets its pipes go. Main thread only.
#pragma once

#include "CPMUnknown.h"
#include "IDFile.h"
#include "IZendrelEventPipe.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelEventPipe : public CPMUnknown<IZendrelEventPipe> {
 public:
  explicit ZendrelEventPipe(IPMUnknown* boss) : CPMUnknown<IZendrelEventPipe>(boss) {}
  ~ZendrelEventPipe() override;

  void SendEvent(const WideString& eventCode, const WideString& eventData) override;
  void Terminate(int16 withoutProcessing) override;
  void Init(IZendrelEventPipeManager* manager, const IDFile& application, const ProcessSerialNumber& process) override;
  void ProcessReceivedEvents() override;
  bool16 IsTargetedTo(const IDFile& application) const override;

  // One received event, handed on by ProcessReceivedEvents once there is a
  // transport; does nothing now.
  void ProcessReceivedEvent(WideString eventCode, const WideString& eventData);

  // The manager is going away: forget it.
  void DetachManager() { fManager = nil; }

  IZendrelEventPipeManager* GetManager() const { return fManager; }
  const ProcessSerialNumber& GetTargetProcess() const { return fTargetProcess; }

 private:
  IDFile fTargetFile;
  IZendrelEventPipeManager* fManager = nil;  // not counted
  ProcessSerialNumber fTargetProcess{0, 0};
};
