// IPanelControlData (IID 0x607, on a dialog): the dialog's widgets, in
// layout order, with their nesting.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "ZZTypes.h"

class IControlView;

class IPanelControlData : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x607 };
  // The widget with this ID among the panel's widgets and, down to `depth`
  // levels of nesting, the widgets inside them; nil when there is none. Not
  // AddRef'ed: the panel holds its widgets.
  virtual IControlView* FindWidget(WidgetID id, int32 depth = 1) const = 0;
  virtual int32 Length() const = 0;  // the top-level widgets
  virtual IControlView* GetWidget(int32 index) const = 0;
  // The widgets inside a widget (a group), in order.
  virtual int32 ChildCount(const IControlView* widget) const = 0;
  virtual IControlView* GetChild(const IControlView* widget, int32 index) const = 0;
};
