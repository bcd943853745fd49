// IZendrelSuite: the selection suite of the script record: reads and changes
// the record fields of the selected page items and runs their scripts. The
// abstract form sits on the selection integrator and fans out to the concrete
// form on the layout selection boss.
#pragma once

#include "IPMUnknown.h"
#include "K2Vector.h"
#include "WideString.h"
#include "ZendrelID.h"

// Six record fields each have an Apply, CanApply, Get and CanGet method. A new field needs all
// four, and callers ask the Can form before using the other.
class IZendrelSuite : public IPMUnknown {
 public:
  enum { kDefaultIID = IID_IZENDRELSUITE.Get() };

  // The Apply methods answer an ErrorCode, where kSuccess is 0, while the Can methods answer
  // nonzero for yes; testing both the same way inverts one of them.
  virtual ErrorCode ApplyZendrelDisplayErrorDialogs(int16 display) = 0;
  virtual ErrorCode ApplyZendrelEventFilter(const WideString& eventFilter) = 0;
  virtual ErrorCode ApplyZendrelJavaScript(const WideString& javaScript) = 0;
  virtual ErrorCode ApplyZendrelScriptTag(const WideString& scriptTag) = 0;
  virtual ErrorCode ApplyZendrelSubjectScriptTagExpression(const WideString& expression) = 0;
  virtual ErrorCode ApplyZendrelUseDebugger(int16 useDebugger) = 0;
  virtual bool16 CanApplyZendrelDisplayErrorDialogs() = 0;
  virtual bool16 CanApplyZendrelEventFilter() = 0;
  virtual bool16 CanApplyZendrelJavaScript() = 0;
  virtual bool16 CanApplyZendrelScriptTag() = 0;
  virtual bool16 CanApplyZendrelSubjectScriptTagExpression() = 0;
  virtual bool16 CanApplyZendrelUseDebugger() = 0;
  virtual bool16 CanGetZendrelDisplayErrorDialogs() = 0;
  virtual bool16 CanGetZendrelEventFilter() = 0;
  virtual bool16 CanGetZendrelJavaScript() = 0;
  virtual bool16 CanGetZendrelScriptTag() = 0;
  virtual bool16 CanGetZendrelSubjectScriptTagExpression() = 0;
  virtual bool16 CanGetZendrelUseDebugger() = 0;
  // Pass the same skipAccess here and to RunZendrelJavaScript, or the answer describes a different
  // run from the one that follows.
  virtual bool16 CanRunZendrelJavaScript(int16 skipAccess) = 0;
  virtual bool16 CanRunObserverZendrelJavaScript() = 0;
  // The Get methods return no status, so CanGet is the way to learn beforehand whether a value is
  // available.
  virtual void GetZendrelDisplayErrorDialogs(int16& display) = 0;
  virtual void GetZendrelEventFilter(WideString& eventFilter) = 0;
  virtual void GetZendrelJavaScript(WideString& javaScript) = 0;
  virtual void GetZendrelScriptTag(WideString& scriptTag) = 0;
  virtual void GetZendrelSubjectScriptTagExpression(WideString& expression) = 0;
  virtual void GetZendrelUseDebugger(int16& useDebugger) = 0;
  // Nothing in the signature ties the two lists together, so compare their lengths before using
  // one index for both.
  virtual void GetContextMenuItems(K2Vector<WideString>& labels, K2Vector<WideString>& eventCodes) = 0;
  virtual bool16 HaveDynamicMenu(const ActionID& actionID) = 0;
  virtual bool16 HaveDynamicObserverMenu(const ActionID& actionID) = 0;
  // Takes an event code, not an action ID; IZendrelContextMenuData::GetEventCode translates a menu
  // action into one.
  virtual void RunZendrelJavaScript(const WideString& eventCode, int16 skipAccess) = 0;
  virtual void RunObserverZendrelJavaScript(const WideString& eventCode) = 0;
};
