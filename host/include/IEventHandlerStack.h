// IEventHandlerStack (IID 0x10A, on the application boss): the application's
// stack of event handlers. User input goes to the top handler first and down
// the stack until one takes it. The stack holds a reference to each handler
// from Push to Remove (or until the application goes). Main thread only; a
// handler may push or remove handlers while it handles an event.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "InputEvent.h"

class IEventHandler;

class IEventHandlerStack : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x10A };

  // Pushes the handler on top. `flags` is kept for the older callers' second
  // argument and changes nothing. Pushing a handler already on the stack
  // pushes it once more (each push needs its own Remove).
  virtual void Push(IEventHandler* handler, int32 flags = 0) = 0;
  // Removes the newest entry of the handler; nothing when it is not there.
  virtual void Remove(IEventHandler* handler) = 0;
  virtual int32 GetCount() const = 0;
  // The n-th handler from the top (0: the top), not AddRef'ed; nil out of range.
  virtual IEventHandler* GetNthFromTop(int32 n) const = 0;
  // Delivers the event from the top down; answers kTrue when a handler took it.
  virtual bool16 Dispatch(InputEvent& e) = 0;
  // The top handler that can have the key focus, or nil (not AddRef'ed).
  virtual IEventHandler* GetKeyFocusHandler() const = 0;
};
