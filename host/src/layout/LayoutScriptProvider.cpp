// The script provider of the document model: the application's documents,
// front document and selection; documents (collections, name, undo, redo,
// save, close, revert); collections (length, elements, add); page items (id,
// name, geometric bounds, contents, move, remove). Every change goes through
// the host's commands, so scripts change the model exactly as the user
// would, with the same notifications and undo steps. Positions are points;
// bounds are [top, left, bottom, right], move's `to` and `by` are [x, y].
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "CScriptProvider.h"
#include "CreateObject.h"
#include "IApplication.h"
#include "ICommandProcessor.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "IHierarchy.h"
#include "IItemAttributes.h"
#include "IItemGeometry.h"
#include "IScript.h"
#include "IScriptCollection.h"
#include "IScriptEventData.h"
#include "ISelectionManager.h"
#include "ISession.h"
#include "ITextContent.h"
#include "IUndoHistory.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "LayoutUtils.h"
#include "ScriptingIDs.h"
#include "database/DataBase.h"
#include "doccommands/DocCommands.h"
#include "doccommands/FrontDocument.h"
#include "layout/LayoutCommands.h"
#include "objects/HostContribution.h"
#include "session/DocumentManager.h"

namespace {

// Each step tolerates nil, so the answer is an empty pointer when there is no session or
// application; callers test it before use. The Query calls hand over a reference, which the
// InterfacePtr releases.
InterfacePtr<IDocumentList> DocList() {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nil);
  return InterfacePtr<IDocumentList>(app ? app->QueryDocumentList() : nil);
}

// The document of a database, when it is open.
IDocument* OpenDocument(IDataBase* db) {
  // A missing list also gives -1, so the next line cannot reach through an empty `list`.
  InterfacePtr<IDocumentList> list = DocList();
  const int32 at = list ? list->FindDoc(db) : -1;
  return at >= 0 ? list->GetNthDoc(at) : nil;
}

// An object without IScript gives an empty ScriptData, which a script sees as undefined, not an
// error.
ScriptData ScriptObject(IDataBase* db, UID uid) {
  InterfacePtr<IScript> s(db, uid, IID_ISCRIPT);
  return s ? ScriptData(s.get()) : ScriptData();
}

// Accepts nil, so results of GetNthDoc or a document command can be passed straight in.
ScriptData DocumentObject(IDocument* doc) {
  if (!doc) return ScriptData();
  InterfacePtr<IScript> s(doc, IID_ISCRIPT);
  return s ? ScriptData(s.get()) : ScriptData();
}

// The members of page-item collections, kept while their document's
// structure stays as it was: a script walking `item(i)` up to `length` asks
// for the same members at every step. Collection objects are made anew for
// every access, so the members are kept here, by document, owner and kind,
// for the last few collections asked for.
class CollectionMembers {
 public:
  // The members kept for the collection, valid until the next Keep; nil
  // when none are kept for the document's present structure.
  static const UIDList* Find(IDataBase* db, UID owner, ScriptID kind) {
    // Zero stands for "no stamp". It must be turned away before the search, or entries could be
    // matched for a database whose changes cannot be noticed.
    const uint64 stamp = StampOf(db);
    if (stamp == 0) return nil;
    // All four parts must agree. After a structure change the stamp differs, so older entries stop
    // matching without being removed; they leave when newer ones push them out.
    for (const Kept& k : Store())
      if (k.stamp == stamp && k.db == db && k.owner == owner && k.kind == kind) return &k.members;
    return nil;
  }
  // Keeps `members` (nothing for a database of another kind) and answers
  // them as kept.
  static const UIDList& Keep(IDataBase* db, UID owner, ScriptID kind, UIDList members) {
    // Static because the function answers a reference: a local would be gone on return. The next
    // unkept list overwrites it, in line with the rule that a result lasts until the next Keep.
    static UIDList unkept;
    // The stamp is read here, not when the members were gathered, so the caller must not change
    // the document's structure between gathering and keeping. Otherwise an old list would be filed
    // under the new stamp.
    const uint64 stamp = StampOf(db);
    if (stamp == 0) {
      unkept = std::move(members);
      return unkept;
    }
    std::vector<Kept>& kept = Store();
    // Drops the entry kept longest ago, not the one used longest ago, as Find does not reorder.
    // With A, B, C and D kept, keeping E drops A even if A was found a moment before.
    if (kept.size() >= kMost) kept.erase(kept.begin());
    // Erasing and appending can move the entries, which is why a pointer from Find or a reference
    // from here must not be held across another Keep.
    kept.push_back(Kept{db, owner, kind, stamp, std::move(members)});
    return kept.back().members;
  }

