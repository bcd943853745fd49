/*
 * Lets callers treat a list of items as one script record, and moves script values to and from
 * streams. The getters walk the items' records and answer one common value or report the list as
 * mixed. The command issuers copy the list, drop the items the component access rule denies unless
 * the call is exempt, fill the command's parameter interface and have the host process it.
 * AccessAllowed and IsExternalKey decide that rule for both sides. The stream half writes a value
 * as one tag byte and its payload, recursing into lists and records, and reads it back in the same
 * order.
 */
#include "ZendrelHelper.h"

#include "CmdUtils.h"
#include "HostIDs.h"
#include "ICommand.h"
#include "IDataBase.h"
#include "IScript.h"
#include "IScriptLabel.h"
#include "IScriptManager.h"
#include "IScriptUtils.h"
#include "IZendrelData.h"
#include "IZendrelMonitor.h"
#include "IZendrelScriptHandler.h"
#include "IZendrelTempData.h"
#include "IZendrelUtilities.h"
#include "InterfacePtr.h"
#include "K2Vector.h"
#include "UtilsBoss.h"
#include "ZendrelID.h"

// The getters reset to these shared empty values and compare against them, and GetEmptyWideString
// hands one out by reference, so they have to keep their empty state.
const WideString ZendrelHelper::fEmptyString;
const ScriptData ZendrelHelper::fEmptyScriptData;
// The same texts as kVersionKey and kExternalKeyPrefix of CZendrelData, held as wide strings to
// match the keys they are compared with. A change to either has to be made in both places.
const WideString ZendrelHelper::kVersionDataStoreKeyWideString("$VERSION$");
const WideString ZendrelHelper::kExternalKeyPrefix("external");

const WideString& ZendrelHelper::GetEmptyWideString() { return fEmptyString; }

// ---------------------------------------------------------------------------
// Component access rule

bool16 ZendrelHelper::AccessAllowed(const UIDRef& object) {
  // Each missing piece on the way (database, UID, handler, monitor) denies access, so an object
  // that cannot be checked counts as closed.
  IDataBase* db = object.GetDataBase();
  const UID uid = object.GetUID();
  if (!db || uid == kInvalidUID) return kFalse;
  // The workspace's stores are the application's: every script may use them.
  InterfacePtr<IPMUnknown> marker(db, uid, IID_IWORKSPACEMARKER);
  // Tested before the handler, so the workspace is open even if it has no script handler.
  if (marker) return kTrue;
  InterfacePtr<IZendrelScriptHandler> handler(db, uid, IID_IZENDRELSCRIPTHANDLER);
  if (!handler) return kFalse;
  InterfacePtr<IZendrelMonitor> monitor(handler->QueryZendrelMonitor());
  if (!monitor) return kFalse;
  // The monitor has the last word for an ordinary object, and its answer is brought down to kTrue
  // or kFalse.
  return monitor->AccessAllowed(uid) ? kTrue : kFalse;
}

// A yes here lifts the access rule for the key: GetZendrelDataStoreRecord then reads it from every
// item with a record, and the two data-store commands run unfiltered.
bool16 ZendrelHelper::IsExternalKey(const WideString& key) {
  InterfacePtr<IZendrelUtilities> utilities(
      static_cast<IZendrelUtilities*>(UtilsBoss::QueryUtils(IID_IZENDRELUTILITIES)));
  if (utilities) return utilities->IsStringEqual(key, kExternalKeyPrefix, 1, 1) ? kTrue : kFalse;
  // The same case-sensitive prefix test, for a host without the utilities.
  return WideToPMString(key).IsEqual(WideToPMString(kExternalKeyPrefix), kTrue, kTrue) ? kTrue : kFalse;
}

