// The boss classes of the session area. Other host areas and plug-ins add
// their interfaces to these bosses as add-ins.
#include "HostIDs.h"
#include "objects/HostContribution.h"

// The function runs when HostSession::Build collects the contributions, which has to happen before
// it creates the session, application and utilities bosses.
static HostContribution gSessionClasses([](PlugInDefinition& def) {
  // Only IDs are paired here; the factory behind each one is contributed elsewhere, as
  // ActiveContextImpl.cpp does for kActiveContextImpl.
  def.bosses.push_back(BossDefinition{kSessionBoss,
                                      "kSessionBoss",
                                      kInvalidClass,
                                      {{IID_ISESSION, kSessionImpl},
                                       {IID_IACTIVECONTEXT, kActiveContextImpl},
                                       {IID_ISERVICEREGISTRY, kServiceRegistryImpl},
                                       {IID_IPLUGINLIST, kPlugInListImpl}}});
  def.bosses.push_back(
      BossDefinition{kApplicationBoss, "kApplicationBoss", kInvalidClass, {{IID_IAPPLICATION, kApplicationImpl}}});
  def.bosses.push_back(
      BossDefinition{kDocumentListBoss, "kDocumentListBoss", kInvalidClass, {{IID_IDOCUMENTLIST, kDocumentListImpl}}});
  def.bosses.push_back(
      BossDefinition{kWorkspaceBoss, "kWorkspaceBoss", kInvalidClass, {{IID_IWORKSPACE, kWorkspaceImpl}}});
  def.bosses.push_back(BossDefinition{kDocumentBoss, "kDocumentBoss", kInvalidClass, {{IID_IDOCUMENT, kDocumentImpl}}});
  // Has no interfaces of its own, since add-ins such as ISelectionUtils supply them, but the class
  // must exist: Build fails when this boss cannot be created.
  def.bosses.push_back(BossDefinition{kUtilsBoss, "kUtilsBoss", kInvalidClass, {}});
});