 private:
  static constexpr size_t kMost = 4;
  struct Kept {
    IDataBase* db;  // compared only, never used: the stamp tells a live one
    UID owner;
    ScriptID kind;
    uint64 stamp;
    UIDList members;
  };
  // Built on first use, so it does not depend on the order in which static objects in other places
  // are set up.
  static std::vector<Kept>& Store() {
    static std::vector<Kept> kept;
    return kept;
  }
  // DataBase::From answers nil for a database that is not the host's own class; that becomes stamp
  // zero, and both functions above then leave the store alone.
  static uint64 StampOf(IDataBase* db) {
    DataBase* host = DataBase::From(db);
    return host ? host->GetStructureStamp() : 0;
  }
};

// The object stores the kind and owner but no members, so it stays cheap to make and each later
// `length` or `item` call looks the members up afresh. The documents collection passes an empty
// UIDRef, as it belongs to no database.
ScriptData MakeCollection(ScriptID kind, const UIDRef& owner) {
  InterfacePtr<IScriptCollection> c(CreateObject2<IScriptCollection>(kScriptCollectionBoss));
  if (!c) return ScriptData();
  c->Set(kind, owner);
  InterfacePtr<IScript> s(c, IID_ISCRIPT);
  return s ? ScriptData(s.get()) : ScriptData();
}

// Tries a real first and then an integer, so a script may write 10 or 10.5. `out` is left alone
// when the value is neither.
bool Number(const ScriptData& d, PMReal& out) {
  if (d.GetReal(out) == kSuccess) return true;
  int32 i = 0;
  if (d.GetInt32(i) == kSuccess) {
    out = i;
    return true;
  }
  return false;
}

// The list must have exactly `count` elements, and `out` room for as many. On failure `out` may be
// partly written: if the third of four elements is not a number, the first two are already stored,
// so callers drop the array when this answers false.
bool Numbers(const ScriptData& d, int32 count, PMReal* out) {
  ScriptListData list;
  if (d.GetList(list) != kSuccess || list.size() != count) return false;
  for (int32 i = 0; i < count; ++i)
    if (!Number(list[i], out[i])) return false;
  return true;
}

// The same order in which Numbers fills an ItemBounds, so a script can read geometricBounds,
// change one element and put the list back.
ScriptData BoundsValue(const ItemBounds& b) {
  ScriptListData list;
  for (PMReal v : {b.top, b.left, b.bottom, b.right}) list.push_back(ScriptData(v));
  return ScriptData(list);
}

// A non-empty string is taken as a path; anything else must hold a file. An empty path or empty
// file answers false, so callers can report one error for every unusable value.
bool FileValue(const ScriptData& d, IDFile& out) {
  PMString path;
  if (d.GetPMString(path) == kSuccess && !path.IsEmpty()) {
    out = IDFile(path.GetUTF8String());
    return true;
  }
#if ZZ_HOST_CS3
  // In this build GetFile takes a second argument, for which nil is passed.
  return d.GetFile(out, nil) == kSuccess && !out.IsEmpty();
#else
  return d.GetFile(out) == kSuccess && !out.IsEmpty();
#endif
}

// Page items named by a value: one object or a list of them, all of one
// document. False for anything else.
bool ItemsValue(const ScriptData& d, UIDList& out) {
  // Three shapes are brought to one list here: a script list, an object list, or a single object.
  // An empty value adds nothing and the function still answers true with an empty `out`, so
  // callers must decide what no items means: Select clears the selection, while groups.add
  // refuses.
  std::vector<ScriptData> values;
  ScriptListData list;
  if (d.GetList(list) == kSuccess) {
    for (const ScriptData& v : list) values.push_back(v);
  } else {
    ScriptObjectList objects;
    if (d.GetObjectList(objects) == kSuccess) {
      for (const auto& o : objects) values.push_back(ScriptData(o.get()));
    } else if (!d.IsEmpty()) {
      values.push_back(d);
    }
  }
  out = UIDList();
  for (const ScriptData& v : values) {
    InterfacePtr<IPMUnknown> obj(v.QueryObject());
    IDataBase* db = ::GetDataBase(obj.get());
    const UID uid = ::GetUID(obj.get());
    // The first item fixes the database and each later one must share it. A value that holds no
    // object ends here too, as its nil object gives no page item. `out` may already hold earlier
    // items when this answers false, so it must not be used then.
    if (!LayoutUtils::IsPageItem(db, uid) || (out.GetDataBase() && out.GetDataBase() != db)) return false;
    if (!out.GetDataBase()) out.SetDataBase(db);
    // Repeated items are dropped and the first place is kept: [a, b, a] gives a, b. The commands
    // and the selection thus get each item once.
    if (!out.Contains(uid)) out.Append(uid);
  }
  return true;
}

