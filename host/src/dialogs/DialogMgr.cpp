#include "dialogs/DialogMgr.h"

#include "HostIDs.h"
#include "dialogs/DialogAreaIDs.h"
#include "objects/HostContribution.h"
#include "platform/WindowModel.h"

bool16 DialogMgr::IsModalDialogOpen() const {
  return (fModalDepth > 0 || WindowModel::Instance().ModalDepth() > 0) ? kTrue : kFalse;
}

void DialogMgr::BeginModal() { ++fModalDepth; }

void DialogMgr::EndModal() {
  // An unmatched close must not leave the count negative: the next open
  // dialog would then not hold the application.
  if (fModalDepth > 0) --fModalDepth;
}

namespace {

HostContribution gDialogs([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<DialogMgr>(kDialogMgrImpl, "DialogMgr"));
  def.addIns.push_back(AddInDefinition{kApplicationBoss, {{IID_IDIALOGMANAGER, kDialogMgrImpl}}});
});

}  // namespace