namespace {

InterfacePtr<IZendrelData> QueryRecord(const UIDList& items, int32 index) {
  return InterfacePtr<IZendrelData>(items.GetRef(index), IID_IZENDRELDATA);
}

// The getters' common walk: `read` answers the value of one item that has a
// record (deciding about access itself); `same` compares two values.
template <class T, class Read, class Same>
void GetCommonValue(const UIDList& items, const T& empty, T& value, int16& mixed, Read read, Same same) {
  // Set before the walk, so an empty list answers the empty value with mixed 0.
  value = empty;
  mixed = 0;
  for (int32 i = 0; i < items.Length() && mixed == 0; ++i) {
    InterfacePtr<IZendrelData> record = QueryRecord(items, i);
    // An item without a record makes the answer mixed even when it is the only item, which tells
    // it apart from a record whose value is empty.
    if (!record) {
      mixed = 1;
      break;
    }
    T itemValue = read(*record, items.GetRef(i));
    // The first item sets the value and the later ones are compared with it alone. For "a", "a",
    // "b" the third item sets mixed, the loop ends, and the answer is "" with mixed 1.
    if (i == 0)
      value = itemValue;
    else if (!same(value, itemValue))
      mixed = 1;
  }
  // Clears what the first item left behind, so a caller that ignores mixed does not take one
  // item's value for the whole list's.
  if (mixed) value = empty;
}

bool SameString(const WideString& a, const WideString& b) { return a == b; }
bool SameData(const ScriptData& a, const ScriptData& b) { return a == b; }
// Flags agree as truth values: 1 and 2 are the same.
bool SameFlag(const int16& a, const int16& b) { return (a != 0) == (b != 0); }

// Reads a field under the access rule. A denied item counts as empty and does not by itself make
// the answer mixed: two denied items give empty and mixed 0, while one denied item beside one
// holding "a" gives mixed 1.
template <class T, class Field>
void GetAccessibleField(const UIDList& items, const T& empty, T& value, int16& mixed, Field field,
                        bool (*same)(const T&, const T&)) {
  GetCommonValue(
      items, empty, value, mixed,
      [&](const IZendrelData& record, const UIDRef& ref) -> T {
        return ZendrelHelper::AccessAllowed(ref) ? T(field(record)) : empty;
      },
      same);
}

}  // namespace

// ---------------------------------------------------------------------------
// Filters

void ZendrelHelper::FilterForAccessibleZendrelData(UIDList& items) {
  // Goes from the end to the start because Remove moves the later items down. The indexes still to
  // be visited stay right, and no item is skipped.
  for (int32 i = items.Length() - 1; i >= 0; --i)
    if (!AccessAllowed(items.GetRef(i))) items.Remove(i);
}

// Keeps items that have a record, whether or not they are accessible. The backward walk is needed
// here for the same reason as above.
void ZendrelHelper::FilterForZendrelData(UIDList& items) {
  for (int32 i = items.Length() - 1; i >= 0; --i)
    if (!QueryRecord(items, i)) items.Remove(i);
}

void ZendrelHelper::FilterForAccessibleJavaScript(UIDList& items, int16 skipAccess) {
  for (int32 i = items.Length() - 1; i >= 0; --i) {
    InterfacePtr<IZendrelData> record = QueryRecord(items, i);
    // The record is tested first because GetJavaScript is called through it. A non-zero skipAccess
    // lifts only the access test; an item without a record or with an empty script is still
    // removed.
    const bool keep = record && (skipAccess != 0 || AccessAllowed(items.GetRef(i))) && !record->GetJavaScript().empty();
    if (!keep) items.Remove(i);
  }
}

// ---------------------------------------------------------------------------
// Getters

void ZendrelHelper::GetZendrelComponentID(const UIDList& items, WideString& value, int16& mixed) {
  GetAccessibleField<WideString>(
      items, fEmptyString, value, mixed, [](const IZendrelData& r) { return r.GetRestrictedComponentID(); },
      &SameString);
}

void ZendrelHelper::GetZendrelContextMenu(const UIDList& items, ScriptData& value, int16& mixed) {
  // Every item's description is read: the context menu is built for any item.
  GetCommonValue(
      items, fEmptyScriptData, value, mixed,
      [](const IZendrelData& record, const UIDRef&) { return record.GetContextMenu(); }, &SameData);
}

void ZendrelHelper::GetZendrelDataStoreRecord(const UIDList& items, const WideString& key, ScriptData& value,
                                              int16& mixed) {
  // The version key is answered before the items are looked at, so it works for an empty list, is
  // not mixed, and hides anything a record stores under that key.
  if (key == kVersionDataStoreKeyWideString) {
    SetScriptDataWideString(value, WideString(kZendrelVersionString));
    mixed = 0;
    return;
  }
  // Depends on the key alone, so it is worked out once and not for each item.
  const bool16 external = IsExternalKey(key);
  GetCommonValue(
      items, fEmptyScriptData, value, mixed,
      [&](const IZendrelData& record, const UIDRef& ref) -> ScriptData {
        // A denied item answers as if the key were absent, so the caller cannot tell the two cases
        // apart.
        if (!external && !AccessAllowed(ref)) return fEmptyScriptData;
        return record.GetDataStoreRecord(key);
      },
      &SameData);
}

// The answer keeps the first item's own number, since SameFlag compares truth only: flags 2 and 1
// give 2 with mixed 0. Callers should test it for non-zero and not for 1.
void ZendrelHelper::GetZendrelDisplayErrorDialogs(const UIDList& items, int16& value, int16& mixed) {
  GetAccessibleField<int16>(
      items, 0, value, mixed, [](const IZendrelData& r) { return r.GetDisplayErrorDialogs(); }, &SameFlag);
}