// Sets the message and hands back the code, so that a handler can report and leave in one return
// statement.
ErrorCode Fail(IScriptEventData* data, const std::string& text, ErrorCode code = kFailure) {
  data->SetErrorString(PMString(text));
  return code;
}

// A command result as the script's status: a held command did not fail.
ErrorCode CommandResult(IScriptEventData* data, ErrorCode err, const std::string& text) {
  // Handlers that answer an object call this before setting a result, so a held `add` or `open`
  // ends the script call without error but also without an object; the script gets undefined and
  // has to allow for it.
  if (err == kSuccess || err == kCommandHeldError) return kSuccess;
  // Callers pass "" where they have nothing more exact to say, and a document command may leave
  // its error text empty; either way the script still gets a message.
  return Fail(data, text.empty() ? "the command failed" : text, err);
}

// Keeps no state of its own: the handlers are static and work from the target's database and UID,
// taken afresh on each call. Both entry points sort the target by kind, then the handler switches
// on the property or method ID and answers kScriptNotHandledError for one it does not know.
class LayoutScriptProvider : public CScriptProvider {
 public:
  explicit LayoutScriptProvider(IPMUnknown* boss) : CScriptProvider(boss) {}

  // The application and collections are sorted out first because they are not checked as objects
  // in a database; a collection checks its own database when its members are asked for. The
  // validity test must come before the document and item branches, which read the database by UID.
  ErrorCode AccessProperty(ScriptID id, IScriptEventData* data, IScript* target) override {
    if (!data || !target) return kFailure;
    const ScriptID type = target->GetObjectType();
    if (type == kApplicationObjectScriptType) return AppProperty(id, data);
    if (InterfacePtr<IScriptCollection> c(target, IID_ISCRIPTCOLLECTION); c) return CollectionProperty(id, data, c);
    IDataBase* db = target->GetDataBase();
    // A script can hold on to an object after its item was removed or its document closed; this
    // turns such a use into an error instead of a lookup with a stale UID.
    if (!db || !db->IsValidUID(target->GetUID())) return kScriptObjectInvalidError;
    if (type == kDocumentObjectScriptType) return DocumentProperty(id, data, db);
    if (LayoutUtils::IsPageItem(db, target->GetUID())) return ItemProperty(id, data, db, target->GetUID());
    // Targets that are none of the kinds above go to the base class.
    return CScriptProvider::AccessProperty(id, data, target);
  }

  // Follows the same order of tests as AccessProperty, for the same reasons; a new kind of target
  // needs its branch in both.
  ErrorCode HandleEvent(ScriptID id, IScriptEventData* data, IScript* target) override {
    if (!data || !target) return kFailure;
    const ScriptID type = target->GetObjectType();
    if (type == kApplicationObjectScriptType) return AppMethod(id, data);
    if (InterfacePtr<IScriptCollection> c(target, IID_ISCRIPTCOLLECTION); c) return CollectionMethod(id, data, c);
    IDataBase* db = target->GetDataBase();
    if (!db || !db->IsValidUID(target->GetUID())) return kScriptObjectInvalidError;
    if (type == kDocumentObjectScriptType) return DocumentMethod(id, data, db);
    if (LayoutUtils::IsPageItem(db, target->GetUID())) return ItemMethod(id, data, db, target->GetUID());
    return CScriptProvider::HandleEvent(id, data, target);
  }

