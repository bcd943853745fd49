#include "ZendrelBossResources.h"

#include <iterator>

#include "ZendrelHostBindings.h"
#include "ZendrelID.h"

namespace {

// Both halves must be valid: an interface ID without an implementation, or the reverse, makes the
// whole binding unusable.
bool IsUsable(const InterfaceBinding& b) { return b.iid.IsValid() && b.impl.IsValid(); }

// Builds the tables, either whole or with the entries the host cannot take yet left out.
class Tables {
 public:
  explicit Tables(ZendrelBossResources::Entries entries) : fAll(entries == ZendrelBossResources::kAllEntries) {}

  // The row is appended whatever the filter leaves, so a boss can end up with an empty binding
  // list and the number of bosses is the same in both modes. Only bindings are filtered; cls and
  // parent go in unchecked, which lets kInvalidClass stand as the parent.
  void Boss(ClassID cls, const char* name, ClassID parent, std::vector<InterfaceBinding> bindings) {
    fBosses.push_back(BossDefinition{cls, name, parent, Filter(std::move(bindings))});
  }

  // A command boss: the command itself and its parameter interfaces.
  void CommandBoss(ClassID cls, const char* name, ImplementationID command,
                   std::vector<InterfaceBinding> parameters = {}) {
    // The outer braces make the list and the inner pair its first binding, so the command comes
    // ahead of its parameters. A run command with string and 16-bit data, for example, gets three
    // bindings in that order.
    std::vector<InterfaceBinding> bindings{{kZendrelHostCommandIID, command}};
    bindings.insert(bindings.end(), parameters.begin(), parameters.end());
    Boss(cls, name, kZendrelHostCommandParentBoss, std::move(bindings));
  }

  // Stricter than Boss: a row that would add nothing is left out. In filtered mode an invalid host
  // class drops the row at once, while with kAllEntries such a class is kept.
  void AddIn(ClassID cls, std::vector<InterfaceBinding> bindings) {
    if (!fAll && !cls.IsValid()) return;
    bindings = Filter(std::move(bindings));
    // The test must follow the filter, because a list that arrived with bindings may have lost all
    // of them. It applies in both modes.
    if (!bindings.empty()) fAddIns.push_back(AddInDefinition{cls, std::move(bindings)});
  }

  // BossDefinitions fills only this vector and AddIns only the next one. Both are public so that
  // those functions can move them out.
  std::vector<BossDefinition> fBosses;
  std::vector<AddInDefinition> fAddIns;

 private:
  // Works on its own copy and keeps the order of the surviving bindings. With kAllEntries the list
  // comes back unchanged.
  std::vector<InterfaceBinding> Filter(std::vector<InterfaceBinding> bindings) const {
    if (!fAll) std::erase_if(bindings, [](const InterfaceBinding& b) { return !IsUsable(b); });
    return bindings;
  }

  bool fAll;
};

// The plain record carries the new value of the nine record commands, the
// plain temporary store that of the two temporary-store commands.
const InterfaceBinding kRecordParameter{IID_IZENDRELDATA, kZendrelDataImpl};
// The add-in rows bind these same two interface IDs to other implementations, the persistent
// record and the snapshot store. A command's parameter object and the stored data therefore answer
// the same interface through different code.
const InterfaceBinding kTempStoreParameter{IID_IZENDRELTEMPDATA, kZendrelTempDataImpl};

}  // namespace