void ZendrelHelper::GetZendrelEventFilter(const UIDList& items, WideString& value, int16& mixed) {
  GetAccessibleField<WideString>(
      items, fEmptyString, value, mixed, [](const IZendrelData& r) { return r.GetEventFilter(); }, &SameString);
}

void ZendrelHelper::GetZendrelJavaScript(const UIDList& items, WideString& value, int16& mixed) {
  GetAccessibleField<WideString>(
      items, fEmptyString, value, mixed, [](const IZendrelData& r) { return r.GetJavaScript(); }, &SameString);
}

void ZendrelHelper::GetZendrelScriptTag(const UIDList& items, WideString& value, int16& mixed) {
  // The tag is the host's label, public to every script.
  GetCommonValue(
      items, fEmptyString, value, mixed,
      [](const IZendrelData& record, const UIDRef&) { return record.GetScriptTag(); }, &SameString);
}

void ZendrelHelper::GetZendrelSubjectScriptTagExpression(const UIDList& items, WideString& value, int16& mixed) {
  GetAccessibleField<WideString>(
      items, fEmptyString, value, mixed, [](const IZendrelData& r) { return r.GetSubjectScriptTagExpression(); },
      &SameString);
}

void ZendrelHelper::GetZendrelUseDebugger(const UIDList& items, int16& value, int16& mixed) {
  GetAccessibleField<int16>(
      items, 0, value, mixed, [](const IZendrelData& r) { return r.GetUseDebugger(); }, &SameFlag);
}

// ---------------------------------------------------------------------------
// Presence checks

bool16 ZendrelHelper::HasAccessibleZendrelData(const UIDList& items) {
  // One item that passes both tests is enough. The filters above are the way to learn which items
  // pass.
  for (int32 i = 0; i < items.Length(); ++i)
    if (QueryRecord(items, i) && AccessAllowed(items.GetRef(i))) return kTrue;
  return kFalse;
}

bool16 ZendrelHelper::HasZendrelData(const UIDList& items) {
  for (int32 i = 0; i < items.Length(); ++i)
    if (QueryRecord(items, i)) return kTrue;
  return kFalse;
}

bool16 ZendrelHelper::HasIScriptInterface(const UIDList& items) {
  for (int32 i = 0; i < items.Length(); ++i)
    if (InterfacePtr<IScript>(items.GetRef(i), IID_ISCRIPT)) return kTrue;
  return kFalse;
}

// ---------------------------------------------------------------------------
// Command issuers

namespace {

// Issues command `cls` on `items` (filtered for access unless `filter` is
// false) with `set` filling its parameter interface P.
template <class P, class Set>
ErrorCode IssueItemCommand(ClassID cls, const UIDList& items, bool filter, Set set) {
  // An empty list is a failure and not a silent success, so callers with nothing selected have to
  // expect kFailure.
  if (items.IsEmpty()) return kFailure;
  // The filter works on a copy, which leaves the caller's list whole.
  UIDList targets(items);
  if (filter) ZendrelHelper::FilterForAccessibleZendrelData(targets);
  // Fails only when no item is left. With three items of which one is accessible, the command runs
  // on that one and its result is returned, with no word of the two that were dropped.
  if (targets.IsEmpty()) return kFailure;
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
  if (!cmd) return kFailure;
  // The new value travels in an interface of the command itself, so it has to be filled in before
  // ProcessCommand runs the command.
  InterfacePtr<P> parameter(cmd, PMIID(P::kDefaultIID));
  if (!parameter) return kFailure;
  set(*parameter);
  cmd->SetItemList(targets);
  return CmdUtils::ProcessCommand(cmd.get());
}

}  // namespace

ErrorCode ZendrelHelper::ProcessZendrelSetComponentIDCmd(const UIDList& items, const WideString& componentID) {
  return IssueItemCommand<IZendrelData>(kZendrelSetComponentIDCmdBoss, items, true,
                                        [&](IZendrelData& p) { p.SetComponentID(componentID); });
}

ErrorCode ZendrelHelper::ProcessZendrelSetContextMenuCmd(const UIDList& items, const ScriptData& description) {
  return IssueItemCommand<IZendrelData>(kZendrelSetContextMenuCmdBoss, items, true,
                                        [&](IZendrelData& p) { p.SetContextMenu(description); });
}

