// Base of dialog controllers: fills nothing, finds every field valid and
// applies nothing, so a controller overrides only what it does.
#pragma once

#include "CPMUnknown.h"
#include "IDialogController.h"

class CDialogController : public CPMUnknown<IDialogController> {
 public:
  explicit CDialogController(IPMUnknown* boss) : CPMUnknown<IDialogController>(boss) {}
  void InitializeDialogFields(IActiveContext*) override {}
  WidgetID ValidateDialogFields(IActiveContext*) override { return kNoInvalidWidgets; }
  void ApplyDialogFields(IActiveContext*, const WidgetID&) override {}
};
