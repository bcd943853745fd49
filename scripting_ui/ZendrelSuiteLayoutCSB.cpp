/*
 * Registers the suite and its selection extension as plain implementations, and answers the target
 * by asking the layout target on the same boss.
 */
#include "ZendrelSuiteLayoutCSB.h"

#include "ILayoutTarget.h"
#include "InterfacePtr.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelSuiteLayoutCSB, kZendrelSuiteLayoutCSBImpl, kPlain);
ZENDREL_REGISTER_FACTORY(ZendrelSuiteLayoutSelectionExt, kZendrelSuiteLayoutSelectionExtImpl, kPlain);

ZendrelSuiteLayoutCSB::~ZendrelSuiteLayoutCSB() = default;

UIDList ZendrelSuiteLayoutCSB::GetTarget() {
  InterfacePtr<ILayoutTarget> target(this, IID_ILAYOUTTARGET);
  // A boss without a layout target yields an empty list, not a failure.
  if (!target) return UIDList();
#if ZZ_HOST_CS3
  return target->GetUIDList(ILayoutTarget::kStripStandoffs, ILayoutTarget::kDontStripIfParentLocked);
#else
  return target->GetUIDList(1, 0);
#endif
}