// Either exemption is enough to leave the list unfiltered: a non-zero skipAccess or an external
// key. The command gets one key and its value, not a whole store.
ErrorCode ZendrelHelper::ProcessZendrelSetDataStoreRecordCmd(const UIDList& items, const WideString& key,
                                                            const ScriptData& value, int16 skipAccess) {
  const bool filter = skipAccess == 0 && !IsExternalKey(key);
  return IssueItemCommand<IZendrelData>(kZendrelSetDataStoreRecordsCmdBoss, items, filter,
                                        [&](IZendrelData& p) { p.SetDataStoreRecord(value, key); });
}

ErrorCode ZendrelHelper::ProcessZendrelSetDisplayErrorDialogsCmd(const UIDList& items, int16 display) {
  return IssueItemCommand<IZendrelData>(kZendrelSetDisplayErrorDialogsCmdBoss, items, true,
                                        [&](IZendrelData& p) { p.SetDisplayErrorDialogs(display); });
}

ErrorCode ZendrelHelper::ProcessZendrelSetJavaScriptCmd(const UIDList& items, const WideString& javaScript) {
  return IssueItemCommand<IZendrelData>(kZendrelSetJavaScriptCmdBoss, items, true,
                                        [&](IZendrelData& p) { p.SetJavaScript(javaScript); });
}

ErrorCode ZendrelHelper::ProcessZendrelSetEventFilterCmd(const UIDList& items, const WideString& filter,
                                                        int16 skipAccess) {
  return IssueItemCommand<IZendrelData>(kZendrelSetEventFilterCmdBoss, items, skipAccess == 0,
                                        [&](IZendrelData& p) { p.SetEventFilter(filter); });
}

ErrorCode ZendrelHelper::ProcessZendrelSetSubjectScriptTagExpressionCmd(const UIDList& items,
                                                                       const WideString& expression) {
  return IssueItemCommand<IZendrelData>(kZendrelSetSubjectScriptTagExpressionCmdBoss, items, true,
                                        [&](IZendrelData& p) { p.SetSubjectScriptTagExpression(expression); });
}

// Fills IZendrelTempData in place of the record interface. There is no skipAccess here, so an
// external key is the only way round the filter.
ErrorCode ZendrelHelper::ProcessZendrelSetTempDataStoreRecordCmd(const UIDList& items, const WideString& key,
                                                                const ScriptData& value) {
  return IssueItemCommand<IZendrelTempData>(kZendrelSetTempDataStoreRecordsCmdBoss, items, !IsExternalKey(key),
                                            [&](IZendrelTempData& p) { p.SetTempDataStoreRecord(value, key); });
}

ErrorCode ZendrelHelper::ProcessZendrelSetUseDebuggerCmd(const UIDList& items, int16 useDebugger) {
  return IssueItemCommand<IZendrelData>(kZendrelSetUseDebuggerCmdBoss, items, true,
                                        [&](IZendrelData& p) { p.SetUseDebugger(useDebugger); });
}

// Sets the host's script label directly on the scripting objects, without a command made here and
// without the access filter, in line with GetZendrelScriptTag, which reads the tag of any item
// with a record.
ErrorCode ZendrelHelper::ProcessSetScriptingTagCmd(const UIDList& items, const WideString& tag) {
  if (items.IsEmpty()) return kFailure;
  InterfacePtr<IScriptUtils> utils(static_cast<IScriptUtils*>(UtilsBoss::QueryUtils(IID_ISCRIPTUTILS)));
  if (!utils) return kFailure;
  InterfacePtr<IScriptManager> manager(utils->QueryScriptManager(kJavaScriptManagerBoss));
  if (!manager) return kFailure;
  // The scripting objects are held while the label is set; the host's list
  // takes plain pointers.
  K2Vector<InterfacePtr<IScript>> held;
  // Runs parallel to `held`, whose references keep these plain pointers valid until SetScriptLabel
  // has returned.
  K2Vector<IScript*> objects;
  for (int32 i = 0; i < items.Length(); ++i) {
    InterfacePtr<IScript> script(items.GetRef(i), IID_ISCRIPT);
    // Items without a scripting interface are passed over. If none has one, SetScriptLabel still
    // gets the empty list and its answer is returned.
    if (!script) continue;
    objects.push_back(script.get());
    held.push_back(script);
  }
  return utils->SetScriptLabel(objects, manager->GetRequestContext(), WideToPMString(tag),
                               PMString(IScriptLabel::kDefaultScriptLabelKey, PMString::kDontTranslate));
}

