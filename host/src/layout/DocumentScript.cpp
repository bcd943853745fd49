// IScript of the document root: a label (CScript, persistent with the
// document), the type 'docu' and the application as parent.
#include "CScript.h"
#include "IApplication.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "ScriptingIDs.h"
#include "objects/HostContribution.h"

namespace {

class DocumentScript : public CScript {
 public:
  explicit DocumentScript(IPMUnknown* boss) : CScript(boss) {}

  ScriptID GetObjectType() const override { return kDocumentObjectScriptType; }
  IPMUnknown* QueryParent(PMIID iid) const override {
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> app(session ? session->QueryApplication() : nil);
    return app ? app->QueryInterface(iid) : nil;
  }
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(
      ZZMakeFactory<DocumentScript>(kDocumentScriptImpl, "DocumentScript", ImplementationFactory::kPersistent));
  def.addIns.push_back(AddInDefinition{kDocumentBoss, {{IID_ISCRIPT, kDocumentScriptImpl}}});
});

}  // namespace
