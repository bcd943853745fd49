// The idle area's classes: the session's idle-task manager.
#include "HostIDs.h"
#include "commands/CommandAreaIDs.h"
#include "idle/IdleTaskMgr.h"
#include "objects/HostContribution.h"

namespace {

void Fill(PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<IdleTaskMgr>(kIdleTaskMgrImpl, "IdleTaskMgr"));
  def.addIns.push_back(AddInDefinition{kSessionBoss, {{IID_IIDLETASKMGR, kIdleTaskMgrImpl}}});
}

HostContribution gIdle(&Fill);

}  // namespace
