#include "ZendrelSetJavaScriptCmd.h"

#include "IDataBase.h"
#include "IDocument.h"
#include "IZendrelUtilities.h"
#include "ZendrelFactoryList.h"

ZENDREL_REGISTER_FACTORY(ZendrelSetJavaScriptCmd, kZendrelSetJavaScriptCmdImpl, kPlain);

namespace {

// The document of the items' database: the document interface of its root.
InterfacePtr<IDocument> QueryDocument(IDataBase* db) {
  if (!db) return InterfacePtr<IDocument>();
  return InterfacePtr<IDocument>(db, db->GetRootUID(), IID_IDOCUMENT);
}

}  // namespace

ZendrelSetJavaScriptCmd::ZendrelSetJavaScriptCmd(IPMUnknown* boss) : Base(boss) {}

ZendrelSetJavaScriptCmd::~ZendrelSetJavaScriptCmd() = default;

bool16 ZendrelSetJavaScriptCmd::CanApply() const {
  const UIDList* items = GetItemList();
  return items && QueryDocument(items->GetDataBase()) ? kTrue : kFalse;
}

// Redo cleans the command's text again, against the document's quote
// characters as they are then. Without a database or document nothing is set
// (Do has already failed for such a list; Redo has no way to report).
void ZendrelSetJavaScriptCmd::SetZendrelJavaScript() {
  InterfacePtr<IZendrelData> parameter = QueryParameter();
  if (!parameter) return;
  const UIDList* items = GetItemList();
  if (!items) return;
  InterfacePtr<IDocument> document = QueryDocument(items->GetDataBase());
  if (!document) return;
  InterfacePtr<IZendrelUtilities> utilities(UtilsBoss::QueryUtils<IZendrelUtilities>());
  ApplyToItems([&](IZendrelData& item, const IZendrelData& command) {
    WideString text(command.GetJavaScript());
    if (utilities) {
      utilities->CleanUpQuotes(document.get(), text);
      utilities->CleanUpControlChars(text);
    }
    item.SetJavaScript(text);
  });
}
