#include "ZendrelStartupShutdown.h"

#include "CmdUtils.h"
#include "IActionManager.h"
#include "IApplication.h"
#include "ICommand.h"
#include "ICommandInterceptor.h"
#include "ICommandProcessor.h"
#include "IDataBase.h"
#include "IIdleTask.h"
#include "IMenuManager.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "IZendrelMenuData.h"
#include "IZendrelSessionMonitor.h"
#include "InterfacePtr.h"
#include "UIDList.h"
#include "ZendrelFactoryList.h"
#include "ZendrelHelper.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelStartupShutdown, kZendrelStartupShutdownImpl, kPlain);

void ZendrelStartupShutdown::Startup() {
  ISession* session = GetExecutionContextSession();
  if (!session) return;
  InterfacePtr<IApplication> application(session->QueryApplication());
  InterfacePtr<IActionManager> actions(application, IID_IACTIONMANAGER);
  InterfacePtr<IMenuManager> menus(actions, IID_IMENUMANAGER);
  InterfacePtr<IWorkspace> workspace(session->QueryWorkspace());
  if (!menus || !workspace) return;

  // The script menu table stays loaded for the whole session.
  InterfacePtr<IZendrelMenuData> menuData(workspace, IID_IZENDRELMENUDATA);
  if (!menuData) return;
  menuData->LockInMemory();

  // The About item moves from the previous session's path to the one the
  // menu name file gives now.
  menus->RemoveMenuItem(kZendrelAboutActionID, menuData->GetZendrelMenuPath());
  InterfacePtr<ICommand> loadName(CmdUtils::CreateCommand(kZendrelLoadZendrelMenuNameCmdBoss));
  if (!loadName) return;
  loadName->SetItemList(UIDList(::GetDataBase(menuData.get()), ::GetUID(menuData.get())));
  CmdUtils::ProcessCommand(loadName);
  menus->AddMenuItem(kZendrelAboutActionID, menuData->GetZendrelMenuPath(), PMReal(kAboutMenuPosition), 0, 0);

  InterfacePtr<ICommandInterceptor> interceptor(session, IID_IZENDRELCOMMANDINTERCEPTOR);
  InterfacePtr<ICommandProcessor> processor(session, IID_ICOMMANDPROCESSOR);
  if (!interceptor || !processor) return;
  processor->InstallInterceptor(interceptor.get());

  ZendrelHelper::CleanupCustomizedMenus();

  InterfacePtr<IZendrelSessionMonitor> monitor(session, IID_IZENDRELSESSIONMONITOR);
  if (!monitor) return;
  monitor->LockInMemory();

  InterfacePtr<IIdleTask> task(session, IID_IZENDRELIDLETASK);
  if (!task) return;
  task->InstallTask(kSessionIdleTaskDelayMs);
}

void ZendrelStartupShutdown::Shutdown() {
  ISession* session = GetExecutionContextSession();
  if (!session) return;
  // Every step runs on its own: a missing piece must not keep the others
  // installed or referenced past the session.
  if (InterfacePtr<IIdleTask> task(session, IID_IZENDRELIDLETASK); task) task->UninstallTask();

  if (InterfacePtr<IZendrelSessionMonitor> monitor(session, IID_IZENDRELSESSIONMONITOR); monitor)
    monitor->UnlockInMemory();

  InterfacePtr<IWorkspace> workspace(session->QueryWorkspace());
  if (InterfacePtr<IZendrelMenuData> menuData(workspace, IID_IZENDRELMENUDATA); menuData) menuData->UnlockInMemory();

  InterfacePtr<ICommandInterceptor> interceptor(session, IID_IZENDRELCOMMANDINTERCEPTOR);
  InterfacePtr<ICommandProcessor> processor(session, IID_ICOMMANDPROCESSOR);
  if (interceptor && processor) processor->DeinstallInterceptor(interceptor.get());
}
