/*
 * Runs the listed items' scripts directly, one after another in list order, for the event code on
 * the command boss. Do checks all its input before the first script starts, then walks a private
 * copy of the list and passes each item that has a script to that item's own handler.
 */
#include "ZendrelRunPageItemJavaScriptCmd.h"

#include "ErrorUtils.h"
#include "IBoolData.h"
#include "IStringData.h"
#include "IZendrelData.h"
#include "IZendrelScriptHandler.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "ScriptData.h"
#include "ZendrelFactoryList.h"
#include "ZendrelHelper.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelRunPageItemJavaScriptCmd, kZendrelRunPageItemJavaScriptCmdImpl, kPlain);

ZendrelRunPageItemJavaScriptCmd::ZendrelRunPageItemJavaScriptCmd(IPMUnknown* boss)
    : ZendrelCommand(boss, kZendrelRunPageItemJavaScriptCmdStringKey) {}

ZendrelRunPageItemJavaScriptCmd::~ZendrelRunPageItemJavaScriptCmd() = default;

void ZendrelRunPageItemJavaScriptCmd::Do() {
  const UIDList* listed = GetItemList();
  InterfacePtr<IStringData> codeData(this, IID_ISTRINGDATA);
  InterfacePtr<IBoolData> skipData(this, IID_IBOOLDATA);
  IDataBase* db = listed ? listed->GetDataBase() : nil;
  if (!listed || listed->IsEmpty() || !codeData || !skipData || !db) {
    ErrorUtils::PMSetGlobalErrorCode(kFailure);
    return;
  }
  const WideString code(codeData->GetString());
  const int16 skipAccess = skipData->Get();
  // A script may change the command's list through nested processing; the
  // walk keeps the list it was given.
  const UIDList items(*listed);
  const ScriptData noData;
  for (int32 i = 0; i < items.Length(); ++i) {
    const UID uid = items[i];
    // Looked up on each pass, just before the run, so changes made by an earlier item's script
    // count here. An item without a record, access, script or handler is skipped and the walk goes
    // on; it does not fail the command.
    InterfacePtr<IZendrelData> record(db, uid, IID_IZENDRELDATA);
    if (!record) continue;
    if (skipAccess == 0 && !ZendrelHelper::AccessAllowed(items.GetRef(i))) continue;
    if (record->GetJavaScript().empty()) continue;
    InterfacePtr<IZendrelScriptHandler> handler(db, uid, IID_IZENDRELSCRIPTHANDLER);
    if (!handler) continue;
    handler->HandleEvent(code, UIDList(db, uid), noData);
  }
}
