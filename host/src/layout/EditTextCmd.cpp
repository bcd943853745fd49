/*
 * Do passes the stored range and text to the content of the frame's text container, and DoNotify
 * announces the change on two subjects. The command fails unless the list holds exactly one item
 * that leads to text content.
 */
#include "layout/EditTextCmd.h"

#include "IDataBase.h"
#include "ISubject.h"
#include "ITextContent.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "LayoutUtils.h"
#include "objects/HostContribution.h"

void EditTextCmd::Do() {
  const UIDList* items = GetItemList();
  IDataBase* db = items->GetDataBase();
  if (!db || items->Length() != 1) return Fail();
  InterfacePtr<ITextContent> text(db, LayoutUtils::TextContainerOf(db, (*items)[0]), IID_ITEXTCONTENT);
  if (!text) return Fail();
  text->Replace(fStart, fLength, fText);
}

// Finds the container again on each call, as this also runs after undo and redo. The container's
// own observers hear of the change before the document's.
void EditTextCmd::DoNotify() {
  const UIDList* items = GetItemList();
  IDataBase* db = items->GetDataBase();
  if (!db || items->IsEmpty()) return;
  InterfacePtr<ISubject> container(db, LayoutUtils::TextContainerOf(db, (*items)[0]), IID_ISUBJECT);
  if (!container) return;
  container->Change(kTextChangedMsg, IID_ITEXT_DOCUMENT, static_cast<ICommand*>(this));
  Broadcast(kTextChangedMsg, IID_ITEXT_DOCUMENT, container);
}

namespace {
HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<EditTextCmd>(kEditTextCmdImpl, "EditTextCmd"));
  def.bosses.push_back(
      BossDefinition{kEditTextCmdBoss, "kEditTextCmdBoss", kInvalidClass, {{IID_ICOMMAND, kEditTextCmdImpl}}});
});
}  // namespace
