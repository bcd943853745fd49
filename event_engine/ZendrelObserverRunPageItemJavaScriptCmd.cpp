#include "ZendrelObserverRunPageItemJavaScriptCmd.h"

#include <map>

#include "ErrorUtils.h"
#include "IDataBase.h"
#include "IStringData.h"
#include "IZendrelData.h"
#include "IZendrelRepository.h"
#include "IZendrelScriptHandler.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "ScriptData.h"
#include "ZendrelFactoryList.h"
#include "ZendrelHelper.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelObserverRunPageItemJavaScriptCmd, kZendrelObserverRunPageItemJavaScriptCmdImpl, kPlain);

ZendrelObserverRunPageItemJavaScriptCmd::ZendrelObserverRunPageItemJavaScriptCmd(IPMUnknown* boss)
    : ZendrelCommand(boss, kZendrelObserverRunPageItemJavaScriptCmdStringKey) {}

ZendrelObserverRunPageItemJavaScriptCmd::~ZendrelObserverRunPageItemJavaScriptCmd() = default;

void ZendrelObserverRunPageItemJavaScriptCmd::Do() {
  const UIDList* listed = GetItemList();
  InterfacePtr<IStringData> codeData(this, IID_ISTRINGDATA);
  IDataBase* db = listed ? listed->GetDataBase() : nil;
  InterfacePtr<IZendrelRepository> repository;
  if (db) repository = InterfacePtr<IZendrelRepository>(db, db->GetRootUID(), IID_IZENDRELREPOSITORY);
  if (!listed || listed->IsEmpty() || !codeData || !repository) {
    ErrorUtils::PMSetGlobalErrorCode(kFailure);
    return;
  }
  const WideString code(codeData->GetString());
  const UIDList subjects(*listed);

  // Observer -> the subjects it observes, in ascending observer UID order.
  // A map keeps the gathering linear in the number of pairs however many
  // observers a document has. The table is complete before the first script
  // runs, so the repository's lists may change under the scripts.
  std::map<UID, UIDList> table;
  for (int32 i = 0; i < subjects.Length(); ++i) {
    const UID subject = subjects[i];
    InterfacePtr<IZendrelData> record(db, subject, IID_IZENDRELDATA);
    if (!record || !ZendrelHelper::AccessAllowed(subjects.GetRef(i))) continue;
    const UIDList& observers = repository->GetObservers(subject);
    for (int32 k = 0; k < observers.Length(); ++k) {
      const UID observer = observers[k];
      table.try_emplace(observer, db).first->second.Append(subject);
    }
  }

  const ScriptData noData;
  for (const auto& [observer, sources] : table) {
    InterfacePtr<IZendrelData> record(db, observer, IID_IZENDRELDATA);
    if (!record || record->GetJavaScript().empty()) continue;
    InterfacePtr<IZendrelScriptHandler> handler(record, IID_IZENDRELSCRIPTHANDLER);
    if (!handler) continue;
    handler->HandleEvent(code, sources, noData);
  }
}
