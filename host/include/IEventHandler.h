// IEventHandler: a receiver of user input on the application's event-handler
// stack (IEventHandlerStack). Each event operation answers kTrue when the
// handler took the event, so that no handler below it sees it. The key-focus
// operations tell whether the handler holds or wants the keyboard. The newer
// host has a mouse-wheel operation and no menu operation.
#pragma once

#include "IPMUnknown.h"
#include "InputEvent.h"

constexpr PMIID IID_IEVENTHANDLER = PMIID(0x1E80);

class IEventHandler : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1E80 };

  virtual bool16 Activate(InputEvent* e) = 0;
  virtual bool16 Deactivate(InputEvent* e) = 0;
  virtual bool16 Suspend(InputEvent* e) = 0;
  virtual bool16 Resume(InputEvent* e) = 0;
  virtual bool16 MouseMove(InputEvent* e) = 0;
  virtual bool16 MouseDrag(InputEvent* e) = 0;
  virtual bool16 LButtonDn(InputEvent* e) = 0;
  virtual bool16 RButtonDn(InputEvent* e) = 0;
  virtual bool16 MButtonDn(InputEvent* e) = 0;
  virtual bool16 LButtonUp(InputEvent* e) = 0;
  virtual bool16 RButtonUp(InputEvent* e) = 0;
  virtual bool16 MButtonUp(InputEvent* e) = 0;
  virtual bool16 ButtonDblClk(InputEvent* e) = 0;
  virtual bool16 ButtonTrplClk(InputEvent* e) = 0;
  virtual bool16 ButtonQuadClk(InputEvent* e) = 0;
  virtual bool16 ButtonQuintClk(InputEvent* e) = 0;
#if ZZ_HOST_CS3
  virtual bool16 MouseWheel(InputEvent* e) = 0;
#endif
  virtual bool16 ControlCmd(InputEvent* e) = 0;
  virtual bool16 KeyDown(InputEvent* e) = 0;
  virtual bool16 KeyCmd(InputEvent* e) = 0;
  virtual bool16 KeyUp(InputEvent* e) = 0;
  virtual bool16 GetKeyFocus() = 0;
  virtual bool16 GiveUpKeyFocus() = 0;
  virtual bool16 WillingToGiveUpKeyFocus() = 0;
  virtual void SuspendKeyFocus() = 0;
  virtual void ResumeKeyFocus() = 0;
  virtual bool16 CanHaveKeyFocus() const = 0;
  virtual bool16 WantsTabKeyFocus() const = 0;
#if !ZZ_HOST_CS3
  virtual bool16 Menu(InputEvent* e) = 0;
#endif
  virtual bool16 Update(InputEvent* e) = 0;
  virtual bool16 PlatformEvent(InputEvent* e) = 0;
  virtual bool16 CallSysEventHandler(InputEvent* e) = 0;
  // The view the handler works for (not owned; nil: none).
  virtual void SetView(IPMUnknown* view) = 0;
};