 private:
  // ---- the application
  static ErrorCode AppProperty(ScriptID id, IScriptEventData* data) {
    switch (id) {
      case kDocumentsPropertyScriptID:
        if (data->IsPropertyPut()) return kReadOnlyPropertyError;
        data->ReturnPropertyValue(MakeCollection(kDocumentsCollectionScriptType, UIDRef()));
        return kSuccess;
      case kActiveDocumentPropertyScriptID: {
        if (data->IsPropertyGet()) {
          IDocument* front = FrontDocument::Get();
          if (!front) return Fail(data, "No document is open");
          data->ReturnPropertyValue(DocumentObject(front));
          return kSuccess;
        }
        // The status of GetValue is not tested: if it fails, `value` stays empty, no document
        // comes out of it, and the check below reports the error.
        ScriptData value;
        data->GetValue(id, value);
        InterfacePtr<IPMUnknown> obj(value.QueryObject());
        InterfacePtr<IDocument> doc(obj, IID_IDOCUMENT);
        // Being a document is not enough: the script may hold one that has left the document list,
        // and such a one must not be made the front document.
        if (!doc || !OpenDocument(doc->GetDocumentDataBase()))
          return Fail(data, "activeDocument must be an open document", kInvalidParameterError);
        FrontDocument::Set(doc, doc.get());
        return kSuccess;
      }
      case kSelectionPropertyScriptID: {
        InterfacePtr<ISelectionManager> sel(QueryActiveSelectionManager());
        if (!sel) return kFailure;
        if (data->IsPropertyGet()) {
          const UIDList items = sel->GetSelectedItems();
          // A list is answered even for one item or none, so scripts can use `length` on it in
          // every case.
          ScriptListData list;
          for (UID uid : items) list.push_back(ScriptObject(items.GetDataBase(), uid));
          data->ReturnPropertyValue(ScriptData(list));
          return kSuccess;
        }
        ScriptData value;
        data->GetValue(id, value);
        // Putting the property and calling `select` share one path, so both accept the same values
        // and treat an empty one alike.
        return Select(data, sel, value);
      }
      default:
        return kScriptNotHandledError;
    }
  }

  // Needs a live selection manager, which both callers test for. An empty list is a request to
  // clear the selection, so `select()` and `selection = []` do the same.
  static ErrorCode Select(IScriptEventData* data, ISelectionManager* sel, const ScriptData& value) {
    UIDList items;
    if (!ItemsValue(value, items)) return Fail(data, "select takes page items of one document", kInvalidParameterError);
    if (items.IsEmpty()) {
      sel->DeselectAll();
      return kSuccess;
    }
    // Items can belong to a document that is not in front; that one is brought forward before the
    // selection is made. If it is in front already, it is not set again.
    if (IDocument* doc = OpenDocument(items.GetDataBase()); doc && doc != FrontDocument::Get())
      FrontDocument::Set(doc, doc);
    // kReplace drops what was selected before, so the result is just the items given.
    sel->SelectItems(items, ISelectionManager::kReplace);
    return kSuccess;
  }

  static ErrorCode AppMethod(ScriptID id, IScriptEventData* data) {
    switch (id) {
      case kOpenMethodScriptID: {
        ScriptData value;
        IDFile file;
        // FileValue runs only when the parameter was found, as `||` stops at the first failure.
        if (data->GetValue(kFileParameterScriptID, value) != kSuccess || !FileValue(value, file))
          return Fail(data, "open needs a file (a path or a File)", kInvalidParameterError);
        IDocument* doc = nil;
        std::string error;
        const ErrorCode err = DocCommands::Open(file, &doc, &error);
        if (err != kSuccess) return CommandResult(data, err, error);
        data->ReturnResult(DocumentObject(doc));
        return kSuccess;
      }
      case kSelectMethodScriptID: {
        InterfacePtr<ISelectionManager> sel(QueryActiveSelectionManager());
        if (!sel) return kFailure;
        ScriptData value;
        // A missing `items` leaves `value` empty, which Select takes as a request to clear.
        data->GetValue(kItemsParameterScriptID, value);
        return Select(data, sel, value);
      }
      default:
        return kScriptNotHandledError;
    }
  }

