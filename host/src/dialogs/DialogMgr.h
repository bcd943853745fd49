// DialogMgr: the application's dialog manager (IDialogMgr on the application
// boss). It makes dialogs from the loaded plug-ins' view resources and counts the modal dialogs that are open; the
// application is held while the count is above zero, and also while the window model is in an application-modal state
// (a plug-in's lock of the user interface). The count lives in memory only and goes with the application.
#pragma once

#include "CPMUnknown.h"
#include "IDialogMgr.h"

class DialogMgr : public CPMUnknown<IDialogMgr> {
 public:
  explicit DialogMgr(IPMUnknown* boss) : CPMUnknown<IDialogMgr>(boss) {}

  bool16 IsModalDialogOpen() const override;
  void BeginModal() override;
  void EndModal() override;
  int32 GetModalDepth() const override { return fModalDepth; }
  IDialog* CreateNewDialog(const RsrcSpec& spec, IDialog::DialogType type, bool16 ready, bool16 loadNow) override;

 private:
  int32 fModalDepth = 0;
};
