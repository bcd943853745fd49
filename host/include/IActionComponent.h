// IActionComponent (IID 0xD201): the object the action manager hands a menu
// action to. The host asks it for the states of its actions before it shows
// a menu that holds them, and tells it when the user chooses one. The forms
// without a context use the session's active context. Main thread only; the
// component may run anything (scripts, commands) inside both calls.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class IActionStateList;
class IActiveContext;

// Where the mouse was when the menu opened. The two host versions use
// different point types; this host has no screen and always passes the
// default point.
#if ZZ_HOST_CS3
struct ActionPoint {
  int32 x = 0;
  int32 y = 0;
};
#else
struct ActionPoint {
  int16 v = 0;
  int16 h = 0;
};
#endif

class IActionComponent : public IPMUnknown {
 public:
  enum { kDefaultIID = 0xD201 };

  virtual void UpdateActionStates(IActionStateList* states) = 0;
  virtual void UpdateActionStates(IActiveContext* context, IActionStateList* states, ActionPoint mousePoint,
                                  IPMUnknown* widget) = 0;
  virtual void DoAction(ActionID action) = 0;
  virtual void DoAction(IActiveContext* context, ActionID action, ActionPoint mousePoint, IPMUnknown* widget) = 0;
};