  // ---- collections
  // The members of a page-item collection, in order, valid until the next
  // call; nil when its document is gone.
  static const UIDList* Members(IScriptCollection* c) {
    // The collection object can outlive its document, so the database is asked for through
    // GetLiveDataBase before anything reads it.
    IDataBase* db = c->GetLiveDataBase();
    if (!db) return nil;
    // Looked up before any gathering: a loop over `item(i)` for 1,000 items then gathers once and
    // answers the other steps from the kept list, as long as the structure does not change between
    // steps.
    if (const UIDList* kept = CollectionMembers::Find(db, c->GetOwner().GetUID(), c->GetKind())) return kept;
    UIDList out(db);
    UIDList candidates(db);
    // A group's members are its direct children; the loop does not go deeper, so a group inside it
    // counts as one member. An owner that is no group, such as the document root, takes the other
    // branch.
    if (db->GetClass(c->GetOwner().GetUID()) == kGroupBoss) {
      InterfacePtr<IHierarchy> h(db, c->GetOwner().GetUID(), IID_IHIERARCHY);
      for (int32 i = 0; h && i < h->GetChildCount(); ++i) candidates.Append(h->GetChildUID(i));
    } else {
      candidates = LayoutUtils::TopLevelItems(db);
    }
    // Left invalid for the pageItems kind, which means no filter on class; the typed kinds set it
    // to the one class they admit.
    ClassID only = kInvalidClass;
    switch (c->GetKind()) {
      case kRectanglesCollectionScriptType:
        only = kRectangleBoss;
        break;
      case kOvalsCollectionScriptType:
        only = kOvalBoss;
        break;
      case kTextFramesCollectionScriptType:
        only = kTextFrameBoss;
        break;
      case kGroupsCollectionScriptType:
        only = kGroupBoss;
        break;
      default:
        break;
    }
    // The class must be equal, not merely derived, so a class derived from kRectangleBoss would
    // show in pageItems but not in rectangles.
    for (UID uid : candidates)
      if (LayoutUtils::IsPageItem(db, uid) && (!only.IsValid() || db->GetClass(uid) == only)) out.Append(uid);
    // The list moves into the store and the caller gets a pointer to that copy. It must be used
    // before Members is called again, since that may keep another list.
    return &CollectionMembers::Keep(db, c->GetOwner().GetUID(), c->GetKind(), std::move(out));
  }

  // The open documents, in order.
  static K2Vector<IDocument*> Documents() {
    // Built anew for each call and not kept, because the store above is keyed by one database's
    // structure stamp and this list spans all of them.
    K2Vector<IDocument*> docs;
    InterfacePtr<IDocumentList> list = DocList();
    for (int32 i = 0; list && i < list->GetDocCount(); ++i) docs.push_back(list->GetNthDoc(i));
    return docs;
  }

  static ErrorCode CollectionProperty(ScriptID id, IScriptEventData* data, IScriptCollection* c) {
    // `length` is the sole property a collection has; its elements come from the `item` method.
    if (id != kLengthPropertyScriptID) return kScriptNotHandledError;
    if (data->IsPropertyPut()) return kReadOnlyPropertyError;
    if (c->GetKind() == kDocumentsCollectionScriptType) {
      data->ReturnPropertyValue(ScriptData(int32(Documents().size())));
      return kSuccess;
    }
    const UIDList* items = Members(c);
    if (!items) return kScriptObjectInvalidError;
    data->ReturnPropertyValue(ScriptData(int32(items->Length())));
    return kSuccess;
  }

