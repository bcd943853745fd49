#include "ZendrelRegisterMenuEventCmd.h"

#include "ErrorUtils.h"
#include "IZendrelMenuData.h"
#include "IZendrelRegisterMenuEventCmdData.h"
#include "InterfacePtr.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelRegisterMenuEventCmd, kZendrelRegisterMenuEventCmdImpl, kPlain);

ZendrelRegisterMenuEventCmd::ZendrelRegisterMenuEventCmd(IPMUnknown* boss)
    : ZendrelCommand(boss, kZendrelRegisterMenuEventCmdStringKey) {
  static_assert(int32(ICommand::kAutoUndo) == (ZZ_HOST_CS3 ? 0 : 1));
  SetUndoability(ICommand::kAutoUndo);
}

ZendrelRegisterMenuEventCmd::~ZendrelRegisterMenuEventCmd() = default;

void ZendrelRegisterMenuEventCmd::Do() {
  const UIDList* items = GetItemList();
  InterfacePtr<IZendrelMenuData> menuData(items && !items->IsEmpty() ? InterfacePtr<IZendrelMenuData>(items->GetRef(0))
                                                                     : InterfacePtr<IZendrelMenuData>());
  InterfacePtr<IZendrelRegisterMenuEventCmdData> data(this, IID_IZENDRELREGISTERMENUEVENTCMDDATA);
  if (!menuData || !data) {
    ErrorUtils::PMSetGlobalErrorCode(kFailure);
    return;
  }
  WideString code;
  WideString name;
  PMReal position = 0.0;
  data->Get(code, name, position);
  data->SetActionID(menuData->RegisterMenuEvent(code, name, position));
}
