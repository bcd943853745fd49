#include "ZendrelActionComponent.h"

#include <unordered_map>
#include <vector>

#include "IActionStateList.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "IControlView.h"
#include "IDataBase.h"
#include "IDialog.h"
#include "IDialogMgr.h"
#include "IDocument.h"
#include "IPanelControlData.h"
#include "ISelectionManager.h"
#include "ISession.h"
#include "ITextControlData.h"
#include "IWindow.h"
#include "IWorkspace.h"
#include "IZendrelContextMenuData.h"
#include "IZendrelData.h"
#include "IZendrelMenuData.h"
#include "IZendrelRepository.h"
#include "IZendrelScriptHandler.h"
#include "IZendrelSuite.h"
#include "IZendrelTempData.h"
#include "IZendrelUtilities.h"
#include "InterfacePtr.h"
#include "MLocaleSetting.h"
#include "RsrcSpec.h"
#include "ScriptData.h"
#include "StringUtils.h"
#include "UtilsBoss.h"
#include "ZendrelFactoryList.h"
#include "ZendrelHelper.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelActionComponent, kZendrelActionComponentImpl, kPlain);

namespace {

// How deep the About dialog's panel is searched for its text widget.
constexpr int32 kAboutWidgetSearchDepth = 9999;

const WideString kMenuPrefix("menu");
const WideString kSubjectPrefix("subject");
const WideString kEnableMenusCode("enableMenus");

bool InRange(ActionID action, ActionID first, ActionID last) { return action >= first && action <= last; }

bool IsScriptMenuAction(ActionID action) {
  return InRange(action, kZendrelFirstMenuActionID, kZendrelLastMenuActionID);
}

bool IsContextMenuAction(ActionID action) {
  return InRange(action, kZendrelFirstContextMenuActionID, kZendrelLastContextMenuActionID);
}

InterfacePtr<IZendrelMenuData> WorkspaceMenuData() {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkspace() : nil);
  return InterfacePtr<IZendrelMenuData>(workspace, IID_IZENDRELMENUDATA);
}

InterfacePtr<IZendrelUtilities> Utilities() {
  return InterfacePtr<IZendrelUtilities>(UtilsBoss::QueryUtils<IZendrelUtilities>());
}

bool BeginsWith(const IZendrelUtilities* utilities, const WideString& code, const WideString& prefix) {
  return utilities && utilities->IsStringEqual(code, prefix, 1, 1);
}

InterfacePtr<IZendrelSuite> SelectionSuite(IActiveContext* context) {
  ISelectionManager* selection = context ? context->GetContextSelection() : nil;
  return InterfacePtr<IZendrelSuite>(selection, IID_IZENDRELSUITE);
}

// An event code sent as event data: never looked up in the string tables.
ScriptData CodeData(const WideString& code) {
  PMString text(code);
  text.SetTranslated();
  ScriptData data;
  data.SetPMString(text);
  return data;
}

}  // namespace

ZendrelActionComponent::~ZendrelActionComponent() = default;

void ZendrelActionComponent::DoAction(IActiveContext* context, ActionID action, ActionPoint, IPMUnknown*) {
  if (action == kZendrelAboutActionID) {
    DoAbout();
  } else if (IsScriptMenuAction(action)) {
    DoHandleMenu(context, action);
  } else if (IsContextMenuAction(action)) {
    DoHandleContextMenu(context, action);
  }
}

void ZendrelActionComponent::DoHandleMenu(IActiveContext* context, ActionID action) const {
  InterfacePtr<IZendrelMenuData> menuData = WorkspaceMenuData();
  if (!menuData) return;
  const WideString code = menuData->GetEventCode(action);
  if (code.empty() || !context) return;
  InterfacePtr<IZendrelUtilities> utilities = Utilities();
  if (BeginsWith(utilities.get(), code, kMenuPrefix)) {
    IDocument* document = context->GetContextDocument();
    InterfacePtr<IZendrelRepository> repository(document, IID_IZENDRELREPOSITORY);
    if (!repository) return;
    UIDList items(document->GetDocumentDataBase());
    if (repository->GetMatchingItems(utilities->GetWildCardMatchAll(), 0, nil, items, code))
      ZendrelHelper::RunZendrelJavaScript(items, code, 1);
    return;
  }
  InterfacePtr<IZendrelSuite> suite = SelectionSuite(context);
  if (!suite) return;
  if (BeginsWith(utilities.get(), code, kSubjectPrefix)) {
    suite->RunObserverZendrelJavaScript(code);
  } else {
    suite->RunZendrelJavaScript(code, 1);
  }
}