  static ErrorCode CollectionMethod(ScriptID id, IScriptEventData* data, IScriptCollection* c) {
    switch (id) {
      case kElementAtMethodScriptID: {
        ScriptData value;
        int32 index = -1;
        if (data->GetValue(kIndexParameterScriptID, value) != kSuccess || value.GetInt32(index) != kSuccess)
          return kInvalidParameterError;
        // Out of range gives undefined, as for a JavaScript array.
        if (c->GetKind() == kDocumentsCollectionScriptType) {
          const K2Vector<IDocument*> docs = Documents();
          // With three documents open, 0 to 2 give an object, while 3 and -1 give an empty value
          // and still succeed.
          data->ReturnResult(index >= 0 && index < docs.size() ? DocumentObject(docs[index]) : ScriptData());
          return kSuccess;
        }
        const UIDList* items = Members(c);
        if (!items) return kScriptObjectInvalidError;
        data->ReturnResult(index >= 0 && index < items->Length() ? ScriptObject(items->GetDataBase(), (*items)[index])
                                                                 : ScriptData());
        return kSuccess;
      }
      case kAddDocumentMethodScriptID: {
        IDocument* doc = nil;
        std::string error;
        const ErrorCode err = DocCommands::New(&doc, &error);
        if (err != kSuccess) return CommandResult(data, err, error);
        data->ReturnResult(DocumentObject(doc));
        return kSuccess;
      }
      case kAddItemMethodScriptID: {
        IDataBase* db = c->GetLiveDataBase();
        if (!db) return kScriptObjectInvalidError;
        // Rectangles need no test of their own: this method is declared for rectangles, ovals and
        // text frames, so what is not one of the latter two is the default.
        ClassID cls = kRectangleBoss;
        if (c->GetKind() == kOvalsCollectionScriptType) cls = kOvalBoss;
        if (c->GetKind() == kTextFramesCollectionScriptType) cls = kTextFrameBoss;
        // Used when the script gives no bounds or an empty value: a square of 100 by 100 points
        // with its top left at 0, 0.
        ItemBounds b{0, 0, 100, 100};
        ScriptData value;
        if (data->GetValue(kBoundsParameterScriptID, value) == kSuccess && !value.IsEmpty()) {
          PMReal v[4];
          // The list must hold four numbers and also form a proper rectangle; the test stands
          // before CreateItem so that bad bounds make no undo step. `v` is read only once Numbers
          // has filled it.
          if (!Numbers(value, 4, v) || !(ItemBounds{v[0], v[1], v[2], v[3]}.IsWellFormed()))
            return Fail(data, "geometricBounds must be [top, left, bottom, right]", kInvalidParameterError);
          b = {v[0], v[1], v[2], v[3]};
        }
        UID made;
        const ErrorCode err = LayoutCommands::CreateItem(db, cls, b, &made);
        if (err != kSuccess) return CommandResult(data, err, "the item could not be made");
        data->ReturnResult(ScriptObject(db, made));
        return kSuccess;
      }
      case kAddGroupMethodScriptID: {
        IDataBase* db = c->GetLiveDataBase();
        if (!db) return kScriptObjectInvalidError;
        ScriptData value;
        UIDList items;
        data->GetValue(kItemsParameterScriptID, value);
        // An empty list passes ItemsValue but makes no group, so it is refused apart. The database
        // test keeps a collection from grouping items that belong to another document.
        if (!ItemsValue(value, items) || items.IsEmpty() || items.GetDataBase() != db)
          return Fail(data, "groups.add takes page items of this document", kInvalidParameterError);
        UID group;
        const ErrorCode err = LayoutCommands::Group(items, &group);
        if (err != kSuccess) return CommandResult(data, err, "the items could not be grouped (one parent only)");
        data->ReturnResult(ScriptObject(db, group));
        return kSuccess;
      }
      default:
        return kScriptNotHandledError;
    }
  }

  // ---- documents
  static ErrorCode DocumentProperty(ScriptID id, IScriptEventData* data, IDataBase* db) {
    // The database may still answer for its UIDs while the document is not in the list; the script
    // object then counts as invalid.
    IDocument* doc = OpenDocument(db);
    if (!doc) return kScriptObjectInvalidError;
    // The root UID stands for the document as a whole, and is also the owner under which its
    // collections' members are kept.
    const UIDRef owner(db, db->GetRootUID());
    // The collection cases set this and break to the shared code after the switch; the other cases
    // return inside it, so zero does not reach MakeCollection.
    ScriptID kind = 0;
    switch (id) {
      case kPageItemsPropertyScriptID:
        kind = kPageItemsCollectionScriptType;
        break;
      case kRectanglesPropertyScriptID:
        kind = kRectanglesCollectionScriptType;
        break;
      case kOvalsPropertyScriptID:
        kind = kOvalsCollectionScriptType;
        break;
      case kTextFramesPropertyScriptID:
        kind = kTextFramesCollectionScriptType;
        break;
      case kGroupsPropertyScriptID:
        kind = kGroupsCollectionScriptType;
        break;
      // These three share one read-only test. A page item's name has the same ID but is handled in
      // ItemProperty, where it can be changed.
      case kItemNamePropertyScriptID:
      case kModifiedPropertyScriptID:
      case kFilePathPropertyScriptID: {
        if (data->IsPropertyPut()) return kReadOnlyPropertyError;
        if (id == kModifiedPropertyScriptID) {
          // The comparison makes a bool, as the property is declared kBoolean.
          data->ReturnPropertyValue(ScriptData(db->IsModified() != 0));
        } else if (id == kFilePathPropertyScriptID) {
          IDFile file;
          // A document without a file gives an empty string, so a script always gets a string
          // here.
          data->ReturnPropertyValue(doc->GetDocumentFile(file) ? ScriptData(file.GetPath().c_str()) : ScriptData(""));
        } else {
          PMString name;
          doc->GetName(name);
          // The name is user text, not a key, and must not be looked up in the string
          // translations.
          name.SetTranslatable(kFalse);
          data->ReturnPropertyValue(ScriptData(name));
        }
        return kSuccess;
      }
      default:
        return kScriptNotHandledError;
    }
    if (data->IsPropertyPut()) return kReadOnlyPropertyError;
    data->ReturnPropertyValue(MakeCollection(kind, owner));
    return kSuccess;
  }