std::vector<BossDefinition> ZendrelBossResources::BossDefinitions(Entries entries) {
  Tables t(entries);

  // Item-data commands.
  t.CommandBoss(kZendrelSetJavaScriptCmdBoss, "kZendrelSetJavaScriptCmdBoss", kZendrelSetJavaScriptCmdImpl,
                {kRecordParameter});
  t.CommandBoss(kZendrelSetSubjectScriptTagExpressionCmdBoss, "kZendrelSetSubjectScriptTagExpressionCmdBoss",
                kZendrelSetSubjectScriptTagExpressionCmdImpl, {kRecordParameter});
  t.CommandBoss(kZendrelSetDisplayErrorDialogsCmdBoss, "kZendrelSetDisplayErrorDialogsCmdBoss",
                kZendrelSetDisplayErrorDialogsCmdImpl, {kRecordParameter});
  t.CommandBoss(kZendrelSetUseDebuggerCmdBoss, "kZendrelSetUseDebuggerCmdBoss", kZendrelSetUseDebuggerCmdImpl,
                {kRecordParameter});
  t.CommandBoss(kZendrelSetDataStoreCmdBoss, "kZendrelSetDataStoreCmdBoss", kZendrelSetDataStoreCmdImpl,
                {kRecordParameter});
  t.CommandBoss(kZendrelSetEventFilterCmdBoss, "kZendrelSetEventFilterCmdBoss", kZendrelSetEventFilterCmdImpl,
                {kRecordParameter});
  t.CommandBoss(kZendrelSetDataStoreRecordsCmdBoss, "kZendrelSetDataStoreRecordsCmdBoss",
                kZendrelSetDataStoreRecordsCmdImpl, {kRecordParameter});
  t.CommandBoss(kZendrelSetComponentIDCmdBoss, "kZendrelSetComponentIDCmdBoss", kZendrelSetComponentIDCmdImpl,
                {kRecordParameter});
  t.CommandBoss(kZendrelSetContextMenuCmdBoss, "kZendrelSetContextMenuCmdBoss", kZendrelSetContextMenuCmdImpl,
                {kRecordParameter});
  t.CommandBoss(kZendrelSetTempDataStoreCmdBoss, "kZendrelSetTempDataStoreCmdBoss", kZendrelSetTempDataStoreCmdImpl,
                {kTempStoreParameter});
  t.CommandBoss(kZendrelSetTempDataStoreRecordsCmdBoss, "kZendrelSetTempDataStoreRecordsCmdBoss",
                kZendrelSetTempDataStoreRecordsCmdImpl, {kTempStoreParameter});

  // Script run commands: the event code in string data, the skip-access flag
  // in 16-bit data.
  t.CommandBoss(
      kZendrelRunPageItemJavaScriptCmdBoss, "kZendrelRunPageItemJavaScriptCmdBoss",
      kZendrelRunPageItemJavaScriptCmdImpl,
      {{kZendrelHostStringDataIID, kZendrelHostStringDataImpl}, {kZendrelHostInt16DataIID, kZendrelHostInt16DataImpl}});
  t.CommandBoss(kZendrelObserverRunPageItemJavaScriptCmdBoss, "kZendrelObserverRunPageItemJavaScriptCmdBoss",
                kZendrelObserverRunPageItemJavaScriptCmdImpl,
                {{kZendrelHostStringDataIID, kZendrelHostStringDataImpl}});

  // Scripted plug-ins, script menu and context menu commands.
  t.CommandBoss(kZendrelLoadScriptedPluginsCmdBoss, "kZendrelLoadScriptedPluginsCmdBoss",
                kZendrelLoadScriptedPluginsCmdImpl, {{kZendrelHostFileDataIID, kZendrelHostFileDataImpl}});
  t.CommandBoss(kZendrelRegisterMenuEventCmdBoss, "kZendrelRegisterMenuEventCmdBoss", kZendrelRegisterMenuEventCmdImpl,
                {{IID_IZENDRELREGISTERMENUEVENTCMDDATA, kZendrelRegisterMenuEventCmdDataImpl}});
  t.CommandBoss(kZendrelLoadZendrelMenuNameCmdBoss, "kZendrelLoadZendrelMenuNameCmdBoss",
                kZendrelLoadZendrelMenuNameCmdImpl);
  t.CommandBoss(kZendrelContextMenuRebuildCmdBoss, "kZendrelContextMenuRebuildCmdBoss",
                kZendrelContextMenuRebuildCmdImpl);

  // Objects created by class ID.
  t.Boss(kZendrelEventDataBoss, "kZendrelEventDataBoss", kInvalidClass,
         {{IID_IZENDRELEVENTDATA, kZendrelEventDataImpl}});
  t.Boss(kZendrelScriptedPluginBoss, "kZendrelScriptedPluginBoss", kInvalidClass,
         {{IID_IZENDRELDATA, kZendrelDataPersistImpl},
          {IID_IZENDRELSCRIPTHANDLER, kZendrelScriptHandlerImpl},
          {kZendrelHostScriptIID, kZendrelScriptedPluginImpl}});
  t.Boss(kZendrelStandaloneScriptBoss, "kZendrelStandaloneScriptBoss", kInvalidClass,
         {{IID_IZENDRELDATA, kZendrelDataImpl}, {IID_IZENDRELSCRIPTHANDLER, kZendrelScriptHandlerImpl}});
  t.Boss(kZendrelEventPipeBoss, "kZendrelEventPipeBoss", kInvalidClass,
         {{IID_IZENDRELEVENTPIPE, kZendrelEventPipeImpl}});

  // Bosses the host finds through these resources.
  t.Boss(kZendrelActionComponentBoss, "kZendrelActionComponentBoss", kInvalidClass,
         {{kZendrelHostActionComponentIID, kZendrelActionComponentImpl},
          {kZendrelHostDynamicMenuIID, kZendrelContextMenuImpl},
          {IID_IZENDRELCONTEXTMENUDATA, kZendrelContextMenuDataImpl}});
  t.Boss(kZendrelScriptProviderBoss, "kZendrelScriptProviderBoss", kInvalidClass,
         {{kZendrelHostScriptProviderIID, kZendrelScriptProviderImpl}});
  t.Boss(kZendrelErrorStringServiceBoss, "kZendrelErrorStringServiceBoss", kInvalidClass,
         {{kZendrelHostErrorStringServiceIID, kZendrelErrorStringServiceImpl}});
  t.Boss(kZendrelResponderServiceBoss, "kZendrelResponderServiceBoss", kInvalidClass,
         {{kZendrelHostServiceProviderIID, kZendrelResponderServiceProviderImpl},
          {kZendrelHostResponderIID, kZendrelResponderImpl}});
  t.Boss(kZendrelEventTranslatorServiceBoss, "kZendrelEventTranslatorServiceBoss", kInvalidClass,
         {{kZendrelHostServiceProviderIID, kZendrelEventTranslatorServiceImpl},
          {IID_IZENDRELEVENTIDCODETRANSLATOR, kZendrelEventIDCodeTranslatorImpl}});
  t.Boss(kZendrelPrintSetupServiceBoss, "kZendrelPrintSetupServiceBoss", kInvalidClass,
         {{kZendrelHostServiceProviderIID, kZendrelPrintSetupServiceProviderImpl},
          {kZendrelHostPrintSetupProviderIID, kZendrelPrintSetupProviderImpl}});
  t.Boss(kZendrelStartupShutdownBoss, "kZendrelStartupShutdownBoss", kInvalidClass,
         {{kZendrelHostStartupShutdownServiceIID, kZendrelStartupShutdownImpl}});
  t.Boss(kZendrelAboutDialogBoss, "kZendrelAboutDialogBoss", kZendrelHostDialogParentBoss,
         {{kZendrelHostDialogControllerIID, kZendrelAboutDialogControllerImpl},
          {IID_IZENDRELABOUTDIALOGHELPER, kZendrelAboutDialogHelperImpl}});
  return std::move(t.fBosses);
}

