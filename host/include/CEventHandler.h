// CEventHandler: the implementation base of event handlers. It takes no
// event (every event operation answers kFalse), neither holds nor wants the
// key focus and gives it up when asked, so a derived handler overrides only
// what it reacts to.
#pragma once

#include "CPMUnknown.h"
#include "IEventHandler.h"

// Keeps one piece of state, the view: SetView stores it and derived handlers read it back through
// GetView, while the default answers here never consult it. Interface queries and reference counts
// go through CPMUnknown to the owner boss.
class CEventHandler : public CPMUnknown<IEventHandler> {
 public:
  explicit CEventHandler(IPMUnknown* boss) : CPMUnknown<IEventHandler>(boss) {}

  bool16 Activate(InputEvent*) override { return kFalse; }
  bool16 Deactivate(InputEvent*) override { return kFalse; }
  bool16 Suspend(InputEvent*) override { return kFalse; }
  bool16 Resume(InputEvent*) override { return kFalse; }
  bool16 MouseMove(InputEvent*) override { return kFalse; }
  bool16 MouseDrag(InputEvent*) override { return kFalse; }
  bool16 LButtonDn(InputEvent*) override { return kFalse; }
  bool16 RButtonDn(InputEvent*) override { return kFalse; }
  bool16 MButtonDn(InputEvent*) override { return kFalse; }
  bool16 LButtonUp(InputEvent*) override { return kFalse; }
  bool16 RButtonUp(InputEvent*) override { return kFalse; }
  bool16 MButtonUp(InputEvent*) override { return kFalse; }
  bool16 ButtonDblClk(InputEvent*) override { return kFalse; }
  bool16 ButtonTrplClk(InputEvent*) override { return kFalse; }
  bool16 ButtonQuadClk(InputEvent*) override { return kFalse; }
  bool16 ButtonQuintClk(InputEvent*) override { return kFalse; }
#if ZZ_HOST_CS3
  // Declared only when ZZ_HOST_CS3 is nonzero, the reverse of Menu below; a derived override needs
  // the same condition.
  bool16 MouseWheel(InputEvent*) override { return kFalse; }
#endif
  bool16 ControlCmd(InputEvent*) override { return kFalse; }
  bool16 KeyDown(InputEvent*) override { return kFalse; }
  bool16 KeyCmd(InputEvent*) override { return kFalse; }
  bool16 KeyUp(InputEvent*) override { return kFalse; }
  bool16 GetKeyFocus() override { return kFalse; }
  // Agrees with WillingToGiveUpKeyFocus; a handler that refuses here should override both, or the
  // two answers contradict each other.
  bool16 GiveUpKeyFocus() override { return kTrue; }
  bool16 WillingToGiveUpKeyFocus() override { return kTrue; }
  // Empty, as is ResumeKeyFocus, because this base holds no focus state to set aside or restore.
  void SuspendKeyFocus() override {}
  void ResumeKeyFocus() override {}
  bool16 CanHaveKeyFocus() const override { return kFalse; }
  bool16 WantsTabKeyFocus() const override { return kFalse; }
#if !ZZ_HOST_CS3
  bool16 Menu(InputEvent*) override { return kFalse; }
#endif
  bool16 Update(InputEvent*) override { return kFalse; }
  bool16 PlatformEvent(InputEvent*) override { return kFalse; }
  bool16 CallSysEventHandler(InputEvent*) override { return kFalse; }
  // Stores the bare pointer without AddRef, so it does not keep the view alive; a later call
  // replaces it and nil clears it.
  void SetView(IPMUnknown* view) override { fView = view; }

 protected:
  // Answers nil until SetView is called; no reference is added, so the caller must not Release the
  // result.
  IPMUnknown* GetView() const { return fView; }

 private:
  IPMUnknown* fView = nil;
};