  static ErrorCode DocumentMethod(ScriptID id, IScriptEventData* data, IDataBase* db) {
    IDocument* doc = OpenDocument(db);
    if (!doc) return kScriptObjectInvalidError;
    std::string error;
    switch (id) {
      case kUndoMethodScriptID:
      case kRedoMethodScriptID: {
        ISession* session = GetExecutionContextSession();
        // The history belongs to the session, not the document, so the database is passed to each
        // call to say whose steps are meant.
        InterfacePtr<IUndoHistory> history(session, IID_IUNDOHISTORY);
        if (!history) return kFailure;
        const bool undo = id == kUndoMethodScriptID;
        // Asked beforehand so that the script gets a clear message when there is no step, rather
        // than a bare status from the history.
        if (undo ? !history->CanUndo(db) : !history->CanRedo(db))
          return Fail(data, undo ? "There is nothing to undo" : "There is nothing to redo");
        return undo ? history->Undo(db) : history->Redo(db);
      }
      case kSaveMethodScriptID: {
        ScriptData value;
        IDFile file;
        // With a file this is a save under that name, without one a plain save. An empty value
        // counts as not given, but a value that is present and no file is an error, so a mistyped
        // argument does not fall back to saving in place.
        if (data->GetValue(kFileParameterScriptID, value) == kSuccess && !value.IsEmpty()) {
          if (!FileValue(value, file))
            return Fail(data, "save takes a file (a path or a File)", kInvalidParameterError);
          return CommandResult(data, DocCommands::SaveAs(doc, file, &error), error);
        }
        return CommandResult(data, DocCommands::Save(doc, &error), error);
      }
      case kCloseMethodScriptID:
        // Nothing here may touch `doc` or `db` after a close; the status is all that is passed on.
        return CommandResult(data, DocCommands::Close(doc, &error), error);
      case kRevertMethodScriptID: {
        IDocument* reverted = nil;
        // The object returned is built from the document that Revert hands back, not from `doc`,
        // which must not be used after this call.
        const ErrorCode err = DocCommands::Revert(doc, &reverted, &error);
        if (err != kSuccess) return CommandResult(data, err, error);
        data->ReturnResult(DocumentObject(reverted));
        return kSuccess;
      }
      default:
        return kScriptNotHandledError;
    }
  }

