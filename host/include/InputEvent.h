// InputEvent: one piece of user input as the application's event-handler
// stack delivers it (a mouse click, a key, a menu choice, ...). Plain value;
// whoever dispatches it owns it.
#pragma once

#include "ZZTypes.h"

struct InputEvent {
  enum Kind : int32 {
    kActivate,
    kDeactivate,
    kSuspend,
    kResume,
    kMouseMove,
    kMouseDrag,
    kLButtonDn,
    kRButtonDn,
    kMButtonDn,
    kLButtonUp,
    kRButtonUp,
    kMButtonUp,
    kButtonDblClk,
    kButtonTrplClk,
    kButtonQuadClk,
    kButtonQuintClk,
    kMouseWheel,
    kControlCmd,
    kKeyDown,
    kKeyCmd,
    kKeyUp,
    kMenu,
    kUpdate,
    kPlatformEvent,
  };

  Kind kind = kKeyDown;
  int32 key = 0;  // the character of a key event
  int32 x = 0;    // the mouse position of a mouse event
  int32 y = 0;
  int32 delta = 0;  // the wheel's turn of a mouse-wheel event
};
