// IDialogMgr (IID 0x11C, on the application boss): the application's dialog
// manager. It makes dialogs from the plug-ins' view resources and knows whether a modal dialog holds the application;
// while one does, work that must not run under a dialog (item scripts of queued events, for instance) waits.
//
// Modal states nest: every BeginModal needs its own EndModal, and the
// application is held while at least one is open. Main thread only; a dialog
// may open another modal dialog from inside its own.
#pragma once

#include "HostIDs.h"
#include "IDialog.h"
#include "IPMUnknown.h"
#include "RsrcSpec.h"

class IDialogMgr : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x11C };

  // kTrue while a modal dialog holds the application.
  virtual bool16 IsModalDialogOpen() const = 0;
  // A modal dialog opens / closes. EndModal without an open state does nothing.
  virtual void BeginModal() = 0;
  virtual void EndModal() = 0;
  // How many modal states are open now.
  virtual int32 GetModalDepth() const = 0;
  // A new dialog from a plug-in's view resource ('VIEW'), AddRef'ed for the
  // caller, or nil when no loaded plug-in has that view. The view for the
  // RsrcSpec's locale is taken, else one for every locale. The two
  // flags (the host's "dialog is ready" and "load the view now") are kept
  // for the interface's sake: this host always builds the whole dialog.
  virtual IDialog* CreateNewDialog(const RsrcSpec& spec, IDialog::DialogType type = IDialog::kMovableModal,
                                   bool16 ready = kTrue, bool16 loadNow = kTrue) = 0;
};
