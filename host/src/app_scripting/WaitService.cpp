// The host's wait service on the session: IWaitServiceAccess (0x14F) and
// IWaitService (0x1EC), letting session time pass through IdleTime.
#include "CPMUnknown.h"
#include "IIdleTaskMgr.h"
#include "ISession.h"
#include "IWaitService.h"
#include "IWaitServiceAccess.h"
#include "IdleTime.h"
#include "InterfacePtr.h"
#include "objects/HostContribution.h"

namespace {

constexpr ImplementationID kWaitServiceAccessImpl = 0x1EF1;
constexpr ImplementationID kWaitServiceImpl = 0x1EF2;

class WaitServiceAccess : public CPMUnknown<IWaitServiceAccess> {
 public:
  explicit WaitServiceAccess(IPMUnknown* boss) : CPMUnknown<IWaitServiceAccess>(boss) {}
  // Waiting needs the idle task manager, the same interface IdleTime looks up before it moves the
  // clock, so its presence decides the answer.
  bool16 CanWait() const override {
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IIdleTaskMgr> idle(session, PMIID(IIdleTaskMgr::kDefaultIID));
    return idle ? kTrue : kFalse;
  }
};

class WaitService : public CPMUnknown<IWaitService> {
 public:
  explicit WaitService(IPMUnknown* boss) : CPMUnknown<IWaitService>(boss) {}
  void Wait(int32 milliseconds) override {
    // Tested before the check for negative values, so the yield request gets its turn of idle
    // tasks whatever its sign.
    if (milliseconds == kYieldOnce) {
      IdleTime::Pass(0);
      return;
    }
    if (milliseconds < 0) return;
    // IdleTime::Pass refuses a span above kMaxSpanMs and lets no time pass at all, so a longer
    // request is cut to the maximum here.
    IdleTime::Pass(int64(milliseconds) > IdleTime::kMaxSpanMs ? IdleTime::kMaxSpanMs : int64(milliseconds));
  }
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<WaitServiceAccess>(kWaitServiceAccessImpl, "WaitServiceAccess"));
  def.factories.push_back(ZZMakeFactory<WaitService>(kWaitServiceImpl, "WaitService"));
  // Both implementations join the session boss, so callers reach them by querying the session.
  def.addIns.push_back(AddInDefinition{
      kSessionBoss, {{IID_IWAITSERVICEACCESS, kWaitServiceAccessImpl}, {IID_IWAITSERVICE, kWaitServiceImpl}}});
});

}  // namespace