void ZendrelActionComponent::DoHandleContextMenu(IActiveContext* context, ActionID action) const {
  if (!context) return;
  InterfacePtr<IZendrelSuite> suite = SelectionSuite(context);
  InterfacePtr<IZendrelContextMenuData> entries(this, IID_IZENDRELCONTEXTMENUDATA);
  if (!suite || !entries) return;
  // A copy: the scripts that run may rebuild the entries.
  const WideString code = entries->GetEventCode(action);
  if (code.empty()) return;
  InterfacePtr<IZendrelUtilities> utilities = Utilities();
  if (BeginsWith(utilities.get(), code, kSubjectPrefix)) {
    if (suite->CanRunObserverZendrelJavaScript()) suite->RunObserverZendrelJavaScript(code);
  } else if (suite->CanRunZendrelJavaScript(1)) {
    suite->RunZendrelJavaScript(code, 1);
  }
}

void ZendrelActionComponent::UpdateActionStates(IActiveContext* context, IActionStateList* states, ActionPoint,
                                                IPMUnknown*) {
  if (!context || !states) return;
  const int32 length = states->Length();
  std::vector<int16> all(size_t(length > 0 ? length : 0), IActionStateList::kDisabledAction);
  K2Vector<ActionID> menuIDs;
  K2Vector<int16> menuStates;
  std::vector<int32> positions;
  for (int32 n = 0; n < length; ++n) {
    const ActionID action = states->GetNthAction(n);
    if (IsScriptMenuAction(action)) {
      menuIDs.push_back(action);
      menuStates.push_back(IActionStateList::kDisabledAction);
      positions.push_back(n);
    } else if (IsContextMenuAction(action)) {
      all[size_t(n)] = IActionStateList::kEnabledAction;
    }
  }
  UpdateMenuListStates(context, menuIDs, menuStates);
  for (size_t i = 0; i < positions.size() && int32(i) < menuStates.size(); ++i)
    all[size_t(positions[i])] = menuStates[int32(i)];
  for (int32 n = 0; n < length; ++n) states->SetNthActionState(n, all[size_t(n)]);
}