// On an error `out` becomes empty and does not keep its old text, so only the returned code tells
// a failure from a stored empty string.
ErrorCode ZendrelHelper::GetScriptDataWideString(const ScriptData& value, WideString& out) {
  PMString text;
  const ErrorCode error = value.GetPMString(text);
  out = error == kSuccess ? WideString(text) : WideString();
  return error;
}

void ZendrelHelper::SetScriptDataWideString(ScriptData& value, const WideString& text) {
  value.SetPMString(WideToPMString(text));
}

// Script texts, tags and paths are data, not interface strings. Clearing the translatable mark
// keeps the host from looking them up in its translation tables.
PMString ZendrelHelper::WideToPMString(const WideString& text) {
  PMString result(text);
  result.SetTranslatable(kFalse);
  return result;
}

// Passes on the pointer from GetItem as it is; nothing here copies or releases the result.
WideString* ZendrelHelper::WideString_PatchedGetItem(const WideString& text, const WideString& delimiter,
                                                     int32 index) {
  return text.GetItem(delimiter, index);
}

// ---------------------------------------------------------------------------
// Tagged value encoding

namespace {

// These numbers are the bytes found in saved streams, so an existing one can be neither changed
// nor given a new meaning without misreading stored records.
enum Tag : uchar {
  kTagEmpty = 0,
  kTagHostTransfer = 1,
  kTagTrue = 2,
  kTagFalse = 3,
  kTagString = 4,
  kTagInt16 = 5,
  kTagInt32 = 6,
  kTagInt64 = 7,
  kTagReal = 8,
  kTagObject = 9,
  kTagObjectList = 10,
  kTagList = 11,
  kTagDate = 12,
  kTagFile = 13,
  kTagFilePath = 14,
  kTagEnumeration = 15,
  kTagUnit = 16,
  kTagRecord = 17,
  kTagNoPayload = 18,
};

// From this format version on, string values are stored enciphered.
constexpr int16 kFirstEncipheredVersion = 7;

// Every state other than good, the end of the stream included, counts as a stop for the readers
// below.
bool Good(IPMStream* s) { return s->GetStreamState() == IPMStream::kStreamStateGood; }

InterfacePtr<IZendrelUtilities> QueryUtilities() {
  return InterfacePtr<IZendrelUtilities>(
      static_cast<IZendrelUtilities*>(UtilsBoss::QueryUtils(IID_IZENDRELUTILITIES)));
}

// The scripting object that converts the owner's units, or nil.
InterfacePtr<IScript> QueryOwnerScript(IPMUnknown* owner) {
  return owner ? InterfacePtr<IScript>(owner, IID_ISCRIPT) : InterfacePtr<IScript>();
}

#if ZZ_HOST_CS3
// The newer host converts units only within a scripting request: that of the
// JavaScript manager, reached through the scripting utilities. The manager
// is held while its context is in use.
class UnitRequestContext {
 public:
  // Either step may come back empty. Get then answers nil, and the unit code treats that like an
  // owner without a scripting object.
  UnitRequestContext() {
    InterfacePtr<IScriptUtils> utils(static_cast<IScriptUtils*>(UtilsBoss::QueryUtils(IID_ISCRIPTUTILS)));
    if (utils) fManager.reset(utils->QueryScriptManager(kJavaScriptManagerBoss));
  }
  const ScriptInfo::RequestContext* Get() const { return fManager ? &fManager->GetRequestContext() : nil; }

 private:
  InterfacePtr<IScriptManager> fManager;
};
#endif

// Reads a count; a negative count reads as 0.
int32 ReadCount(IPMStream* s) {
  // Starts at 0, so a transfer that fails without touching it reads as an empty list. There is no
  // upper limit here: the loops that use the count check the stream as they go and end at the
  // first failure.
  int32 n = 0;
  s->XferInt32(n);
  return n < 0 ? 0 : n;
}

}  // namespace

// The outermost value is level 0. The version is not part of the encoding, so the reader has to
// pass the one the value was written with, or strings are decoded the wrong way.
void ZendrelHelper::ReadWriteScriptData(IPMUnknown* owner, IPMStream* stream, ScriptData& value, int16 version) {
  ReadWriteScriptData(owner, stream, value, version, 0);
}

void ZendrelHelper::ReadWriteScriptData(IPMUnknown* owner, IPMStream* stream, ScriptData& value, int16 version,
                                        int32 level) {
  if (!stream) return;
  if (stream->IsReading())
    ReadScriptData(owner, stream, value, version, level);
  else
    WriteScriptData(owner, stream, value, version, level);
}

