// ZendrelHelper: static functions shared by the plug-in's subsystems (no
// instances). It is the record access layer between the plug-in's
// user-facing parts (script properties and methods, the selection suite, the
// idle task's file watch, print hooks) and the script records of page items:
// the component access rule, list filters, getters that read one record field
// over a list of items with a mixed-value flag, presence checks, and issuers
// of the undoable item-data commands on the accessible items of a list. For
// the menus it turns context-menu descriptions into entries, asks lists of
// items whether they accept an event code, and issues the commands that run
// item scripts at once. It also holds the string helpers that list handling and scripting use. The
// stream encoding of scripting values is ZendrelScriptDataStream's.
//
// Everything here is re-entrant and called on the host's thread; it keeps no
// state besides four static values made when the plug-in loads. Callers'
// lists are never changed except by the Filter functions, which filter in
// place. Issuers answer host error codes: 0 when the command ran, 1 when
// nothing could be issued, otherwise what the command's processing answered.
#pragma once

#include <string>

#include "IPMUnknown.h"
#include "IZendrelData.h"
#include "InterfacePtr.h"
#include "K2Vector.h"
#include "PMString.h"
#include "ScriptData.h"
#include "UIDList.h"
#include "UIDRef.h"
#include "WideString.h"

class ZendrelHelper {
 public:
  ZendrelHelper() = delete;

  // ---- Component access rule, filters, getters, presence checks, issuers

  // Whether the running script may touch `object`: the session workspace
  // (which carries the host's scripting marker) always; any other object only
  // when its document's monitor allows its UID (valid, registered, with a
  // record whose component ID is empty or that of the running script). Denied
  // for a reference without a database and whenever the script handler or
  // monitor is missing.
  static bool16 AccessAllowed(const UIDRef& object);

  // Remove items in place, walking from the last index down.
  static void FilterForAccessibleZendrelData(UIDList& items);
  static void FilterForZendrelData(UIDList& items);
  // Keeps items that have a record, a non-empty script and (unless
  // skipAccess is set) pass the access rule.
  static void FilterForAccessibleJavaScript(UIDList& items, int16 skipAccess);

  // Getters: the value common to all items, or the empty value with mixed 1
  // when they differ or one has no record. A denied item reads as the empty
  // value. An empty list gives the empty value with mixed 0.
  static void GetZendrelComponentID(const UIDList& items, WideString& value, int16& mixed);
  static void GetZendrelContextMenu(const UIDList& items, ScriptData& value, int16& mixed);
  // The version key answers the plug-in's version without looking at the
  // items; external keys are read whatever the access rule says (the
  // reserved keys are CZendrelData's).
  static void GetZendrelDataStoreRecord(const UIDList& items, const WideString& key, ScriptData& value, int16& mixed);
  static void GetZendrelDisplayErrorDialogs(const UIDList& items, int16& value, int16& mixed);
  static void GetZendrelEventFilter(const UIDList& items, WideString& value, int16& mixed);
  static void GetZendrelJavaScript(const UIDList& items, WideString& value, int16& mixed);
  static void GetZendrelScriptTag(const UIDList& items, WideString& value, int16& mixed);
  static void GetZendrelSubjectScriptTagExpression(const UIDList& items, WideString& value, int16& mixed);
  static void GetZendrelUseDebugger(const UIDList& items, int16& value, int16& mixed);

  // Presence checks: true at the first item that satisfies them.
  static bool16 HasAccessibleZendrelData(const UIDList& items);
  static bool16 HasZendrelData(const UIDList& items);
  static bool16 HasIScriptInterface(const UIDList& items);

  // Command issuers: run the item-data command on the accessible items of
  // (a copy of) the list. 1 for an empty list, a list empty after filtering,
  // or a command that cannot be made; otherwise the processing's result.
  static ErrorCode ProcessZendrelSetComponentIDCmd(const UIDList& items, const WideString& componentID);
  static ErrorCode ProcessZendrelSetContextMenuCmd(const UIDList& items, const ScriptData& description);
  // The access filter is skipped for external keys, and
  // when skipAccess is set (the file watch's own bookkeeping records).
  static ErrorCode ProcessZendrelSetDataStoreRecordCmd(const UIDList& items, const WideString& key,
                                                       const ScriptData& value, int16 skipAccess = 0);
  static ErrorCode ProcessZendrelSetDisplayErrorDialogsCmd(const UIDList& items, int16 display);
  static ErrorCode ProcessZendrelSetJavaScriptCmd(const UIDList& items, const WideString& javaScript);
  // skipAccess set: every listed item with a record is changed (loading of
  // embedded scripted plug-ins).
  static ErrorCode ProcessZendrelSetEventFilterCmd(const UIDList& items, const WideString& filter, int16 skipAccess);
  static ErrorCode ProcessZendrelSetSubjectScriptTagExpressionCmd(const UIDList& items, const WideString& expression);
  // skipAccess set: every listed item with a record is changed (the print
  // hooks' reset of the answer record).
  static ErrorCode ProcessZendrelSetTempDataStoreRecordCmd(const UIDList& items, const WideString& key,
                                                           const ScriptData& value, int16 skipAccess = 0);
  static ErrorCode ProcessZendrelSetUseDebuggerCmd(const UIDList& items, int16 useDebugger);

