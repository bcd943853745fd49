// EventHandlerStack: the application's event-handler stack (IEventHandlerStack
// on the application boss). Keeps one reference per entry; what is still on
// the stack when the application goes is released then.
#pragma once

#include <vector>

#include "CPMUnknown.h"
#include "IEventHandlerStack.h"

class EventHandlerStack : public CPMUnknown<IEventHandlerStack> {
 public:
  explicit EventHandlerStack(IPMUnknown* boss) : CPMUnknown<IEventHandlerStack>(boss) {}
  ~EventHandlerStack() override;

  void Push(IEventHandler* handler, int32 flags) override;
  void Remove(IEventHandler* handler) override;
  int32 GetCount() const override { return int32(fHandlers.size()); }
  IEventHandler* GetNthFromTop(int32 n) const override;
  bool16 Dispatch(InputEvent& e) override;
  IEventHandler* GetKeyFocusHandler() const override;

  // Hands one event to one handler's operation for its kind.
  static bool16 Deliver(IEventHandler* handler, InputEvent& e);

 private:
  std::vector<IEventHandler*> fHandlers;  // bottom first; one reference each
};
