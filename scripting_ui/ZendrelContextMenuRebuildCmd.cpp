#include "ZendrelContextMenuRebuildCmd.h"

#include "ErrorUtils.h"
#include "IZendrelContextMenuData.h"
#include "PMString.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelContextMenuRebuildCmd, kZendrelContextMenuRebuildCmdImpl, kPlain);

ZendrelContextMenuRebuildCmd::ZendrelContextMenuRebuildCmd(IPMUnknown* boss)
    : ZendrelCommand(boss, kZendrelContextMenuRebuildCmdStringKey) {
  static_assert(int32(ICommand::kAutoUndo) == (ZZ_HOST_CS3 ? 0 : 1));
  SetUndoability(ICommand::kAutoUndo);
}

ZendrelContextMenuRebuildCmd::~ZendrelContextMenuRebuildCmd() = default;

void ZendrelContextMenuRebuildCmd::SetObject(IPMUnknown* object) {
  if (object) object->AddRef();
  fObject.reset(object);
}

void ZendrelContextMenuRebuildCmd::Do() {
  const UIDList* items = GetItemList();
  if (!items || items->Length() != 1) {
    ErrorUtils::PMSetGlobalErrorCode(kFailure);
    return;
  }
  InterfacePtr<IZendrelContextMenuData> entries(fObject, IID_IZENDRELCONTEXTMENUDATA);
  if (entries) entries->Rebuild();
}
