// IDialogController: what a dialog's controller is asked when the dialog
// opens (fill the fields), when the user confirms (check them, then apply
// them) and nothing else. Implementations derive from CDialogController.
#pragma once

#include "IPMUnknown.h"
#include "ZZTypes.h"

class IActiveContext;

constexpr PMIID IID_IDIALOGCONTROLLER = PMIID(0x1E42);
// What ValidateDialogFields answers when every field is valid.
constexpr WidgetID kNoInvalidWidgets = WidgetID(0);
// The widget that confirms a dialog.
constexpr WidgetID kOKButtonWidgetID = WidgetID(0x1E40);

class IDialogController : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1E42 };
  virtual void InitializeDialogFields(IActiveContext* context) = 0;
  // kNoInvalidWidgets, or the first widget whose value is refused.
  virtual WidgetID ValidateDialogFields(IActiveContext* context) = 0;
  virtual void ApplyDialogFields(IActiveContext* context, const WidgetID& widget) = 0;
};
