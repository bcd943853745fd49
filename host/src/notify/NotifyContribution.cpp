// The notification area's classes: the host subject (carried by the document
// and the document list) and the document signal boss.
#include "HostIDs.h"
#include "commands/CommandAreaIDs.h"
#include "notify/DocumentSignalData.h"
#include "notify/SignalMgr.h"
#include "notify/Subject.h"
#include "objects/HostContribution.h"

namespace {

void Fill(PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<Subject>(kHostSubjectImpl, "Subject"));
  def.factories.push_back(ZZMakeFactory<SignalMgr>(kSignalMgrImpl, "SignalMgr"));
  def.factories.push_back(ZZMakeFactory<DocumentSignalData>(kDocumentSignalDataImpl, "DocumentSignalData"));
  def.bosses.push_back(
      BossDefinition{kDocumentSignalMgrBoss,
                     "kDocumentSignalMgrBoss",
                     kInvalidClass,
                     {{IID_ISIGNALMGR, kSignalMgrImpl}, {IID_IDOCUMENTSIGNALDATA, kDocumentSignalDataImpl}}});
  def.addIns.push_back(AddInDefinition{kDocumentBoss, {{IID_ISUBJECT, kHostSubjectImpl}}});
  def.addIns.push_back(AddInDefinition{kDocumentListBoss, {{IID_ISUBJECT, kHostSubjectImpl}}});
}

HostContribution gNotify(&Fill);

}  // namespace
