// The scripting declarations of the document model: the page item types,
// the collections, and the properties and methods of the application,
// documents, collections and page items, all served by the layout's script
// provider (kLayoutScriptProviderBoss).
#include "HostIDs.h"
#include "LayoutIDs.h"
#include "ScriptingIDs.h"
#include "objects/HostContribution.h"

namespace {

using T = ScriptValueType;
// The provider named in each property and method row below; its boss is the first thing Fill
// defines.
constexpr ClassID P = kLayoutScriptProviderBoss;

void Fill(PlugInDefinition& def) {
  def.bosses.push_back(BossDefinition{kLayoutScriptProviderBoss,
                                      "kLayoutScriptProviderBoss",
                                      kInvalidClass,
                                      {{IID_ISCRIPTPROVIDER, kLayoutScriptProviderImpl}}});

  const ScriptID app = kApplicationObjectScriptType;
  const ScriptID doc = kDocumentObjectScriptType;
  const ScriptID item = kPageItemObjectScriptType;
  const ScriptID docs = kDocumentsCollectionScriptType;
  const ScriptID items = kPageItemsCollectionScriptType;
  const ScriptID rects = kRectanglesCollectionScriptType;
  const ScriptID ovals = kOvalsCollectionScriptType;
  const ScriptID frames = kTextFramesCollectionScriptType;
  const ScriptID groups = kGroupsCollectionScriptType;

  ScriptDeclarationSet set;
  // The third column holds the base type, so a property declared for `item`, such as `id`, is not
  // repeated for rectangles, ovals, text frames and groups. The last column lists the parents:
  // PageItems can hang from a group as well as a document, the four typed collections from a
  // document only, which matches what the provider's ItemProperty answers for a group.
  set.objectTypes = {
      {item, "PageItem", {}, {doc, kGroupObjectScriptType}},
      {kRectangleObjectScriptType, "Rectangle", {item}, {doc, kGroupObjectScriptType}},
      {kOvalObjectScriptType, "Oval", {item}, {doc, kGroupObjectScriptType}},
      {kTextFrameObjectScriptType, "TextFrame", {item}, {doc, kGroupObjectScriptType}},
      {kGroupObjectScriptType, "Group", {item}, {doc, kGroupObjectScriptType}},
      {docs, "Documents", {}, {app}},
      {items, "PageItems", {}, {doc, kGroupObjectScriptType}},
      {rects, "Rectangles", {}, {doc}},
      {ovals, "Ovals", {}, {doc}},
      {frames, "TextFrames", {}, {doc}},
      {groups, "Groups", {}, {doc}},
  };
  // Shared by the `length` and `item` rows; a new collection type has to join this list to get
  // both.
  const std::vector<ScriptID> collections = {docs, items, rects, ovals, frames, groups};
  // The fourth column marks a property read-only. `name` is one row for documents and page items,
  // so the mark cannot tell them apart: it is declared writable, and the provider itself answers
  // kReadOnlyPropertyError when a document's name is put.
  set.properties = {
      {"documents", kDocumentsPropertyScriptID, T::kObject, kTrue, P, {app}},
      {"activeDocument", kActiveDocumentPropertyScriptID, T::kObject, kFalse, P, {app}},
      {"selection", kSelectionPropertyScriptID, T::kObjectList, kFalse, P, {app}},
      {"length", kLengthPropertyScriptID, T::kInt32, kTrue, P, collections},
      {"pageItems", kPageItemsPropertyScriptID, T::kObject, kTrue, P, {doc, kGroupObjectScriptType}},
      {"rectangles", kRectanglesPropertyScriptID, T::kObject, kTrue, P, {doc}},
      {"ovals", kOvalsPropertyScriptID, T::kObject, kTrue, P, {doc}},
      {"textFrames", kTextFramesPropertyScriptID, T::kObject, kTrue, P, {doc}},
      {"groups", kGroupsPropertyScriptID, T::kObject, kTrue, P, {doc}},
      {"name", kItemNamePropertyScriptID, T::kString, kFalse, P, {doc, item}},
      {"modified", kModifiedPropertyScriptID, T::kBoolean, kTrue, P, {doc}},
      {"filePath", kFilePathPropertyScriptID, T::kString, kTrue, P, {doc}},
      {"id", kItemIDPropertyScriptID, T::kInt32, kTrue, P, {item}},
      {"geometricBounds", kGeometricBoundsPropertyScriptID, T::kList, kFalse, P, {item}},
      {"contents", kContentsPropertyScriptID, T::kString, kFalse, P, {kTextFrameObjectScriptType}},
  };
  // The closing kTrue makes the parameter required. Where a row below says kFalse, the provider
  // gives absence a meaning: `select` without items clears the selection, `save` without a file
  // saves in place, and `add` without bounds uses a default rectangle.
  const ScriptParameterDeclaration index{"index", kIndexParameterScriptID, T::kInt32, kTrue};
  // Three rows are called `add` but carry different IDs, because the provider's CollectionMethod
  // switches on the ID, not the name. The collection's type decides which row applies; PageItems
  // and Groups differ here, as the first has no `add` at all.
  set.methods = {
      {"open", kOpenMethodScriptID, {{"file", kFileParameterScriptID, T::kFile, kTrue}}, T::kObject, P, {app}},
      {"select", kSelectMethodScriptID, {{"items", kItemsParameterScriptID, T::kAny, kFalse}}, T::kNone, P, {app}},
      {"add", kAddDocumentMethodScriptID, {}, T::kObject, P, {docs}},
      {"add",
       kAddItemMethodScriptID,
       {{"geometricBounds", kBoundsParameterScriptID, T::kList, kFalse}},
       T::kObject,
       P,
       {rects, ovals, frames}},
      {"add",
       kAddGroupMethodScriptID,
       {{"items", kItemsParameterScriptID, T::kObjectList, kTrue}},
       T::kObject,
       P,
       {groups}},
      {"item", kElementAtMethodScriptID, {index}, T::kObject, P, collections},
      {"undo", kUndoMethodScriptID, {}, T::kNone, P, {doc}},
      {"redo", kRedoMethodScriptID, {}, T::kNone, P, {doc}},
      {"save", kSaveMethodScriptID, {{"file", kFileParameterScriptID, T::kFile, kFalse}}, T::kNone, P, {doc}},
      {"close", kCloseMethodScriptID, {}, T::kNone, P, {doc}},
      {"revert", kRevertMethodScriptID, {}, T::kObject, P, {doc}},
      {"move",
       kMoveMethodScriptID,
       {{"to", kToParameterScriptID, T::kList, kFalse}, {"by", kByParameterScriptID, T::kList, kFalse}},
       T::kNone,
       P,
       {item}},
      {"remove", kRemoveMethodScriptID, {}, T::kNone, P, {item}},
  };
  def.scripting.push_back(set);
}

// Passes both the provider boss and the declaration set on through one Fill, so neither is
// contributed without the other.
HostContribution gDeclarations(&Fill);

}  // namespace
