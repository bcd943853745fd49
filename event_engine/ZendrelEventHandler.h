// ZendrelEventHandler: the input blocker of the application-modal lock, on
// the session boss. While the session monitor keeps it on the application's
// event-handler stack it takes every mouse, key, menu, control and platform
// event and keeps the key focus, so the user cannot work in the host; what
// it leaves alone (activation changes, updates, ...) goes on as usual.
#pragma once

#include "CEventHandler.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelEventHandler : public CEventHandler {
 public:
  explicit ZendrelEventHandler(IPMUnknown* boss) : CEventHandler(boss) {}

  bool16 Activate(InputEvent*) override { return kTrue; }
  bool16 MouseMove(InputEvent*) override { return kTrue; }
  bool16 MouseDrag(InputEvent*) override { return kTrue; }
  bool16 LButtonDn(InputEvent*) override { return kTrue; }
  bool16 RButtonDn(InputEvent*) override { return kTrue; }
  bool16 MButtonDn(InputEvent*) override { return kTrue; }
  bool16 LButtonUp(InputEvent*) override { return kTrue; }
  bool16 RButtonUp(InputEvent*) override { return kTrue; }
  bool16 MButtonUp(InputEvent*) override { return kTrue; }
  bool16 ButtonDblClk(InputEvent*) override { return kTrue; }
  bool16 ButtonTrplClk(InputEvent*) override { return kTrue; }
  bool16 ButtonQuadClk(InputEvent*) override { return kTrue; }
  bool16 ButtonQuintClk(InputEvent*) override { return kTrue; }
  bool16 ControlCmd(InputEvent*) override { return kTrue; }
  bool16 KeyDown(InputEvent*) override { return kTrue; }
  bool16 KeyCmd(InputEvent*) override { return kTrue; }
  bool16 KeyUp(InputEvent*) override { return kTrue; }
  bool16 GetKeyFocus() override { return kTrue; }
  bool16 GiveUpKeyFocus() override { return kTrue; }
  bool16 WillingToGiveUpKeyFocus() override { return kFalse; }
  bool16 CanHaveKeyFocus() const override { return kTrue; }
  bool16 WantsTabKeyFocus() const override { return kTrue; }
#if !ZZ_HOST_CS3
  bool16 Menu(InputEvent*) override { return kTrue; }
#endif
  bool16 PlatformEvent(InputEvent*) override { return kTrue; }
};
