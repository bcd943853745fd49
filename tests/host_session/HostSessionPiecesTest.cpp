// The host pieces the session machinery stands on: the application's
// event-handler stack, the range progress bar, and the start-up and
// shut-down services that the host runs around a session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CEventHandler.h"
#include "CPMUnknown.h"
#include "CreateObject.h"
#include "IApplication.h"
#include "IEventHandlerStack.h"
#include "ISession.h"
#include "IStartupShutdownService.h"
#include "InterfacePtr.h"
#include "PlugInDefinition.h"
#include "RangeProgressBar.h"
#include "ZZHost.h"

namespace {

// Turns the call log into one string, so that a single comparison checks the calls, their order
// and their number; an empty log gives "".
std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& e : v) s += (s.empty() ? "" : " ") + e;
  return s;
}

constexpr PluginID kPiecesPluginID = 0x7E70;
constexpr ClassID kHandlerBoss = 0x7E7001;
constexpr ClassID kServiceBoss = 0x7E7002;
constexpr ImplementationID kKeyHandlerImpl = 0x7E7101;
constexpr ImplementationID kServiceImpl = 0x7E7102;

// Shared by the handler and the service, which the host creates through factories, so a test has
// no object of its own to ask. SetUp clears it before starting the host; clearing it afterwards
// would lose the "startup" entry.
inline std::vector<std::string> gCalls;

// Takes key-down events, and removes itself from the stack when told to.
class KeyHandler : public CEventHandler {
 public:
  explicit KeyHandler(IPMUnknown* boss) : CEventHandler(boss) {}
  bool16 KeyDown(InputEvent* e) override {
    gCalls.push_back("key " + std::to_string(e->key));
    // Logging comes first and nothing of the handler is used after Remove, since the stack may
    // have held a reference to it.
    if (removeSelf) removeSelf->Remove(this);
    return kTrue;
  }
  // A plain pointer that owns nothing; nil means the handler stays where it is.
  IEventHandlerStack* removeSelf = nil;
};

class Service : public CPMUnknown<IStartupShutdownService> {
 public:
  explicit Service(IPMUnknown* boss) : CPMUnknown<IStartupShutdownService>(boss) {}
  void Startup() override { gCalls.push_back("startup"); }
  void Shutdown() override { gCalls.push_back("shutdown"); }
};

class HostSessionPiecesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gCalls.clear();
    fDef = PlugInDefinition{kPiecesPluginID, "PiecesTest", "1.0", {}, {}, {}, {}, {}, {}};
    fDef.factories.push_back(ZZMakeFactory<KeyHandler>(kKeyHandlerImpl, "KeyHandler"));
    fDef.factories.push_back(ZZMakeFactory<Service>(kServiceImpl, "Service"));
    fDef.bosses.push_back(
        BossDefinition{kHandlerBoss, "kHandlerBoss", kInvalidClass, {{IID_IEVENTHANDLER, kKeyHandlerImpl}}});
    fDef.bosses.push_back(
        BossDefinition{kServiceBoss, "kServiceBoss", kInvalidClass, {{IID_ISTARTUPSHUTDOWNSERVICE, kServiceImpl}}});
    // The bosses above only say how to make the service; this registration is what lets the host
    // find it as a start-up and shut-down service.
    fDef.services.push_back(ServiceRegistration{kServiceBoss, {kStartupShutdownService}});
    ZZHostOptions options;
    options.linkedPlugIns = {&fDef};
    std::string error;
    ASSERT_TRUE(ZZHost::Start(options, &error)) << error;
    InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
    // The stack is a further interface of the application object, so it is queried from `app` and
    // not created.
    fStack = InterfacePtr<IEventHandlerStack>(app, IID_IEVENTHANDLERSTACK);
    ASSERT_TRUE(fStack);
  }
  void TearDown() override {
    fStack.reset();
    ZZHost::Shutdown();
  }
  static InterfacePtr<IEventHandler> NewHandler() {
    return InterfacePtr<IEventHandler>(static_cast<IEventHandler*>(CreateObject(kHandlerBoss, IID_IEVENTHANDLER)));
  }

  PlugInDefinition fDef;
  InterfacePtr<IEventHandlerStack> fStack;
};

TEST_F(HostSessionPiecesTest, StartupRanOnceAndShutdownRunsBeforeTheSessionGoes) {
  EXPECT_EQ(Joined(gCalls), "startup");
  ZZHost::Shutdown();
  EXPECT_EQ(Joined(gCalls), "startup shutdown");
  // A second Shutdown must do nothing, and TearDown relies on that when it calls it once more
  // after this test.
  ZZHost::Shutdown();
  EXPECT_EQ(Joined(gCalls), "startup shutdown");
}

