// IControlView: one widget of a dialog, with its ID and kind. The widget's
// text is its ITextControlData (0x603) on the same boss.
#pragma once

#include "IPMUnknown.h"
#include "ZZTypes.h"

constexpr PMIID IID_ICONTROLVIEW = PMIID(0x1E41);

class IControlView : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1E41 };
  virtual WidgetID GetWidgetID() const = 0;
  virtual const char* GetKind() const = 0;
};
