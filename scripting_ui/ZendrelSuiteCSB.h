// ZendrelSuiteCSB: the selection suite (IZendrelSuite) for one concrete
// selection target. Every operation starts from a fresh copy of the
// target's item list (GetTarget, given by the subclass) and narrows it with
// the item-data helper's filters: the accessible records, the records, or
// the runnable scripts. The Apply operations change only the items whose
// value differs, in one undoable command (none when no item needs it); the
// text fields can be read and changed only for a single item.
//
// The same object serves the host's selection extension of its boss (see
// SelectionExt): SelectionChanged tells the documents' monitors which items
// with a record became selected, then which were deselected, compared with
// the list it reported last (by database and UID; the deselected go to the
// monitor of the document they belong to); SelectionAttributeChanged marks
// the suite changed when a record command touched the target.
//
// State: the last reported list, owned here. Main thread only; the run
// operations run scripts synchronously, which may change the selection and
// records before they return.
#pragma once

#include "CPMUnknown.h"
#include "ISelectionExtension.h"
#include "IZendrelSuite.h"
#include "UIDList.h"
#include "ZendrelLinkage.h"

class ISubject;

class ZENDREL_LOCAL ZendrelSuiteCSB : public CPMUnknown<IZendrelSuite> {
 public:
  explicit ZendrelSuiteCSB(IPMUnknown* boss);

  ErrorCode ApplyZendrelDisplayErrorDialogs(int16 display) override;
  ErrorCode ApplyZendrelEventFilter(const WideString& eventFilter) override;
  ErrorCode ApplyZendrelJavaScript(const WideString& javaScript) override;
  ErrorCode ApplyZendrelScriptTag(const WideString& scriptTag) override;
  ErrorCode ApplyZendrelSubjectScriptTagExpression(const WideString& expression) override;
  ErrorCode ApplyZendrelUseDebugger(int16 useDebugger) override;
  bool16 CanApplyZendrelDisplayErrorDialogs() override;
  bool16 CanApplyZendrelEventFilter() override;
  bool16 CanApplyZendrelJavaScript() override;
  bool16 CanApplyZendrelScriptTag() override;
  bool16 CanApplyZendrelSubjectScriptTagExpression() override;
  bool16 CanApplyZendrelUseDebugger() override;
  bool16 CanGetZendrelDisplayErrorDialogs() override;
  bool16 CanGetZendrelEventFilter() override;
  bool16 CanGetZendrelJavaScript() override;
  bool16 CanGetZendrelScriptTag() override;
  bool16 CanGetZendrelSubjectScriptTagExpression() override;
  bool16 CanGetZendrelUseDebugger() override;
  bool16 CanRunZendrelJavaScript(int16 skipAccess) override;
  bool16 CanRunObserverZendrelJavaScript() override;
  void GetZendrelDisplayErrorDialogs(int16& display) override;
  void GetZendrelEventFilter(WideString& eventFilter) override;
  void GetZendrelJavaScript(WideString& javaScript) override;
  void GetZendrelScriptTag(WideString& scriptTag) override;
  void GetZendrelSubjectScriptTagExpression(WideString& expression) override;
  void GetZendrelUseDebugger(int16& useDebugger) override;
  void GetContextMenuItems(K2Vector<WideString>& labels, K2Vector<WideString>& eventCodes) override;
  bool16 HaveDynamicMenu(const ActionID& actionID) override;
  bool16 HaveDynamicObserverMenu(const ActionID& actionID) override;
  void RunZendrelJavaScript(const WideString& eventCode, int16 skipAccess) override;
  void RunObserverZendrelJavaScript(const WideString& eventCode) override;
  ~ZendrelSuiteCSB() override;

  // The calls the host's selection extension forwards.
  virtual void Startup() {}
  virtual void Shutdown() {}
  virtual void SelectionChanged(SuiteBroadcastData* suiteData, const PMIID& protocol,
                                const SelectionChangeMessage* message);
  virtual void SelectionAttributeChanged(SuiteBroadcastData* suiteData, const PMIID& protocol,
                                         const SelectionChangeMessage* message);
  virtual void HandleIntegratorSuiteMessage(void*, const ClassID&, ISubject*, const PMIID&, void*) {}
  // A new list holding IID_IZENDRELDATA; the host takes it over.
  virtual K2Vector<PMIID>* CreateObserverProtocolCollection();

 protected:
  // The target's item list.
  virtual UIDList GetTarget() = 0;
  virtual bool16 IntersectsTarget(const UIDList& items);
  virtual bool16 SingleItemWithAccessibleZendrelData();
  virtual bool16 SingleItemWithZendrelData();
  virtual bool16 HasAccessibleZendrelData();
  virtual bool16 HasZendrelData();
  virtual bool16 HasIScriptInterface();

 private:
  enum class ItemSet { kAccessibleRecords, kRecords };
  UIDList Narrowed(ItemSet set);
  bool16 CanGetText(ItemSet set, void (*get)(const UIDList&, WideString&, int16&));
  bool16 CanGetFlag(void (*get)(const UIDList&, int16&, int16&));
  // The script menu code of a script menu action; empty for any other ID.
  static WideString ScriptMenuCode(const ActionID& actionID);

  UIDList fLastTarget;
};