void ZendrelHelper::WriteScriptData(IPMUnknown* owner, IPMStream* stream, const ScriptData& value, int16 version,
                                    int32 level) {
  // Takes its argument by value because XferByte works on a variable it could also read into,
  // which a constant tag is not.
  auto tag = [stream](uchar t) { stream->XferByte(t); };
  const int32 type = value.GetType();
  // Tested before anything is written. The container has already stored its element count, so one
  // empty tag must stand in for the deep value to keep that count true.
  if (level > kMaxScriptDataNesting) {
    // Too deep to read back safely: an empty value keeps the stream in step.
    tag(kTagEmpty);
    return;
  }
  // Types numbered above kNoPayload have no tag of their own here, so the host's routine stores
  // them. It works on a copy because the same routine also reads, and `value` is const.
  if (type > ScriptData::kNoPayload) {
    tag(kTagHostTransfer);
    ScriptData copy(value);
    copy.ReadWrite(stream);
    return;
  }
  switch (type) {
    case ScriptData::kBoolean: {
      bool16 b = kFalse;
      value.GetBoolean(b);
      // The tag is the whole value; no payload byte follows a boolean.
      tag(b ? kTagTrue : kTagFalse);
      break;
    }
    case ScriptData::kString: {
      PMString text;
      value.GetPMString(text);
      // A record kept at version 6 still gets plain strings, while version 7 or 8 gets enciphered
      // ones. ReadScriptData makes the same split.
      if (version < kFirstEncipheredVersion) {
        tag(kTagString);
        text.ReadWrite(stream);
        break;
      }
      InterfacePtr<IZendrelUtilities> utilities = QueryUtilities();
      if (!utilities) {
        // Without the cipher the string cannot be stored: keep the stream in
        // step and tell the writer.
        tag(kTagEmpty);
        stream->SetStreamState(IPMStream::kStreamStateFailure);
        break;
      }
      tag(kTagString);
      WideString wide(text);
      utilities->ReadWriteEncryptedString(stream, wide);
      break;
    }
    case ScriptData::kInt16: {
      int16 v = 0;
      value.GetInt16(v);
      tag(kTagInt16);
      stream->XferInt16(v);
      break;
    }
    case ScriptData::kInt32: {
      int32 v = 0;
      value.GetInt32(v);
      tag(kTagInt32);
      stream->XferInt32(v);
      break;
    }
    case ScriptData::kInt64: {
      int64 v = 0;
      value.GetInt64(v);
      // Stored as two 32-bit words, high first. Going through uint64 makes the shift bring in
      // zeros whatever the sign: 4294967298 gives 1 and 2, and -1 gives two words with all bits
      // set.
      int32 high = int32(uint32(uint64(v) >> 32));
      int32 low = int32(uint32(uint64(v)));
      tag(kTagInt64);
      stream->XferInt32(high);
      stream->XferInt32(low);
      break;
    }
    case ScriptData::kReal: {
      PMReal v = 0;
      value.GetReal(v);
      tag(kTagReal);
      stream->XferReal(v);
      break;
    }
    case ScriptData::kObject: {
      InterfacePtr<IPMUnknown> object(value.QueryObject());
      InterfacePtr<IScript> script(object.get(), IID_ISCRIPT);
      // Only a UID is stored, not the object. One without a scripting interface is written as
      // kInvalidUID, which reads back as an empty value.
      UID uid = script ? ::GetUID(script) : kInvalidUID;
      tag(kTagObject);
      stream->XferReference(uid);
      break;
    }
    case ScriptData::kObjectList: {
      ScriptObjectList objects;
      value.GetObjectList(objects);
      int32 n = objects.size();
      tag(kTagObjectList);
      stream->XferInt32(n);
      // Every object writes one reference, invalid or not, so the number of references matches the
      // count stored before them.
      for (const InterfacePtr<IPMUnknown>& object : objects) {
        InterfacePtr<IScript> script(object.get(), IID_ISCRIPT);
        UID uid = script ? ::GetUID(script) : kInvalidUID;
        stream->XferReference(uid);
      }
      break;
    }
    case ScriptData::kList: {
      const ScriptListData& list = value.PeekList();
      int32 n = list.size();
      tag(kTagList);
      stream->XferInt32(n);
      // Elements are complete values with tags of their own, one level deeper, so a list may mix
      // types and hold further lists.
      for (const ScriptData& element : list) WriteScriptData(owner, stream, element, version, level + 1);
      break;
    }
    case ScriptData::kDate: {
      uint64 date = 0;
      value.GetDate(date);
      uint32 high = uint32(date >> 32);
      uint32 low = uint32(date);
      tag(kTagDate);
      stream->XferInt32(high);
      stream->XferInt32(low);
      break;
    }
    case ScriptData::kFile: {
      IDFile file;
#if ZZ_HOST_CS3
      value.GetFile(file, nil);
#else
      value.GetFile(file);
#endif
      // A file is stored as its path under kTagFilePath, which the reader turns into a string. A
      // file value therefore comes back as text and not as a file.
      PMString path(file.GetPath(), PMString::kDontTranslate);
      tag(kTagFilePath);
      path.ReadWrite(stream);
      break;
    }
    case ScriptData::kEnumeration: {
      ScriptID id = 0;
      value.GetEnumeration(id);
      tag(kTagEnumeration);
      stream->XferInt32(id);
      break;
    }
    case ScriptData::kUnit: {
      InterfacePtr<IScript> script = QueryOwnerScript(owner);
#if ZZ_HOST_CS3
      UnitRequestContext request;
      const ScriptInfo::RequestContext* context = request.Get();
      // The measure can be converted to points only with the owner's scripting object and a
      // request context. Without both, an empty value is stored and not a number in an unknown
      // unit.
      if (!script || !context) {
        tag(kTagEmpty);
        break;
      }
      PMReal v = value.GetUnit(ScriptData::kPointsUnit, script, context);
#else
      if (!script) {
        tag(kTagEmpty);
        break;
      }
      PMReal v = value.GetUnit(ScriptData::kPointsUnit, script);
#endif
      tag(kTagUnit);
      stream->XferReal(v);
      break;
    }
    case ScriptData::kRecord: {
      const ScriptRecordData& record = value.PeekRecord();
      int32 n = record.size();
      tag(kTagRecord);
      stream->XferInt32(n);
      // Each entry is its ID followed by a complete value, in the record's own order; the reader
      // relies on this pairing.
      for (const auto& entry : record) {
        uint32 id = entry.Key();
        stream->XferInt32(id);
        WriteScriptData(owner, stream, entry.Value(), version, level + 1);
      }
      break;
    }
    // Not the same as the empty tag below: on reading, this one leaves the caller's value as it
    // was, while kTagEmpty sets it to empty.
    case ScriptData::kNoPayload:
      tag(kTagNoPayload);
      break;
    default:
      tag(kTagEmpty);
      break;
  }
}

