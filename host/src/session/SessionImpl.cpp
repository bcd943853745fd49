// ISession on the session boss: hands out the application, the workspace and
// the active context of the running host.
#include "CPMUnknown.h"
#include "HostSession.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "database/DataBase.h"
#include "objects/HostContribution.h"

namespace {

class SessionImpl : public CPMUnknown<ISession> {
 public:
  explicit SessionImpl(IPMUnknown* boss) : CPMUnknown<ISession>(boss) {}

  IApplication* QueryApplication() const override {
    HostSession* host = HostSession::Get();
    IPMUnknown* app = host ? host->GetApplication() : nil;
    return app ? static_cast<IApplication*>(app->QueryInterface(IID_IAPPLICATION)) : nil;
  }
  IWorkspace* QueryWorkspace() const override {
    IDataBase* db = GetWorkspaceDataBase();
    return db ? static_cast<IWorkspace*>(db->Instantiate(db->GetRootUID(), IID_IWORKSPACE)) : nil;
  }
  IActiveContext* GetActiveContext() const override {
    IPMUnknown* ctx = QueryInterface(IID_IACTIVECONTEXT);
    if (!ctx) return nil;
    ctx->Release();  // the session boss holds it as long as it lives
    return static_cast<IActiveContext*>(ctx);
  }
  IDataBase* GetWorkspaceDataBase() const override {
    HostSession* host = HostSession::Get();
    return host ? host->GetWorkspaceDataBase() : nil;
  }
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<SessionImpl>(kSessionImpl, "SessionImpl"));
});

}  // namespace

ISession* GetExecutionContextSession() {
  HostSession* host = HostSession::Get();
  return host ? host->GetSession() : nil;
}