std::vector<AddInDefinition> ZendrelBossResources::AddIns(Entries entries) {
  Tables t(entries);

  t.AddIn(kZendrelHostSessionBoss, {{IID_IZENDRELSESSIONMONITOR, kZendrelSessionMonitorImpl},
                                    {IID_IZENDRELEVENTHANDLER, kZendrelEventHandlerImpl},
                                    {IID_IZENDRELCOMMANDINTERCEPTOR, kZendrelCommandInterceptorImpl},
                                    {IID_IZENDRELIDLETASK, kZendrelSessionIdleTaskImpl},
                                    {IID_IZENDRELPUBLICS, kZendrelPublicsImpl},
                                    {IID_IZENDRELEVENTPIPEMANAGER, kZendrelEventPipeManagerImpl}});

  t.AddIn(kZendrelHostAppScriptingBoss, {{IID_IZENDRELEXTENSION, kZendrelScriptUtilitiesExtensionImpl}});

  // The workspace keeps the application-wide data store across sessions and
  // the temporary store with undo snapshots, as page items do.
  t.AddIn(kZendrelHostWorkspaceBoss, {{IID_IZENDRELDATA, kZendrelDataPersistImpl},
                                      {IID_IZENDRELTEMPDATA, kZendrelTempDataSnapshotImpl},
                                      {IID_IZENDRELMENUDATA, kZendrelMenuDataPersistImpl}});

  t.AddIn(kZendrelHostDocumentListBoss, {{IID_IZENDRELDOCLISTOBSERVER, kZendrelDocListObserverImpl}});

  t.AddIn(kZendrelHostDocumentBoss, {{IID_IZENDRELMONITOR, kZendrelMonitorImpl},
                                     {IID_IZENDRELREPOSITORY, kZendrelRepositoryImpl},
                                     {IID_IZENDRELDOCOBSERVER, kZendrelDocObserverImpl},
                                     {IID_IZENDRELDATABASEOBSERVER, kZendrelDataBaseObserverImpl},
                                     {IID_IZENDRELIDLETASK, kZendrelIdleTaskImpl},
                                     {IID_IZENDRELSCRIPTEDPLUGINCOLLECTION, kZendrelScriptedPluginCollectionImpl}});

  for (ClassID pageItem : kZendrelHostPageItemBosses)
    t.AddIn(pageItem, {{IID_IZENDRELDATA, kZendrelDataPersistImpl},
                       {IID_IZENDRELTEMPDATA, kZendrelTempDataSnapshotImpl},
                       {IID_IZENDRELSCRIPTHANDLER, kZendrelScriptHandlerImpl}});

  for (ClassID command : {kZendrelHostCloseDocCmdBoss, kZendrelHostSaveDocCmdBoss, kZendrelHostSaveAsDocCmdBoss,
                          kZendrelHostSaveACopyCmdBoss, kZendrelHostQuitCmdBoss, kZendrelHostQuitWithoutSaveCmdBoss})
    t.AddIn(command, {{IID_IZENDRELCOMMANDREISSUEDATA, kZendrelCommandReIssueDataImpl}});

  t.AddIn(kZendrelHostIntegratorSelectionBoss, {{IID_IZENDRELSUITE, kZendrelSuiteASBImpl}});
  t.AddIn(kZendrelHostLayoutSelectionBoss, {{IID_IZENDRELSUITE, kZendrelSuiteLayoutCSBImpl},
                                            {kZendrelHostSelectionExtensionIID, kZendrelSuiteLayoutSelectionExtImpl}});

  t.AddIn(kZendrelHostUtilsBoss, {{IID_IZENDRELUTILITIES, kZendrelUtilitiesImpl}});
  return std::move(t.fAddIns);
}