  // ---- page items
  static ErrorCode ItemProperty(ScriptID id, IScriptEventData* data, IDataBase* db, UID uid) {
    // The commands take lists, so the one item is wrapped; each put is thus one command on a list
    // of one.
    const UIDList self(db, uid);
    ScriptData value;
    // Fetched once for all cases. A failure leaves `value` empty, and each case below that takes a
    // put refuses an empty value through its own type test.
    if (data->IsPropertyPut()) data->GetValue(id, value);
    switch (id) {
      case kItemIDPropertyScriptID:
        if (data->IsPropertyPut()) return kReadOnlyPropertyError;
        data->ReturnPropertyValue(ScriptData(int32(uid.Get())));
        return kSuccess;
      case kItemNamePropertyScriptID: {
        if (data->IsPropertyGet()) {
          InterfacePtr<IItemAttributes> a(db, uid, IID_IITEMATTRIBUTES);
          PMString name = a ? a->GetName() : PMString();
          name.SetTranslatable(kFalse);
          data->ReturnPropertyValue(ScriptData(name));
          return kSuccess;
        }
        PMString name;
        if (value.GetPMString(name) != kSuccess) return Fail(data, "name must be a string", kInvalidParameterError);
        return CommandResult(data, LayoutCommands::SetName(self, name), "");
      }
      case kGeometricBoundsPropertyScriptID: {
        InterfacePtr<IItemGeometry> g(db, uid, IID_IITEMGEOMETRY);
        if (!g) return kFailure;
        if (data->IsPropertyGet()) {
          data->ReturnPropertyValue(BoundsValue(g->GetBounds()));
          return kSuccess;
        }
        PMReal v[4];
        // The same test as in rectangles.add, made before the command so that a bad value leaves
        // the item as it was.
        if (!Numbers(value, 4, v) || !(ItemBounds{v[0], v[1], v[2], v[3]}.IsWellFormed()))
          return Fail(data, "geometricBounds must be [top, left, bottom, right]", kInvalidParameterError);
        // SetBounds takes one entry of bounds for each item, here one and one.
        return CommandResult(data, LayoutCommands::SetBounds(self, {ItemBounds{v[0], v[1], v[2], v[3]}}), "");
      }
      case kContentsPropertyScriptID: {
        // The text lives in a container apart from the item. An item without one has no
        // `contents`, so the property is answered as not handled and not as a failure.
        InterfacePtr<ITextContent> text(db, LayoutUtils::TextContainerOf(db, uid), IID_ITEXTCONTENT);
        if (!text) return kScriptNotHandledError;
        if (data->IsPropertyGet()) {
          data->ReturnPropertyValue(ScriptData(text->GetText()));
          return kSuccess;
        }
        PMString s;
        // Strings go through as they are; a number is turned into text, so `contents = 12` works.
        if (value.GetPMString(s) != kSuccess) {
          PMReal n = 0;
          if (!Number(value, n)) return Fail(data, "contents must be a string", kInvalidParameterError);
          char buf[64];
          // Fifteen significant digits hide binary rounding and %g drops trailing zeros: 12 gives
          // "12" and 0.1 gives "0.1", where 17 digits would give "0.10000000000000001". Sign,
          // point and exponent fit well within the buffer.
          std::snprintf(buf, sizeof buf, "%.15g", n);
          s = PMString(buf);
        }
        // Takes the item's UID, not the container's, and replaces the whole text, as SetText edits
        // from 0 with length -1.
        return CommandResult(data, LayoutCommands::SetText(UIDRef(db, uid), s.GetWideString()), "");
      }
      case kPageItemsPropertyScriptID:
        if (data->IsPropertyPut()) return kReadOnlyPropertyError;
        // Other page items have no children to list; for a group, its own UID becomes the owner,
        // which leads Members to the child loop.
        if (db->GetClass(uid) != kGroupBoss) return kScriptNotHandledError;
        data->ReturnPropertyValue(MakeCollection(kPageItemsCollectionScriptType, UIDRef(db, uid)));
        return kSuccess;
      default:
        return kScriptNotHandledError;
    }
  }

  static ErrorCode ItemMethod(ScriptID id, IScriptEventData* data, IDataBase* db, UID uid) {
    const UIDList self(db, uid);
    switch (id) {
      case kRemoveMethodScriptID:
        return CommandResult(data, LayoutCommands::Delete(self), "");
      case kMoveMethodScriptID: {
        InterfacePtr<IItemGeometry> g(db, uid, IID_IITEMGEOMETRY);
        if (!g) return kFailure;
        // Read before the command, because `to` names a place while Move wants a distance.
        const ItemBounds b = g->GetBounds();
        PMReal dx = 0, dy = 0;
        ScriptData to, by;
        PMReal xy[2];
        if (data->GetValue(kToParameterScriptID, to) == kSuccess && !to.IsEmpty()) {
          if (!Numbers(to, 2, xy)) return Fail(data, "move: to must be [x, y]", kInvalidParameterError);
          // `to` is where the top left corner should end up, and `by` is added on top, so both may
          // be given. With left 10 and top 20, to [50, 60] gives dx 40 and dy 40; by [5, 0] then
          // makes dx 45.
          dx = xy[0] - b.left;
          dy = xy[1] - b.top;
        }
        if (data->GetValue(kByParameterScriptID, by) == kSuccess && !by.IsEmpty()) {
          if (!Numbers(by, 2, xy)) return Fail(data, "move: by must be [x, y]", kInvalidParameterError);
          dx += xy[0];
          dy += xy[1];
        }
        // Mind the order: Move takes dy before dx, while scripts give x before y. With neither
        // parameter the command still runs, with a distance of zero.
        return CommandResult(data, LayoutCommands::Move(self, dy, dx), "");
      }
      default:
        return kScriptNotHandledError;
    }
  }
};

// The implementation ID here must be the one listed for IID_ISCRIPTPROVIDER on
// kLayoutScriptProviderBoss in LayoutScriptDeclarations.cpp; that is the link from the declared
// rows to this class.
HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<LayoutScriptProvider>(kLayoutScriptProviderImpl, "LayoutScriptProvider"));
});

}  // namespace
