/*
 * Sorts close, save, save-as, save-a-copy and quit commands from all others and holds one back
 * while a document it touches, or for a quit the session itself, is still busy with scripts.
 * HandleCommand picks the handler by command class, and a nonzero answer becomes kCmdHandled. Each
 * handler first asks QueryMonitorIfHoldable whether holding is allowed, then lets DocumentIsBusy
 * raise the events and run a pass per document, and gives a held command's data to the session
 * monitor. Nothing is kept here between commands; what is pending lives in the session monitor.
 */
#include "ZendrelCommandInterceptor.h"

#include <vector>

#include "HostIDs.h"
#include "IApplication.h"
#include "IBoolData.h"
#include "ICommand.h"
#include "ICommandFileData.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentCommandUtils.h"
#include "IDocumentList.h"
#include "IIntData.h"
#include "ISession.h"
#include "IUIFlagData.h"
#include "IZendrelCommandReIssueData.h"
#include "IZendrelMonitor.h"
#include "IZendrelSessionMonitor.h"
#include "InterfacePtr.h"
#include "UIDList.h"
#include "UtilsBoss.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"
#include "ZendrelNeighbours.h"

ZENDREL_REGISTER_FACTORY(ZendrelCommandInterceptor, kZendrelCommandInterceptorImpl, kPlain);

namespace {

// The event a document's scripts get before the verdict. A quit uses kNone: it raises no event of
// its own but still forces a pass.
enum class Broadcast { kClose, kSave, kSaveAs, kNone };

// One document's part in an intercepted command: its scripts get their
// events (in a forced pass unless a script runs already); answers whether
// the document is busy, so that the command must wait. A document that takes
// no part in events yet is never busy.
bool DocumentIsBusy(IZendrelSessionMonitor* session, const UIDRef& document, Broadcast broadcast, bool inHandler) {
  InterfacePtr<IZendrelMonitor> monitor = ZendrelNeighbours::QueryOpenDocumentMonitor(document);
  if (!monitor) return false;
  const bool noTransaction = monitor->GetTransactionLevel() == 0;
  const bool loaded = monitor->ScriptedPluginsLoaded() != 0;
  // Both conditions are needed to leave here. With a transaction level of 1 and nothing loaded,
  // the events and the pass are skipped, yet noTransaction is false and the document counts as
  // busy.
  if (noTransaction && !loaded) return false;
  if (loaded) {
    switch (broadcast) {
      case Broadcast::kClose:
        monitor->BroadcastToFrontEvent(0);
        monitor->BroadcastCloseEvent();
        break;
      case Broadcast::kSave:
        monitor->BroadcastSaveEvent(0);
        break;
      case Broadcast::kSaveAs:
        monitor->BroadcastSaveEvent(1);
        break;
      case Broadcast::kNone:
        break;
    }
    // Inside a handler no nested pass starts. The document, if still open, is then reported busy,
    // because inHandler alone rules out idle below.
    if (!inHandler) monitor->ProcessScheduledEvents(1);
  }
  // A script of the pass may have closed the document; it is gone then, and
  // the command has nothing left to wait for.
  if (!ZendrelNeighbours::IsOpen(document)) return false;
  bool idle = noTransaction && !inHandler && monitor->IsIdle();
  // A close or quit also waits for a save or close of the same document that was postponed
  // earlier. A save or save-as does not look at these.
  if (idle && (broadcast == Broadcast::kClose || broadcast == Broadcast::kNone))
    idle = !session->IsSavingPostponed(document) && !session->IsClosingPostponed(document);
  return !idle;
}

}  // namespace

// Answers nil when the command must go through: it was re-issued, or the session monitor is
// working off postponed commands, which would otherwise be held again. A non-nil result carries a
// reference that the caller must release, hence the InterfacePtr around each call.
IZendrelSessionMonitor* ZendrelCommandInterceptor::QueryMonitorIfHoldable(ICommand* cmd) {
  InterfacePtr<IZendrelCommandReIssueData> reissue(cmd, IID_IZENDRELCOMMANDREISSUEDATA);
  if (reissue && reissue->IsReIssued()) return nil;
  InterfacePtr<IZendrelSessionMonitor> monitor = ZendrelNeighbours::QuerySessionMonitor();
  if (!monitor || monitor->IsBusyProcessingPostponed()) return nil;
  return monitor.forget();
}

