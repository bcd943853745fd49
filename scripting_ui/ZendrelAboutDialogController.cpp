#include "ZendrelAboutDialogController.h"

#include "IZendrelAboutDialogHelper.h"
#include "InterfacePtr.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelAboutDialogController, kZendrelAboutDialogControllerImpl, kPlain);

void ZendrelAboutDialogController::InitializeDialogFields(IActiveContext*) {
  InterfacePtr<IZendrelAboutDialogHelper> helper(this, IID_IZENDRELABOUTDIALOGHELPER);
  if (helper) helper->InitializeDialogFields();
}

WidgetID ZendrelAboutDialogController::ValidateDialogFields(IActiveContext*) { return kNoInvalidWidgets; }

void ZendrelAboutDialogController::ApplyDialogFields(IActiveContext*, const WidgetID&) {}
