/*
 * Sends a document signal to the responders registered under its service ID, by filling one signal
 * manager boss and handing it to each of them in turn. Without a session, a registry or a signal
 * boss, nobody is called and the answer is 0.
 */
#include "DocumentSignals.h"

#include <vector>

#include "CreateObject.h"
#include "IDocumentSignalData.h"
#include "IResponder.h"
#include "IServiceRegistry.h"
#include "ISession.h"
#include "ISignalMgr.h"
#include "InterfacePtr.h"
#include "commands/CommandAreaIDs.h"

int32 DocumentSignals::Raise(ServiceID signal, const UIDRef& document) {
  ISession* session = GetExecutionContextSession();
  if (!session) return 0;
  InterfacePtr<IServiceRegistry> registry(session, IID_ISERVICEREGISTRY);
  if (!registry) return 0;
  InterfacePtr<ISignalMgr> mgr(CreateObject2<ISignalMgr>(kDocumentSignalMgrBoss, IID_ISIGNALMGR));
  if (!mgr) return 0;
  mgr->SetServiceID(signal);
  if (InterfacePtr<IDocumentSignalData> data(mgr, IID_IDOCUMENTSIGNALDATA); data) data->SetDocument(document);

  // Collected first: a responder may change the registry's providers.
  std::vector<InterfacePtr<IResponder>> responders;
  const int32 n = registry->GetServiceProviderCount(signal);
  for (int32 i = 0; i < n; ++i) {
    InterfacePtr<IPMUnknown> provider(registry->QueryNthServiceProvider(signal, i));
    if (!provider) continue;
    InterfacePtr<IResponder> responder(provider, IID_IRESPONDER);
    // The pointer in the vector holds a reference, so a responder that an earlier one unregisters
    // is kept alive and still called. Providers without IResponder are not counted.
    if (responder) responders.push_back(responder);
  }
  for (const InterfacePtr<IResponder>& r : responders) r->Respond(mgr);
  return int32(responders.size());
}
