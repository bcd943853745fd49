// IWorkspace on the root object of the workspace database.
#include "CPMUnknown.h"
#include "HostSession.h"
#include "IDataBase.h"
#include "IWorkspace.h"
#include "objects/HostContribution.h"

namespace {

// Answers for the workspace's database and file: the database is found from the object itself, the
// file from the running host's start options.
class WorkspaceImpl : public CPMUnknown<IWorkspace> {
 public:
  explicit WorkspaceImpl(IPMUnknown* boss) : CPMUnknown<IWorkspace>(boss) {}

  IDataBase* GetWorkspaceDataBase() const override { return ::GetDataBase(this); }
  // Reports the path given at start, even if nothing has been saved there yet.
  IDFile GetWorkspaceFile() const override {
    HostSession* host = HostSession::Get();
    return host ? IDFile(host->GetOptions().workspaceFile) : IDFile();
  }
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<WorkspaceImpl>(kWorkspaceImpl, "WorkspaceImpl"));
});

}  // namespace