void ZendrelActionComponent::UpdateMenuListStates(IActiveContext* context, K2Vector<ActionID>& menuIDs,
                                                  K2Vector<int16>& states) {
  const int32 count = menuIDs.size();
  if (count == 0 || states.size() != count) return;
  InterfacePtr<IZendrelMenuData> menuData = WorkspaceMenuData();
  IDocument* document = context ? context->GetContextDocument() : nil;
  InterfacePtr<IZendrelRepository> repository(document, IID_IZENDRELREPOSITORY);
  IDataBase* db = document ? document->GetDocumentDataBase() : nil;
  InterfacePtr<IZendrelUtilities> utilities = Utilities();
  if (!menuData || !repository || !db || !utilities) return;

  std::vector<int16> decided(static_cast<size_t>(count), 0);
  std::vector<WideString> codes(static_cast<size_t>(count));
  UIDList askList(db);
  std::unordered_map<uint32, int32> askIndex;  // UID -> position in askList
  std::vector<std::vector<int32>> askedIDs;

  // Phase 1: filters decide what they can; the rest waits for the scripts.
  for (int32 i = 0; i < count; ++i) {
    codes[size_t(i)] = menuData->GetEventCode(menuIDs[i]);
    const WideString& code = codes[size_t(i)];
    UIDList items(db);
    if (code.empty() || !repository->GetMatchingItems(utilities->GetWildCardMatchAll(), 0, nil, items, code) ||
        items.IsEmpty()) {
      decided[size_t(i)] = 1;
      states[i] = IActionStateList::kDisabledAction;
      continue;
    }
    bool enabledByFilter = false;
    for (int32 k = 0; k < items.Length() && !enabledByFilter; ++k) {
      InterfacePtr<IZendrelData> record(db, items[k], IID_IZENDRELDATA);
      if (record && !utilities->WildCardEventFilterMatch(record->GetEventFilter(), kEnableMenusCode, nil, 0))
        enabledByFilter = true;
    }
    if (enabledByFilter) {
      decided[size_t(i)] = 1;
      states[i] = IActionStateList::kEnabledAction;
      continue;
    }
    for (int32 k = 0; k < items.Length(); ++k) {
      InterfacePtr<IZendrelScriptHandler> handler(db, items[k], IID_IZENDRELSCRIPTHANDLER);
      if (!handler) continue;
      auto [it, added] = askIndex.emplace(items[k].Get(), askList.Length());
      if (added) {
        askList.Append(items[k]);
        askedIDs.emplace_back();
      }
      askedIDs[size_t(it->second)].push_back(i);
    }
  }

  // Phase 2: the scripts answer through their temporary record "".
  const WideString answerKey;
  for (int32 a = 0; a < askList.Length(); ++a) {
    const UID uid = askList[a];
    InterfacePtr<IZendrelScriptHandler> handler(db, uid, IID_IZENDRELSCRIPTHANDLER);
    InterfacePtr<IZendrelTempData> temp(db, uid, IID_IZENDRELTEMPDATA);
    InterfacePtr<IZendrelData> record(db, uid, IID_IZENDRELDATA);
    if (!handler || !temp || !record) continue;
    const UIDList source(db, uid);
    if (!record->GetGroupedEvents()) {
      for (int32 i : askedIDs[size_t(a)]) {
        if (decided[size_t(i)]) continue;
        decided[size_t(i)] = 1;
        handler->HandleEvent(kEnableMenusCode, source, CodeData(codes[size_t(i)]));
        bool16 answer = kFalse;
        const ScriptData value = temp->GetTempDataStoreRecord(answerKey);
        if (value.GetType() == ScriptData::kBoolean && value.GetBoolean(answer) == kSuccess && answer)
          states[i] = IActionStateList::kEnabledAction;
      }
      continue;
    }
    std::vector<int32> sent;
    ScriptListData list;
    for (int32 i : askedIDs[size_t(a)])
      if (!decided[size_t(i)]) {
        sent.push_back(i);
        list.push_back(CodeData(codes[size_t(i)]));
      }
    if (sent.empty()) continue;
    handler->HandleEvent(kEnableMenusCode, source, ScriptData(list));
    const ScriptData value = temp->GetTempDataStoreRecord(answerKey);
    if (value.GetType() == ScriptData::kBoolean) {
      bool16 answer = kFalse;
      value.GetBoolean(answer);
      for (int32 i : sent) {
        decided[size_t(i)] = 1;
        if (answer) states[i] = IActionStateList::kEnabledAction;
      }
    } else if (value.GetType() == ScriptData::kList) {
      const ScriptListData& answers = value.PeekList();
      for (size_t j = 0; j < sent.size(); ++j) {
        const int32 i = sent[j];
        decided[size_t(i)] = 1;
        bool16 answer = kFalse;
        if (int32(j) < answers.size() && answers[int32(j)].GetType() == ScriptData::kBoolean &&
            answers[int32(j)].GetBoolean(answer) == kSuccess && answer)
          states[i] = IActionStateList::kEnabledAction;
      }
    }
  }
}

// Opens the About dialog with its title and text; it opens only when every
// piece was found.
void ZendrelActionComponent::DoAbout() const {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> application(session ? session->QueryApplication() : nil);
  InterfacePtr<IDialogMgr> dialogs(application, IID_IDIALOGMANAGER);
  if (!dialogs) return;
  const RsrcSpec spec(MLocaleSetting::GetLocale(), kZendrelPluginID, kViewRsrcType, kZendrelAboutDialogRsrcID, kTrue);
  InterfacePtr<IDialog> dialog(dialogs->CreateNewDialog(spec, IDialog::kMovableModal, kTrue, kTrue));
  if (!dialog) return;

  InterfacePtr<IWindow> window(dialog, IID_IWINDOW);
  if (!window) return;
  PMString title(kZendrelAboutDialogTitleKey);
  title.Translate();
  PMString product(kZendrelProductName);
  product.SetTranslatable(kFalse);
  StringUtils::ReplaceStringParameters(title, product, PMString(), PMString(), PMString(), PMString(), PMString(),
                                       PMString());
  window->SetTitle(title);

  InterfacePtr<IPanelControlData> panel(dialog, IID_IPANELCONTROLDATA);
  IControlView* widget = panel ? panel->FindWidget(kZendrelAboutTextWidgetID, kAboutWidgetSearchDepth) : nil;
  InterfacePtr<ITextControlData> text(widget, IID_ITEXTCONTROLDATA);
  if (!text) return;
  // The key itself: the text control translates what it shows.
  text->SetString(PMString(kZendrelAboutBoxStringKey), kTrue, kTrue, kTrue);
  dialog->Open();
}
