#include "ZendrelLoadZendrelMenuNameCmd.h"

#include "ErrorUtils.h"
#include "IZendrelMenuData.h"
#include "InterfacePtr.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelLoadZendrelMenuNameCmd, kZendrelLoadZendrelMenuNameCmdImpl, kPlain);

ZendrelLoadZendrelMenuNameCmd::ZendrelLoadZendrelMenuNameCmd(IPMUnknown* boss)
    : ZendrelCommand(boss, kZendrelLoadZendrelMenuNameCmdStringKey) {
  static_assert(int32(ICommand::kAutoUndo) == (ZZ_HOST_CS3 ? 0 : 1));
  SetUndoability(ICommand::kAutoUndo);
}

ZendrelLoadZendrelMenuNameCmd::~ZendrelLoadZendrelMenuNameCmd() = default;

void ZendrelLoadZendrelMenuNameCmd::Do() {
  const UIDList* items = GetItemList();
  InterfacePtr<IZendrelMenuData> menuData(items && !items->IsEmpty() ? InterfacePtr<IZendrelMenuData>(items->GetRef(0))
                                                                     : InterfacePtr<IZendrelMenuData>());
  if (!menuData) {
    ErrorUtils::PMSetGlobalErrorCode(kFailure);
    return;
  }
  menuData->FetchZendrelMenuPathFromConfigFile();
}