ICommandInterceptor::InterceptResult ZendrelCommandInterceptor::HandleCommand(ICommand* cmd) {
  if (!cmd) return kCmdNotHandled;
  const ClassID cls = cmd->GetClass();
  if (cls == kQuitWithoutSaveCmdBoss || cls == kQuitCmdBoss)
    return HandleQuitCommand(cmd) ? kCmdHandled : kCmdNotHandled;
  InterfacePtr<IDocumentCommandUtils> utils(UtilsBoss::QueryUtils<IDocumentCommandUtils>());
  if (!utils) return kCmdNotHandled;
  InterceptResult result = kCmdNotHandled;
  // The class tests are not exclusive. A close that is not held ends the matter at once, while a
  // held close keeps kCmdHandled even if a later save or save-as handler answers 0.
  if (utils->IsCloseCommand(cls)) {
    if (!HandleCloseCommand(cmd)) return kCmdNotHandled;
    result = kCmdHandled;
  }
  if (utils->IsSaveCommand(cls)) {
    if (!HandleSaveCommand(cmd)) return result;
    result = kCmdHandled;
  }
  if (utils->IsSaveAsCommand(cls) || utils->IsSaveACopyCommand(cls)) {
    if (HandleSaveAsCommand(cmd)) result = kCmdHandled;
  }
  return result;
}

int16 ZendrelCommandInterceptor::HandleCloseCommand(ICommand* cmd) { return HandleDocumentCommand(cmd, Kind::kClose); }
int16 ZendrelCommandInterceptor::HandleSaveCommand(ICommand* cmd) { return HandleDocumentCommand(cmd, Kind::kSave); }
int16 ZendrelCommandInterceptor::HandleSaveAsCommand(ICommand* cmd) {
  return HandleDocumentCommand(cmd, Kind::kSaveAs);
}

int16 ZendrelCommandInterceptor::HandleDocumentCommand(ICommand* cmd, Kind kind) {
  if (!cmd) return 0;
  InterfacePtr<IZendrelSessionMonitor> session(QueryMonitorIfHoldable(cmd));
  if (!session) return 0;
  const bool inHandler = session->InEventHandler() != 0;
  const UIDList* items = cmd->GetItemList();
  if (!items || items->IsEmpty()) return 0;
  InterfacePtr<IUIFlagData> uiFlags(cmd, IID_IUIFLAGDATA);
  if (!uiFlags) return 0;
  InterfacePtr<IBoolData> flag;
  InterfacePtr<ICommandFileData> file;
  // The save-as data is checked before the loop, so that no script gets an event for a command
  // that could not be postponed.
  if (kind == Kind::kSaveAs) {
    flag = InterfacePtr<IBoolData>(cmd, IID_IBOOLDATA);
    file = InterfacePtr<ICommandFileData>(cmd, IID_ICOMMANDFILEDATA);
    if (!flag || !file) return 0;
  }
  const Broadcast broadcast = kind == Kind::kClose  ? Broadcast::kClose
                              : kind == Kind::kSave ? Broadcast::kSave
                                                    : Broadcast::kSaveAs;
  // The list is copied: scripts run inside the loop.
  const UIDList documents = *items;
  int16 held = 0;
  for (int32 i = 0; i < documents.Length(); ++i) {
    const UIDRef document = documents.GetRef(i);
    // There is no early exit on a busy document: the scripts of the remaining ones still get their
    // events.
    if (!DocumentIsBusy(session.get(), document, broadcast, inHandler)) continue;
    held = 1;
    switch (kind) {
      // The session monitor keeps one pending close per document.
      case Kind::kClose:
        session->PostponeCloseCommand(document, uiFlags->Get());
        break;
      case Kind::kSave:
        session->PostponeSaveCommand(document, uiFlags->Get());
        break;
      case Kind::kSaveAs:
        // Save-as and save-a-copy share this path, so the class is passed along to tell them
        // apart.
        session->PostponeSaveAsCommand(document, cmd->GetClass(), uiFlags->Get(), flag->Get(), file->GetFile());
        break;
    }
  }
  return held;
}

int16 ZendrelCommandInterceptor::HandleQuitCommand(ICommand* cmd) {
  if (!cmd) return 0;
  InterfacePtr<IZendrelSessionMonitor> session(QueryMonitorIfHoldable(cmd));
  if (!session) return 0;
  const bool inHandler = session->InEventHandler() != 0;
  InterfacePtr<IDocumentList> list = ZendrelNeighbours::QueryDocumentList();
  if (!list || list->GetDocCount() == 0) return 0;
  // The documents are taken first: scripts run inside the loop.
  std::vector<UIDRef> documents;
  for (int32 i = 0; i < list->GetDocCount(); ++i) {
    IDocument* doc = list->GetNthDoc(i);
    IDataBase* db = doc ? doc->GetDocumentDataBase() : nil;
    if (db) documents.push_back(UIDRef(db, db->GetRootUID()));
  }
  bool busy = false;
  // Every document gets its pass, even after one has proved busy.
  for (const UIDRef& document : documents)
    if (DocumentIsBusy(session.get(), document, Broadcast::kNone, inHandler)) busy = true;
  // The session can hold the quit by itself, with no document busy.
  if (!busy && session->IsIdle()) return 0;
  InterfacePtr<IIntData> value(cmd, IID_IINTDATA);
  InterfacePtr<IBoolData> flag(cmd, IID_IBOOLDATA);
  session->PostponeQuitCommand(cmd->GetClass(), value ? value->Get() : 0, flag ? flag->Get() : 0);
  return 1;
}
