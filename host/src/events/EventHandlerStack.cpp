/*
 * Keeps the handlers in a vector whose back is the top of the stack, and offers an event from the
 * top down until one handler answers true. Push takes a reference that Remove or the destructor
 * gives back; the pointers answered by the lookup methods carry no reference of their own.
 * Dispatch walks a referenced copy, and Deliver picks the handler method for the event's kind.
 */
#include "events/EventHandlerStack.h"

#include <algorithm>

#include "HostIDs.h"
#include "IEventHandler.h"
#include "InterfacePtr.h"
#include "events/EventAreaIDs.h"
#include "objects/HostContribution.h"

EventHandlerStack::~EventHandlerStack() {
  // Released newest first, as they were stacked; a handler's release may not
  // come back here, so the list is emptied before.
  std::vector<IEventHandler*> handlers;
  handlers.swap(fHandlers);
  for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) (*it)->Release();
}

// A handler pushed twice has two entries with a reference each, and needs two removes. Nil is
// ignored, and so are the flags.
void EventHandlerStack::Push(IEventHandler* handler, int32 /*flags*/) {
  if (!handler) return;
  handler->AddRef();
  fHandlers.push_back(handler);
}

void EventHandlerStack::Remove(IEventHandler* handler) {
  // Searched from the top, so the newest entry of a handler goes first.
  auto it = std::find(fHandlers.rbegin(), fHandlers.rend(), handler);
  if (it == fHandlers.rend()) return;
  // A reverse iterator's base() lies one past its element, hence the extra step. In {A, B, A} the
  // match is the top A, std::next stands on B, and its base() is index 2, the top A again.
  fHandlers.erase(std::next(it).base());
  // Comes after the erase, because this may be the last reference and the list must not hold a
  // dead pointer.
  handler->Release();
}

IEventHandler* EventHandlerStack::GetNthFromTop(int32 n) const {
  if (n < 0 || n >= GetCount()) return nil;
  // With three entries, n = 0 gives index 2 (the top) and n = 2 gives index 0.
  return fHandlers[fHandlers.size() - 1 - size_t(n)];
}

bool16 EventHandlerStack::Dispatch(InputEvent& e) {
  // A handler may change the stack while it handles the event: walk a copy
  // that keeps each handler alive, and skip the ones removed meanwhile.
  std::vector<InterfacePtr<IEventHandler>> snapshot;
  for (auto it = fHandlers.rbegin(); it != fHandlers.rend(); ++it) {
    (*it)->AddRef();
    // The InterfacePtr takes over the reference added above and releases it when the snapshot
    // goes.
    snapshot.emplace_back(*it);
  }
  for (const InterfacePtr<IEventHandler>& h : snapshot) {
    // Checked against the live stack. A handler pushed during this event is not in the snapshot
    // and does not see it.
    if (std::find(fHandlers.begin(), fHandlers.end(), h.get()) == fHandlers.end()) continue;
    if (Deliver(h.get(), e)) return kTrue;
  }
  return kFalse;
}

// The topmost handler that accepts key focus wins; nil when none does.
IEventHandler* EventHandlerStack::GetKeyFocusHandler() const {
  for (auto it = fHandlers.rbegin(); it != fHandlers.rend(); ++it)
    if ((*it)->CanHaveKeyFocus()) return *it;
  return nil;
}

bool16 EventHandlerStack::Deliver(IEventHandler* h, InputEvent& e) {
  switch (e.kind) {
    case InputEvent::kActivate:
      return h->Activate(&e);
    case InputEvent::kDeactivate:
      return h->Deactivate(&e);
    case InputEvent::kSuspend:
      return h->Suspend(&e);
    case InputEvent::kResume:
      return h->Resume(&e);
    case InputEvent::kMouseMove:
      return h->MouseMove(&e);
    case InputEvent::kMouseDrag:
      return h->MouseDrag(&e);
    case InputEvent::kLButtonDn:
      return h->LButtonDn(&e);
    case InputEvent::kRButtonDn:
      return h->RButtonDn(&e);
    case InputEvent::kMButtonDn:
      return h->MButtonDn(&e);
    case InputEvent::kLButtonUp:
      return h->LButtonUp(&e);
    case InputEvent::kRButtonUp:
      return h->RButtonUp(&e);
    case InputEvent::kMButtonUp:
      return h->MButtonUp(&e);
    case InputEvent::kButtonDblClk:
      return h->ButtonDblClk(&e);
    case InputEvent::kButtonTrplClk:
      return h->ButtonTrplClk(&e);
    case InputEvent::kButtonQuadClk:
      return h->ButtonQuadClk(&e);
    case InputEvent::kButtonQuintClk:
      return h->ButtonQuintClk(&e);
#if ZZ_HOST_CS3
    case InputEvent::kMouseWheel:
      return h->MouseWheel(&e);
    case InputEvent::kMenu:
      return kFalse;  // menus do not go through handlers here
#else
    case InputEvent::kMouseWheel:
      return kFalse;  // no wheel in this host version
    case InputEvent::kMenu:
      return h->Menu(&e);
#endif
    case InputEvent::kControlCmd:
      return h->ControlCmd(&e);
    case InputEvent::kKeyDown:
      return h->KeyDown(&e);
    case InputEvent::kKeyCmd:
      return h->KeyCmd(&e);
    case InputEvent::kKeyUp:
      return h->KeyUp(&e);
    case InputEvent::kUpdate:
      return h->Update(&e);
    case InputEvent::kPlatformEvent:
      return h->PlatformEvent(&e);
  }
  // A kind without a case counts as unhandled, so Dispatch goes on to the next handler.
  return kFalse;
}

namespace {

HostContribution gEvents([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<EventHandlerStack>(kEventHandlerStackImpl, "EventHandlerStack"));
  def.addIns.push_back(AddInDefinition{kApplicationBoss, {{IID_IEVENTHANDLERSTACK, kEventHandlerStackImpl}}});
});

}  // namespace
