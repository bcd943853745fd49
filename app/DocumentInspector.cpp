#include "DocumentInspector.h"

#include <cstdio>

#include "IDataBase.h"
#include "IDocument.h"
#include "IHierarchy.h"
#include "IItemGeometry.h"
#include "IScript.h"
#include "ITextContent.h"
#include "InterfacePtr.h"
#include "ItemBounds.h"
#include "LayoutIDs.h"
#include "LayoutUtils.h"
#include "ModelText.h"
// The plug-in's record interface: only its layout is used here, through the
// interface the loaded plug-in module puts on page items.
#include "IZendrelData.h"
#include "IZendrelScriptedPluginCollection.h"

namespace {

// The first line of a script and how many lines it has; "\r\n", "\r" and
// "\n" all end a line (scripts keep the line ends they were written with).
std::string FirstLine(const std::string& text, size_t* lineCount) {
  size_t lines = 0;
  size_t firstEnd = std::string::npos;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    if (firstEnd == std::string::npos) firstEnd = i;
    ++lines;
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  // A last line without a line end still counts.
  const char last = text.empty() ? '\n' : text.back();
  if (last != '\r' && last != '\n') ++lines;
  *lineCount = lines;
  return firstEnd == std::string::npos ? text : text.substr(0, firstEnd);
}

}  // namespace

void DocumentInspector::List(IDocument* doc, const std::string& title) {
  IDataBase* db = doc ? doc->GetDocumentDataBase() : nil;
  if (!db) return;
  fOut << "document " << title << "\n";
  fCount = 0;
  fListed.clear();
  const UIDList top = LayoutUtils::TopLevelItems(db);
  for (int32 i = 0; i < top.Length(); ++i) ListItem(db, top[i], 1);
  fOut << fCount << (fCount == 1 ? " item" : " items") << "\n";
  ListScriptedPlugins(doc, db);
}

void DocumentInspector::ListScriptedPlugins(IDocument* doc, IDataBase* db) {
  InterfacePtr<IZendrelScriptedPluginCollection> collection(doc, PMIID(IZendrelScriptedPluginCollection::kDefaultIID));
  if (!collection) return;
  const UIDList& plugins = collection->GetScriptedPluginList();
  int32 listed = 0;
  for (int32 i = 0; i < plugins.Length(); ++i) {
    const UID uid = plugins[i];
    // A damaged document may list anything: only live scripting objects.
    if (!db->IsValidUID(uid)) continue;
    InterfacePtr<IScript> script(db, uid, IID_ISCRIPT);
    if (!script) continue;
    ++listed;
    fOut << "  scripted plug-in " << uid.Get() << " tag " << ModelText::Quoted(script->GetTag().GetUTF8String())
         << "\n";
    ListScriptRecord(db, uid, "    ", true);
  }
  if (listed > 0) fOut << listed << (listed == 1 ? " scripted plug-in" : " scripted plug-ins") << "\n";
}

void DocumentInspector::ListItem(IDataBase* db, UID item, int depth) {
  // Depth is bounded and each item listed once, so that a hierarchy that is
  // not a tree (a cycle, or an item listed by two groups) cannot make the
  // listing endless or let it double at every level.
  constexpr int kMaxDepth = 64;
  if (depth > kMaxDepth || !LayoutUtils::IsPageItem(db, item) || !fListed.insert(item.Get()).second) return;
  ++fCount;
  const std::string indent(size_t(depth) * 2, ' ');
  fOut << indent << "item " << item.Get() << " " << ModelText::KindName(db->GetClass(item));
  if (InterfacePtr<IScript> script(db, item, IID_ISCRIPT); script)
    fOut << " label " << ModelText::Quoted(script->GetTag().GetUTF8String());
  if (InterfacePtr<IItemGeometry> geometry(db, item, PMIID(IItemGeometry::kDefaultIID)); geometry) {
    const ItemBounds b = geometry->GetBounds();
    fOut << " bounds [" << ModelText::Number(b.top) << ", " << ModelText::Number(b.left) << ", "
         << ModelText::Number(b.bottom) << ", " << ModelText::Number(b.right) << "]";
  }
  fOut << "\n";
  const std::string inner = indent + "  ";
  if (UID container = LayoutUtils::TextContainerOf(db, item); container != kInvalidUID) {
    if (InterfacePtr<ITextContent> text(db, container, PMIID(ITextContent::kDefaultIID)); text)
      fOut << inner << "text " << ModelText::Quoted(text->GetText().GetUTF8String()) << "\n";
  }
  ListScriptRecord(db, item, inner);
  if (InterfacePtr<IHierarchy> hierarchy(db, item, PMIID(IHierarchy::kDefaultIID)); hierarchy) {
    for (int32 i = 0; i < hierarchy->GetChildCount(); ++i) ListItem(db, hierarchy->GetChildUID(i), depth + 1);
  }
}

void DocumentInspector::ListScriptRecord(IDataBase* db, UID item, const std::string& indent, bool always) {
  InterfacePtr<IScript> script(db, item, IID_ISCRIPT);
  if (!script) return;
  InterfacePtr<IZendrelData> record(script.get(), PMIID(IZendrelData::kDefaultIID));
  if (!record) return;
  const std::string filter = record->GetEventFilter().GetUTF8String();
  const std::string js = record->GetJavaScript().GetUTF8String();
  const std::string tagExpression = record->GetSubjectScriptTagExpression().GetUTF8String();
  const std::string component = record->GetComponentID().GetUTF8String();
  const DataStore& store = record->GetDataStore();
  // Every page item carries the interface; only one with content is worth
  // listing.
  if (!always && filter.empty() && js.empty() && tagExpression.empty() && component.empty() && store.empty()) return;
  size_t lines = 0;
  const std::string first = FirstLine(js, &lines);
  fOut << indent << "script record\n";
  fOut << indent << "  event filter " << ModelText::Quoted(filter) << "\n";
  fOut << indent << "  JavaScript " << ModelText::Quoted(first);
  if (lines > 1) fOut << " (" << lines << " lines)";
  fOut << "\n";
  fOut << indent << "  subject tag expression " << ModelText::Quoted(tagExpression) << "\n";
  fOut << indent << "  component ID " << ModelText::Quoted(component) << "\n";
  fOut << indent << "  data-store keys";
  if (store.empty()) fOut << " (none)";
  for (const auto& entry : store) fOut << " " << ModelText::Quoted(entry.Key().GetUTF8String());
  fOut << "\n";
}