  // Sets the host script label (the script tag) of the items that are
  // scripting objects, through the host's undoable set-label operation. 1 for
  // an empty list or without the host's JavaScript manager.
  static ErrorCode ProcessSetScriptingTagCmd(const UIDList& items, const WideString& tag);

  // Whether a data-store key is exempt from the access rule: it begins with
  // CZendrelData::kExternalKeyPrefix (exact, case-sensitive).
  static bool16 IsExternalKey(const WideString& key);

  // ---- Context menus, event-code queries and direct runs
  //
  // None of these changes a record or reports an error: a missing database,
  // repository, record, manager or command gives empty lists, false, or
  // nothing done. Labels and codes are parallel lists (entry i is
  // (labels[i], codes[i])); every function replaces both.

  // The entries of the record's context-menu description: a non-empty
  // string s gives (s, s); a list gives, element by element, (s, s) for a
  // non-empty string and (first, second) for a list whose first two elements
  // are non-empty strings; anything else gives nothing. Entries whose code
  // begins with "subject" are observer entries: kept when observerMenu is
  // non-zero, the others when it is 0.
  static void ExtractContextMenu(InterfacePtr<IZendrelData> record, K2Vector<WideString>& labels,
                                 K2Vector<WideString>& codes, int16 observerMenu);
  // The item's own item entries (duplicates kept), then the observer
  // entries of the items that observe it, each (label, code) pair once.
  static void CalculateContextMenu(InterfacePtr<IZendrelData> record, K2Vector<WideString>& labels,
                                   K2Vector<WideString>& codes);
  // The first item's entries that every listed item offers with the same
  // code and label (at any position); empty when an item has no record.
  static void GetContextMenuItems(const UIDList& items, K2Vector<WideString>& labels, K2Vector<WideString>& codes);
  // Whether a listed item's event filter, or that of an observer of a listed
  // item, accepts the event code. False for an empty list and for items of a
  // document without a repository. The access rule is not applied.
  static bool16 AcceptsEventCode(const UIDList& items, const WideString& eventCode);
  static bool16 HasObserverForEventCode(const UIDList& items, const WideString& eventCode);
  // Removes, once at start-up, the menu items of both dynamic action ranges
  // left over from the previous session, and the context-menu range's
  // actions. The About action and the script-menu actions stay registered.
  static void CleanupCustomizedMenus();
  // Run the items' scripts (or their observers' scripts) at once for the
  // code through the run commands, then let the session monitor reissue the
  // document commands held back meanwhile. skipAccess non-zero runs items the
  // access rule refuses.
  static void RunZendrelJavaScript(const UIDList& items, const WideString& eventCode, int16 skipAccess);
  static void RunObserverZendrelJavaScript(const UIDList& subjects, const WideString& eventCode);

  // ---- Strings

  // A shared empty string, for getters that answer a reference.
  static const WideString& GetEmptyWideString();
  // How a message names an item for its user: its script tag in quotes, or,
  // for an item without one, its scripting specifier (the UID when it has
  // no scripting object).
  static std::string DescribeItem(IDataBase* db, UID item);
  // out := the string the value holds ("" when it holds none); answers the
  // value's getter's error code.
  static ErrorCode GetScriptDataWideString(const ScriptData& value, WideString& out);
  // Stores the text as a string value that is never translated.
  static void SetScriptDataWideString(ScriptData& value, const WideString& text);
  // The text as a PMString marked non-translatable.
  static PMString WideToPMString(const WideString& text);

 private:
  static const WideString fEmptyString;
  // The value of a data-store record the running script may not read.
  static const ScriptData fEmptyScriptData;
};