// The top handler sees input first; a handler that takes nothing lets it
// fall through; removing takes out the newest entry of that handler only.
TEST_F(HostSessionPiecesTest, EventHandlerStackOrder) {
  InterfacePtr<IEventHandler> keys = NewHandler();
  ASSERT_TRUE(keys);
  InputEvent key;
  key.kind = InputEvent::kKeyDown;
  key.key = 'a';
  EXPECT_FALSE(fStack->Dispatch(key));
  fStack->Push(keys.get(), 0);
  // The same handler may be on the stack twice; the entries count separately and are removed one
  // at a time.
  fStack->Push(keys.get(), 0);
  EXPECT_EQ(fStack->GetCount(), 2);
  EXPECT_TRUE(fStack->Dispatch(key));
  // 'a' is 97. It appears once although there are two entries, because the top one took the event
  // and dispatch stopped there.
  EXPECT_EQ(Joined(gCalls), "startup key 97");
  InputEvent click;
  click.kind = InputEvent::kLButtonDn;
  // KeyHandler overrides KeyDown alone, so the click passes both entries and nobody takes it.
  EXPECT_FALSE(fStack->Dispatch(click));
  fStack->Remove(keys.get());
  EXPECT_EQ(fStack->GetCount(), 1);
  fStack->Remove(keys.get());
  fStack->Remove(keys.get());  // not there any more: nothing
  EXPECT_EQ(fStack->GetCount(), 0);
  EXPECT_EQ(fStack->GetNthFromTop(0), nullptr);
}

// A handler may take itself off the stack while it handles an event; what
// is left on the stack when the application goes is released with it.
TEST_F(HostSessionPiecesTest, HandlersMayLeaveDuringDispatch) {
  InterfacePtr<IEventHandler> keys = NewHandler();
  ASSERT_TRUE(keys);
  // The cast down to KeyHandler holds because kHandlerBoss is bound to that implementation in
  // SetUp.
  static_cast<KeyHandler*>(keys.get())->removeSelf = fStack.get();
  fStack->Push(keys.get(), 0);
  InputEvent key;
  key.kind = InputEvent::kKeyDown;
  EXPECT_TRUE(fStack->Dispatch(key));
  EXPECT_EQ(fStack->GetCount(), 0);
  // Without this the handler would still be set to leave at its next key event.
  static_cast<KeyHandler*>(keys.get())->removeSelf = nil;
  fStack->Push(keys.get(), 0);
}

TEST_F(HostSessionPiecesTest, ProgressBarRangeAndCancel) {
  struct Case {
    int32 min, max, position, expected;
  };
  // Positions are held within the range: 11 in 0..10 becomes 10, and -3 becomes 0. A range given
  // backwards still accepts 4 between 10 and 0, and the empty range -5..-5 leaves -5 as the one
  // possible position.
  const Case cases[] = {{0, 10, 5, 5}, {0, 10, 11, 10}, {0, 10, -3, 0}, {10, 0, 4, 4}, {-5, -5, 9, -5}};
  for (const Case& c : cases) {
    RangeProgressBar bar(PMString("Bar"), c.min, c.max, kTrue, kFalse);
    bar.SetPosition(c.position);
    EXPECT_EQ(bar.GetPosition(), c.expected) << c.min << ".." << c.max << " at " << c.position;
  }
  // The bars from the loop went out of scope one by one, so none may still be counted.
  EXPECT_EQ(RangeProgressBar::CountOpen(), 0);
  RangeProgressBar plain(PMString("Plain"), 0, 1, kTrue, kFalse);
  // The last constructor argument says whether a bar can be cancelled; for this one Cancel has no
  // effect.
  plain.Cancel();
  EXPECT_FALSE(plain.WasCancelled(kFalse));
  RangeProgressBar cancellable(PMString("Stoppable"), 0, 1, kFalse, kTrue);
  cancellable.Cancel();
  EXPECT_TRUE(cancellable.WasCancelled(kFalse));
  // Passing kTrue reads the cancelled state and clears it: the call before left it set, and the
  // call after finds it gone.
  EXPECT_TRUE(cancellable.WasCancelled(kTrue));
  EXPECT_FALSE(cancellable.WasCancelled(kFalse));
  EXPECT_EQ(RangeProgressBar::CountOpen(), 2);
}

}  // namespace
