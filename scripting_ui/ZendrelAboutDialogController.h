// ZendrelAboutDialogController: the About dialog's controller. When the
// dialog opens it has the dialog's helper fill the fields the helper owns
// (the group title with the product name); every field is valid and
// nothing is applied, so closing the dialog changes nothing. The action
// component sets the title and the text before it opens the dialog.
#pragma once

#include "CDialogController.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelAboutDialogController : public CDialogController {
 public:
  explicit ZendrelAboutDialogController(IPMUnknown* boss) : CDialogController(boss) {}

  void InitializeDialogFields(IActiveContext* context) override;
  WidgetID ValidateDialogFields(IActiveContext* context) override;
  void ApplyDialogFields(IActiveContext* context, const WidgetID& widget) override;
};
