#include "ZendrelLoadScriptedPluginsCmd.h"

#include "ErrorUtils.h"
#include "FileUtils.h"
#include "ICommandFileData.h"
#include "IDocument.h"
#include "IZendrelMonitor.h"
#include "IZendrelScriptedPluginCollection.h"
#include "InterfacePtr.h"
#include "MacFileSystemIterator.h"
#include "PMString.h"
#include "ZendrelEvents.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelLoadScriptedPluginsCmd, kZendrelLoadScriptedPluginsCmdImpl, kPlain);

ZendrelLoadScriptedPluginsCmd::ZendrelLoadScriptedPluginsCmd(IPMUnknown* boss)
    : ZendrelCommand(boss, kZendrelLoadScriptedPluginsCmdStringKey) {
  // The older host's auto-undo value is 1, the newer host's 0.
  static_assert(int32(ICommand::kAutoUndo) == (ZZ_HOST_CS3 ? 0 : 1));
  SetUndoability(ICommand::kAutoUndo);
}

ZendrelLoadScriptedPluginsCmd::~ZendrelLoadScriptedPluginsCmd() = default;

void ZendrelLoadScriptedPluginsCmd::Do() {
  const UIDList* items = GetItemList();
  InterfacePtr<ICommandFileData> folderData(this, IID_ICOMMANDFILEDATA);
  InterfacePtr<IDocument> document;
  if (items && !items->IsEmpty()) document = InterfacePtr<IDocument>(items->GetRef(0), IID_IDOCUMENT);
  InterfacePtr<IZendrelScriptedPluginCollection> collection(document, IID_IZENDRELSCRIPTEDPLUGINCOLLECTION);
  InterfacePtr<IZendrelMonitor> monitor(document, IID_IZENDRELMONITOR);
  if (!collection || !monitor || !folderData || folderData->GetFile().IsEmpty()) {
    ErrorUtils::PMSetGlobalErrorCode(kFailure);
    return;
  }

  const WideString extension("spln");
  MacFileSystemIterator iterator;
  iterator.SetStartingPath(folderData->GetFile());
  IDFile entry;
  for (bool16 more = iterator.FindFirstFile(entry); more; more = iterator.FindNextFile(entry))
    if (FileUtils::GetFileExtension(entry).ToLower() == extension) collection->AddScriptedPlugin(entry);
  collection->LoadEmbeddedPlugins();
  monitor->BroadcastEventID(kEventDocLoaded, WideString());
}
