#include "CIdleTask.h"

#include "idle/IdleTaskMgr.h"

CIdleTask::~CIdleTask() {
  if (IdleTaskMgr* m = IdleTaskMgr::Current()) m->UninstallTask(this);
}

void CIdleTask::InstallTask(uint32 delayMs) {
  if (IdleTaskMgr* m = IdleTaskMgr::Get()) m->InstallTask(this, delayMs);
}

// Current, not Get: uninstalling never makes a manager (it may run while the
// session goes).
void CIdleTask::UninstallTask() {
  if (IdleTaskMgr* m = IdleTaskMgr::Current()) m->UninstallTask(this);
}

bool16 CIdleTask::IsInstalled() const {
  IdleTaskMgr* m = IdleTaskMgr::Current();
  return m && m->IsInstalled(this);
}
