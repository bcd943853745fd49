// ZendrelAboutDialogHelper: fills the About dialog's group title with the
// translated group-title text, the product name in place of its first
// parameter. Lives on the About dialog's boss; called by its controller
// when the dialog opens. A missing panel, widget or text leaves the title
// as the layout has it.
#pragma once

#include "CPMUnknown.h"
#include "IZendrelAboutDialogHelper.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelAboutDialogHelper : public CPMUnknown<IZendrelAboutDialogHelper> {
 public:
  // How deep the panel's widgets are searched for the group title.
  static constexpr int32 kWidgetSearchDepth = 9999;

  explicit ZendrelAboutDialogHelper(IPMUnknown* boss) : CPMUnknown<IZendrelAboutDialogHelper>(boss) {}

  void InitializeDialogFields() const override;
};
