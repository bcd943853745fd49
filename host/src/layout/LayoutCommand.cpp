#include "layout/LayoutCommand.h"

#include "ErrorUtils.h"
#include "layout/LayoutUtils.h"

PMString* LayoutCommand::CreateName() {
  auto* name = new PMString(fUndoName);
  name->SetTranslatable(kFalse);
  return name;
}

void LayoutCommand::Broadcast(ClassID change, PMIID protocol, ISubject* origin) {
  LayoutUtils::Broadcast(GetDataBase(), change, protocol, static_cast<ICommand*>(this), origin);
}

void LayoutCommand::Fail(ErrorCode code) { ErrorUtils::PMSetGlobalErrorCode(code); }