void ZendrelHelper::ReadScriptData(IPMUnknown* owner, IPMStream* stream, ScriptData& value, int16 version,
                                   int32 level) {
  // A stream that has already failed leaves `value` untouched, so callers can read several values
  // in a row and check the state once at the end.
  if (!Good(stream)) return;
  uchar t = 0;
  stream->XferByte(t);
  if (!Good(stream)) return;
  // The empty tag is let through because WriteScriptData puts exactly that one level below the
  // limit. This is why the tag is read before the depth is tested.
  if (level > kMaxScriptDataNesting && t != kTagEmpty) {
    // Deeper than any writer of this encoding goes: the rest of the stream
    // cannot be trusted, so its reader stops here and keeps its defaults.
    value.SetEmpty();
    stream->SetStreamState(IPMStream::kStreamStateFailure);
    return;
  }
  // Without an owner there is no database to look up UIDs in. References are still read, to keep
  // the stream in step, but give no objects.
  IDataBase* db = owner ? ::GetDataBase(owner) : nil;
  ScriptData result;
  // Scalars are stored only when their payload arrived whole; lists and
  // records keep the elements read before the stream ended.
  bool partialAllowed = false;
  switch (t) {
    case kTagEmpty:
      break;
    case kTagHostTransfer:
      result.ReadWrite(stream);
      break;
    case kTagTrue:
    case kTagFalse:
      // The second argument sets a boolean apart from a 16-bit number: kTrue here, kFalse under
      // kTagInt16.
      result = ScriptData(int16(t == kTagTrue ? 1 : 0), kTrue);
      break;
    case kTagString: {
      if (version < kFirstEncipheredVersion) {
        PMString text;
        text.ReadWrite(stream);
        result.SetPMString(text);
        break;
      }
      WideString text;
      InterfacePtr<IZendrelUtilities> utilities = QueryUtilities();
      if (utilities) {
        utilities->ReadWriteEncryptedString(stream, text);
      } else {
        // No cipher: step over the words so that the stream stays in step.
        int32 n = ReadCount(stream);
        for (int32 i = 0; i < n && Good(stream); ++i) {
          uint32 w = 0;
          stream->XferInt32(w);
        }
      }
      SetScriptDataWideString(result, text);
      break;
    }
    case kTagInt16: {
      int16 v = 0;
      stream->XferInt16(v);
      result = ScriptData(v, kFalse);
      break;
    }
    case kTagInt32: {
      int32 v = 0;
      stream->XferInt32(v);
      result = ScriptData(v);
      break;
    }
    case kTagInt64: {
      // Read as unsigned so that widening adds no sign bits. For 8589934591 the words are 1 and
      // 0xFFFFFFFF; a signed low word would widen to all ones and overwrite the high half.
      uint32 high = 0, low = 0;
      stream->XferInt32(high);
      stream->XferInt32(low);
      result = ScriptData(int64((uint64(high) << 32) | uint64(low)));
      break;
    }
    case kTagReal: {
      PMReal v = 0;
      stream->XferReal(v);
      result = ScriptData(v);
      break;
    }
    case kTagObject: {
      UID uid = kInvalidUID;
      stream->XferReference(uid);
      // An invalid UID, a missing database or an object that is not found leaves the result empty,
      // which is then stored as the value.
      if (uid != kInvalidUID && db) {
        InterfacePtr<IPMUnknown> object(db, uid, IID_ISCRIPT);
        if (object) result.SetObject(object);
      }
      break;
    }
    case kTagObjectList: {
      partialAllowed = true;
      ScriptObjectList objects;
      const int32 n = ReadCount(stream);
      for (int32 i = 0; i < n; ++i) {
        UID uid = kInvalidUID;
        stream->XferReference(uid);
        // Tested right after the transfer, so a UID from a failed read is not looked up and a
        // damaged large count ends at once.
        if (!Good(stream)) break;
        // Unresolvable references are dropped, not kept as gaps, so the list can be shorter than
        // its count and later objects move up.
        if (!db || uid == kInvalidUID) continue;
        objects.push_back(InterfacePtr<IPMUnknown>(db, uid, IID_ISCRIPT));
      }
      result.SetObjectList(objects);
      break;
    }
    case kTagList: {
      partialAllowed = true;
      ScriptListData list;
      const int32 n = ReadCount(stream);
      for (int32 i = 0; i < n && Good(stream); ++i) {
        ScriptData element;
        ReadScriptData(owner, stream, element, version, level + 1);
        // An element cut off by the end of the stream is dropped whole, even if it is a list that
        // kept some entries of its own. For [1, [2, 3]] ending inside the 3, the result is [1].
        if (!Good(stream)) break;
        list.push_back(element);
      }
      result.SetList(list);
      break;
    }
    case kTagDate: {
      uint32 high = 0, low = 0;
      stream->XferInt32(high);
      stream->XferInt32(low);
      result.SetDate((uint64(high) << 32) | uint64(low));
      break;
    }
    case kTagFile:
    case kTagFilePath: {
      PMString path;
      path.ReadWrite(stream);
      // kTagFile is still accepted and gives a file value, although WriteScriptData does not
      // produce it. kTagFilePath gives the path as a string that is not to be translated.
      if (t == kTagFile)
        result.SetFile(IDFile(path.GetUTF8String()));
      else
        result.SetPMString(path);
      break;
    }
    case kTagEnumeration: {
      uint32 id = 0;
      stream->XferInt32(id);
      result.SetEnumeration(ScriptID(id));
      break;
    }
    case kTagUnit: {
      PMReal v = 0;
      // The number is read before the scripting object is sought, so the stream stays in step even
      // when no unit can be made and the value ends up empty.
      stream->XferReal(v);
      InterfacePtr<IScript> script = QueryOwnerScript(owner);
#if ZZ_HOST_CS3
      UnitRequestContext request;
      const ScriptInfo::RequestContext* context = request.Get();
      if (script && context) result.SetUnit(v, ScriptData::kPointsUnit, script, context);
#else
      if (script) result.SetUnit(v, ScriptData::kPointsUnit, script);
#endif
      break;
    }
    case kTagRecord: {
      partialAllowed = true;
      ScriptRecordData record;
      const int32 n = ReadCount(stream);
      for (int32 i = 0; i < n && Good(stream); ++i) {
        uint32 id = 0;
        stream->XferInt32(id);
        // Checked between the ID and its value, so an entry whose ID did not arrive is not
        // started; the check after the value drops a half-read pair.
        if (!Good(stream)) break;
        ScriptData element;
        ReadScriptData(owner, stream, element, version, level + 1);
        if (!Good(stream)) break;
        record.push_back(KeyValuePair<ScriptID, ScriptData>(ScriptID(id), element));
      }
      result.SetRecord(record);
      break;
    }
    default:
      // Tag 18 and unknown tags carry nothing and change nothing.
      return;
  }
  // A scalar whose payload was cut short leaves the caller's old value in place, while a container
  // replaces it with the entries that arrived whole, possibly none.
  if (partialAllowed || Good(stream)) value = result;
}
