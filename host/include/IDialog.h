// IDialog: a dialog made from a view resource (IDialogMgr::CreateNewDialog).
// Opening it asks its controller to fill the fields and shows it. This host
// has no screen: the dialog is printed on standard output (its title and
// the text of each widget) and then confirmed at once, as a user pressing OK
// would (the controller checks and applies the fields), and closed. A
// dialog is held by whoever made it and lives while referenced.
#pragma once

#include "IPMUnknown.h"
#include "ZZTypes.h"

constexpr PMIID IID_IDIALOG = PMIID(0x1E43);

class IDialog : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1E43 };
  enum DialogType { kMovableModal = 1, kModeless = 2 };

  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual bool16 IsOpen() const = 0;
  // How often the dialog was opened (for tests and diagnostics).
  virtual int32 GetOpenCount() const = 0;
};
