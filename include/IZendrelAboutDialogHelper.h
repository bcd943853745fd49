// IZendrelAboutDialogHelper: fills the About dialog's fields that the dialog
// controller leaves to it (the group title). Lives on the About dialog boss.
#pragma once

#include "IPMUnknown.h"
#include "ZendrelID.h"

class IZendrelAboutDialogHelper : public IPMUnknown {
 public:
  enum { kDefaultIID = IID_IZENDRELABOUTDIALOGHELPER.Get() };

  virtual void InitializeDialogFields() const = 0;
};
