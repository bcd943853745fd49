#include "ZendrelContextMenu.h"

#include "CmdUtils.h"
#include "IActionComponent.h"
#include "IActionManager.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "ICommand.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "IMenuManager.h"
#include "ISelectionManager.h"
#include "ISession.h"
#include "IZendrelContextMenuData.h"
#include "IZendrelMonitor.h"
#include "IZendrelSuite.h"
#include "InterfacePtr.h"
#include "ZendrelContextMenuRebuildCmd.h"
#include "ZendrelFactoryList.h"
#include "ZendrelHostBindings.h"
#include "ZendrelHostCalls.h"
#include "ZendrelID.h"
#include "ZendrelNeighbours.h"

ZENDREL_REGISTER_FACTORY(ZendrelContextMenu, kZendrelContextMenuImpl, kPlain);

namespace {

constexpr PMReal kFirstEntryPosition = 10.0;

}  // namespace

void ZendrelContextMenu::RebuildMenu(ActionID, IPMUnknown*) {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nil);
  InterfacePtr<IActionManager> actions(app ? app->QueryActionManager() : nil);
  InterfacePtr<IMenuManager> menus(actions, kZendrelHostMenuManagerIID);
  InterfacePtr<IActionComponent> component(this, kZendrelHostActionComponentIID);
  InterfacePtr<IDocumentList> documents = ZendrelNeighbours::QueryDocumentList();
  if (!actions || !menus || !component || !documents) return;

  // Every open document's queued events run first, so that the scripts
  // below see the documents as they are.
  for (int32 i = 0; i < documents->GetDocCount(); ++i) {
    IDocument* document = documents->GetNthDoc(i);
    InterfacePtr<IZendrelMonitor> monitor(document, IID_IZENDRELMONITOR);
    if (monitor) monitor->ProcessScheduledEvents(1);
  }
  CmdUtils::ProcessScheduledCmds(0);

  InterfacePtr<IZendrelContextMenuData> entries(this, IID_IZENDRELCONTEXTMENUDATA);
  if (!entries) return;

  const PMString path(kZendrelContextMenuPath);
  for (int32 n = entries->GetLength() - 1; n >= 0; --n) {
    const ActionID action = entries->GetActionID(n);
    menus->RemoveMenuItem(action, path);
    ZendrelHostCalls::RemoveAction(actions.get(), action);
  }

  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kZendrelContextMenuRebuildCmdBoss));
  if (!command) return;

  DoBuildContextMenu();

  // The boss lies in no database: one entry without one stands for it.
  UIDList self(nullptr);
  self.Append(kInvalidUID);
  command->SetItemList(self);
  static_cast<ZendrelContextMenuRebuildCmd*>(command.get())->SetObject(this);
  CmdUtils::ProcessCommand(command.get());

  for (int32 i = 0; i < entries->GetLength(); ++i) {
    const ActionID action = entries->GetActionID(i);
    if (!actions->IsValidAction(action)) {
      PMString label(entries->GetName(i));
      if (label.IsEmpty() || label.GetChar(0) != '.') label.Insert(UTF32TextChar('.'), 0);
      label.SetTranslatable(kFalse);
      actions->AddAction(component.get(), action, label, PMString(kZendrelMenuAreaKey), 0, 1, kInvalidInterfaceID, 0);
    }
    menus->AddMenuItem(action, path, kFirstEntryPosition + PMReal(i), 0, 0);
  }
}

void ZendrelContextMenu::DoBuildContextMenu() {
  ISession* session = GetExecutionContextSession();
  IActiveContext* context = session ? session->GetActiveContext() : nil;
  ISelectionManager* selection = context ? context->GetContextSelection() : nil;
  InterfacePtr<IZendrelSuite> suite(selection, IID_IZENDRELSUITE);
  if (!suite) return;
  if (suite->CanRunObserverZendrelJavaScript())
    suite->RunObserverZendrelJavaScript(WideString("subjectLoadContextMenu"));
  if (suite->CanRunZendrelJavaScript(1)) suite->RunZendrelJavaScript(WideString("loadContextMenu"), 1);
}
