/*
 * Gives item commands their undo name, their broadcasts and their way to fail, which is setting
 * the global error code rather than returning a result.
 */
#include "layout/LayoutCommand.h"

#include "ErrorUtils.h"
#include "LayoutIDs.h"
#include "LayoutUtils.h"

PMString* LayoutCommand::CreateName() {
  auto* name = new PMString(fUndoName);
  name->SetTranslatable(kFalse);
  return name;
}

void LayoutCommand::Broadcast(ClassID change, PMIID protocol, ISubject* origin) {
  LayoutUtils::Broadcast(GetDataBase(), change, protocol, static_cast<ICommand*>(this), origin);
}

void LayoutCommand::NotifyItemCreated() {
  // Undoing a creation takes the item away, so observers get the removal message instead of the
  // two creation messages.
  if (GetCommandState() == kUndone) {
    Broadcast(kChildrenWillBeRemovedMsg, IID_IHIERARCHY_DOCUMENT);
    return;
  }
  Broadcast(kNewPageItemMsg, IID_IPAGEITEMCREATION);
  Broadcast(kChildrenAddedMsg, IID_IHIERARCHY_DOCUMENT);
}

void LayoutCommand::Fail(ErrorCode code) { ErrorUtils::PMSetGlobalErrorCode(code); }
