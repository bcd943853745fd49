// The session monitor: front documents, the document-list observer, nesting
// counters, progress bars, the application-modal lock with its satellite
// processes, keeping alive, and the session idle task.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "IEventHandler.h"
#include "IEventHandlerStack.h"
#include "IIdleTask.h"
#include "IObserver.h"
#include "IServiceRegistry.h"
#include "IStartupShutdownService.h"
#include "ISubject.h"
#include "LayoutIDs.h"
#include "OSServices.h"
#include "RangeProgressBar.h"
#include "SessionTestHost.h"
#include "objects/Boss.h"

extern char** environ;

namespace sessiontest {
namespace {

class SessionMonitorTest : public SessionFixture {
 protected:
  InterfacePtr<IEventHandlerStack> Stack() const {
    InterfacePtr<IApplication> app(fSession->QueryApplication());
    return InterfacePtr<IEventHandlerStack>(app, IID_IEVENTHANDLERSTACK);
  }
  InterfacePtr<ISubject> DocListSubject() const {
    InterfacePtr<IApplication> app(fSession->QueryApplication());
    InterfacePtr<IDocumentList> list(app->QueryDocumentList());
    return InterfacePtr<ISubject>(list, IID_ISUBJECT);
  }
  bool DocListObserverAttached() const {
    InterfacePtr<IApplication> app(fSession->QueryApplication());
    InterfacePtr<IDocumentList> list(app->QueryDocumentList());
    InterfacePtr<IObserver> observer(list, IID_IZENDRELDOCLISTOBSERVER);
    InterfacePtr<ISubject> subject(list, IID_ISUBJECT);
    return observer && subject && subject->IsAttached(observer, IID_IFRONTDOCUMENT, IID_IZENDRELDOCLISTOBSERVER);
  }
  // A child process that lives until it is ended.
  static pid_t Spawn() {
    pid_t pid = 0;
    char sleepPath[] = "/bin/sleep";
    char seconds[] = "60";
    char* argv[] = {sleepPath, seconds, nullptr};
    if (::posix_spawn(&pid, sleepPath, nullptr, nullptr, argv, environ) != 0) return 0;
    return pid;
  }
  static void End(pid_t pid) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
};

// Documents coming to the front, told directly: the first time a document is
// in front it loads its scripted plug-ins and is selected; the one before is
// deselected; a closed front document is forgotten.
TEST_F(SessionMonitorTest, FrontDocumentSequences) {
  struct Case {
    const char* name;
    std::vector<std::string> steps;  // "A"/"B": front; "-": no front; "xA": close A
    const char* log;
  };
  const Case cases[] = {
      {"first front", {"A"}, "A:docLoaded A:docSelected"},
      {"same twice", {"A", "A"}, "A:docLoaded A:docSelected"},
      {"switch", {"A", "B"}, "A:docLoaded A:docSelected A:docDeselected B:docLoaded B:docSelected"},
      {"back again loads once",
       {"A", "B", "A"},
       "A:docLoaded A:docSelected A:docDeselected B:docLoaded B:docSelected B:docDeselected A:docSelected"},
      {"none in front", {"A", "-"}, "A:docLoaded A:docSelected A:docDeselected"},
      {"closed front forgotten", {"A", "xA", "B"}, "A:docLoaded A:docSelected B:docLoaded B:docSelected"},
  };
  IDocument* a = NewDoc();
  IDocument* b = NewDoc();
  ASSERT_TRUE(a && b);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fMonitor->NotifyFrontDoc(UIDRef(nil, kInvalidUID));
    Fake(a)->loaded = Fake(b)->loaded = false;
    gLog.clear();
    for (const std::string& s : c.steps) {
      if (s == "-")
        fMonitor->NotifyFrontDoc(UIDRef(nil, kInvalidUID));
      else if (s[0] == 'x')
        fMonitor->NotifyCloseDoc(Ref(s[1] == 'A' ? a : b)), fMonitor->NotifyOpenDoc(Ref(a));
      else
        fMonitor->NotifyFrontDoc(Ref(s == "A" ? a : b));
    }
    EXPECT_EQ(Joined(gLog), c.log);
  }
}

// Through the host: a new document is wired (when the responder is there)
// before the front notice, so the first document loads and is selected.
TEST_F(SessionMonitorTest, NewDocumentsComeToTheFront) {
  IDocument* a = nil;
  ASSERT_EQ(DocCommands::New(&a), kSuccess);
  ASSERT_GT(Impl()->GetOpenDocumentCount(), 0) << "no responder wired the document";
  EXPECT_EQ(Joined(gLog), "A:docLoaded A:docSelected");
  EXPECT_TRUE(DocListObserverAttached());
  gLog.clear();
  IDocument* b = nil;
  ASSERT_EQ(DocCommands::New(&b), kSuccess);
  EXPECT_EQ(Joined(gLog), "A:docDeselected B:docLoaded B:docSelected");
  EXPECT_EQ(Impl()->GetFrontDocument(), Ref(b));
  // Closing the front document forgets it: the other one is selected, and
  // the closed one hears nothing more.
  gLog.clear();
  ASSERT_EQ(DocCommands::Close(b), kSuccess);
  EXPECT_EQ(Joined(gLog), "B:docDeselected B:docClose B:forcedPass A:docSelected");
  EXPECT_EQ(Impl()->GetFrontDocument(), Ref(a));
  ASSERT_EQ(DocCommands::Close(a), kSuccess);
  EXPECT_EQ(Impl()->GetOpenDocumentCount(), 0);
  EXPECT_FALSE(DocListObserverAttached());
}

// The document-list observer is attached from the first open document to the
// close of the last one, once.
TEST_F(SessionMonitorTest, DocListObserverFollowsOpenDocuments) {
  const int32 before = DocListSubject()->CountObservers(IID_IFRONTDOCUMENT);
  const UIDRef one(nil, UID(11)), two(nil, UID(12));
  EXPECT_FALSE(DocListObserverAttached());
  fMonitor->NotifyOpenDoc(one);
  fMonitor->NotifyOpenDoc(two);
  EXPECT_TRUE(DocListObserverAttached());
  EXPECT_EQ(DocListSubject()->CountObservers(IID_IFRONTDOCUMENT), before + 1);
  fMonitor->NotifyCloseDoc(one);
  EXPECT_TRUE(DocListObserverAttached());
  fMonitor->NotifyCloseDoc(two);
  EXPECT_FALSE(DocListObserverAttached());
  EXPECT_EQ(Impl()->GetOpenDocumentCount(), 0);
}

// The observer reacts to the front-document notice only, and only with an
// originator; the front document comes from the active context.
TEST_F(SessionMonitorTest, DocListObserverReadsTheActiveContext) {
  IDocument* a = NewDoc();
  ASSERT_TRUE(a);
  InterfacePtr<IApplication> app(fSession->QueryApplication());
  InterfacePtr<IDocumentList> list(app->QueryDocumentList());
  InterfacePtr<IObserver> observer(list, IID_IZENDRELDOCLISTOBSERVER);
  ASSERT_TRUE(observer);
  fMonitor->NotifyFrontDoc(UIDRef(nil, kInvalidUID));
  Fake(a)->loaded = false;
  gLog.clear();
  int originator = 0;
  observer->Update(kFrontDocumentChangedMsg, nil, IID_IFRONTDOCUMENT, nil);
  observer->Update(ClassID(0xE0B), nil, IID_IFRONTDOCUMENT, &originator);
  EXPECT_EQ(Joined(gLog), "");
  observer->Update(kFrontDocumentChangedMsg, nil, PMIID(0x1234), &originator);
  EXPECT_EQ(Joined(gLog), "A:docLoaded A:docSelected");
}

TEST_F(SessionMonitorTest, NestingCounters) {
  fMonitor->NotifyStartScriptHandler();
  fMonitor->NotifyStartScriptHandler();
  EXPECT_TRUE(fMonitor->InEventHandler());
  fMonitor->NotifyEndScriptHandler();
  EXPECT_TRUE(fMonitor->InEventHandler());
  fMonitor->NotifyEndScriptHandler();
  EXPECT_FALSE(fMonitor->InEventHandler());

  fMonitor->NotifyPrintStart();
  fMonitor->NotifyPrintStart();
  EXPECT_EQ(fMonitor->GetPrintNestLevel(), 2);
  fMonitor->NotifyPrintEnd();
  EXPECT_EQ(fMonitor->GetPrintNestLevel(), 1);

  fMonitor->NotifyStartProcessingScheduledEvents();
  EXPECT_EQ(Impl()->GetScheduledEventNesting(), 1);
  fMonitor->NotifyEndProcessingScheduledEvents();
  EXPECT_EQ(Impl()->GetScheduledEventNesting(), 0);
}

// Asked across the open documents: true at the first whose monitor passes.
TEST_F(SessionMonitorTest, ProcessingScheduledEventsAcrossDocuments) {
  EXPECT_FALSE(fMonitor->IsProcessingScheduledEvents());
  IDocument* a = NewDoc();
  IDocument* b = NewDoc();
  ASSERT_TRUE(a && b);
  EXPECT_FALSE(fMonitor->IsProcessingScheduledEvents());
  Fake(b)->processing = true;
  EXPECT_TRUE(fMonitor->IsProcessingScheduledEvents());
}

// Progress bars belong to the script level that made them.
TEST_F(SessionMonitorTest, ProgressBarLevels) {
  struct Case {
    const char* name;
    std::vector<std::string> steps;  // "bar", "start", "end", "pos N", "text"
    int32 barsLeft;
    int32 newestPosition;  // -1: no bar
  };
  const Case cases[] = {
      {"two bars, script ends", {"start", "bar", "bar", "end"}, 0, -1},
      {"outer survives inner end", {"start", "bar", "start", "bar", "end"}, 1, 0},
      {"position at maximum moves", {"bar", "pos 100"}, 1, 100},
      {"position inside range", {"bar", "pos 40"}, 1, 40},
      {"beyond maximum closes the level", {"bar", "bar", "pos 101"}, 0, -1},
      {"beyond closes only the current level", {"bar", "start", "bar", "bar", "pos 101"}, 1, 0},
      {"no bar: nothing", {"pos 5", "text"}, 0, -1},
      {"negative level makes none", {"end", "bar", "start"}, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& s : c.steps) {
      if (s == "bar")
        fMonitor->CreateProgressBar(PMString("Working"), 0, 100, 0);
      else if (s == "start")
        fMonitor->NotifyStartScriptHandler();
      else if (s == "end")
        fMonitor->NotifyEndScriptHandler();
      else if (s == "text")
        fMonitor->SetProgressTaskText(PMString("step"));
      else
        fMonitor->SetProgress(std::stoi(s.substr(4)));
    }
    EXPECT_EQ(Impl()->CountProgressBars(), c.barsLeft);
    EXPECT_EQ(RangeProgressBar::CountOpen(), c.barsLeft);
    RangeProgressBar* bar = fMonitor->GetProgressBar();
    EXPECT_EQ(bar ? bar->GetPosition() : -1, c.newestPosition);
    // Back to level 0 with no bar for the next case.
    while (Impl()->GetScriptHandlerNesting() > 0) fMonitor->NotifyEndScriptHandler();
    while (Impl()->GetScriptHandlerNesting() < 0) fMonitor->NotifyStartScriptHandler();
    fMonitor->DestroyProgressBar();
    ASSERT_EQ(Impl()->CountProgressBars(), 0);
  }
}

TEST_F(SessionMonitorTest, ProgressBarTextAndLevels) {
  fMonitor->NotifyStartScriptHandler();
  fMonitor->CreateProgressBar(PMString("Outer"), 10, 20, 1);
  fMonitor->NotifyStartScriptHandler();
  fMonitor->CreateProgressBar(PMString("Inner"), 0, 5, 0);
  fMonitor->SetProgressTaskText(PMString("inner step"));
  ASSERT_EQ(Impl()->CountProgressBars(), 2);
  EXPECT_EQ(Impl()->GetProgressBarLevel(0), 1);
  EXPECT_EQ(Impl()->GetProgressBarLevel(1), 2);
  RangeProgressBar* inner = fMonitor->GetProgressBar();
  EXPECT_EQ(inner->GetTitle().GetUTF8String(), "Inner");
  EXPECT_EQ(inner->GetTaskText().GetUTF8String(), "inner step");
  EXPECT_FALSE(inner->IsCancellable());
  fMonitor->NotifyEndScriptHandler();
  RangeProgressBar* outer = fMonitor->GetProgressBar();
  ASSERT_TRUE(outer);
  EXPECT_EQ(outer->GetTitle().GetUTF8String(), "Outer");
  EXPECT_TRUE(outer->IsCancellable());  // the flag's low byte
  EXPECT_EQ(outer->GetPosition(), 10);
  fMonitor->NotifyEndScriptHandler();
  EXPECT_EQ(Impl()->CountProgressBars(), 0);
}

// Locking twice pushes the blocker once; unlocking undoes what locking did
// and nothing more.
TEST_F(SessionMonitorTest, ModalLockPushesOnceAndUndoesItself) {
  InterfacePtr<IEventHandlerStack> stack = Stack();
  ASSERT_TRUE(stack);
  const int32 handlers = stack->GetCount();
  ASSERT_FALSE(IsAppModalState());
  fMonitor->SetApplicationModalLock(0);
  EXPECT_EQ(stack->GetCount(), handlers);
  fMonitor->SetApplicationModalLock(1);
  fMonitor->SetApplicationModalLock(1);
  EXPECT_EQ(fMonitor->IsApplicationModalLocked(), 1);
  EXPECT_EQ(stack->GetCount(), handlers + 1);
  EXPECT_TRUE(IsAppModalState());
  fMonitor->SetApplicationModalLock(0);
  EXPECT_EQ(fMonitor->IsApplicationModalLocked(), 0);
  EXPECT_EQ(stack->GetCount(), handlers);
  EXPECT_FALSE(IsAppModalState());
}

TEST_F(SessionMonitorTest, UnlockLeavesOtherModalStates) {
  // A modal state of someone else's, begun before the lock and still on after.
  WindowRef window = CreateHostWindow("palette");
  ASSERT_EQ(BeginAppModalStateForWindow(window), noErr);
  fMonitor->SetApplicationModalLock(1);
  fMonitor->SetApplicationModalLock(0);
  WindowRef newest = nil;
  EXPECT_TRUE(IsAppModalState(&newest));
  EXPECT_EQ(newest, window);
  EXPECT_EQ(EndAppModalStateForWindow(window), noErr);
  EXPECT_FALSE(IsAppModalState());
  CloseHostWindow(window);
}

// While locked, input is taken by the blocker; the CS3 host has a mouse
// wheel (left alone) and no menu operation.
TEST_F(SessionMonitorTest, BlockerTakesUserInput) {
  InterfacePtr<IEventHandlerStack> stack = Stack();
  ASSERT_TRUE(stack);
  struct Case {
    InputEvent::Kind kind;
    bool takenWhileLocked;
  };
  const Case cases[] = {
      {InputEvent::kKeyDown, true},        {InputEvent::kKeyUp, true},       {InputEvent::kKeyCmd, true},
      {InputEvent::kLButtonDn, true},      {InputEvent::kRButtonUp, true},   {InputEvent::kMouseMove, true},
      {InputEvent::kButtonQuintClk, true}, {InputEvent::kControlCmd, true},  {InputEvent::kPlatformEvent, true},
      {InputEvent::kActivate, true},       {InputEvent::kDeactivate, false}, {InputEvent::kUpdate, false},
      {InputEvent::kSuspend, false},       {InputEvent::kMouseWheel, false}, {InputEvent::kMenu, !ZZ_HOST_CS3},
  };
  for (const Case& c : cases) {
    InputEvent e;
    e.kind = c.kind;
    EXPECT_FALSE(stack->Dispatch(e)) << int(c.kind);
  }
  fMonitor->SetApplicationModalLock(1);
  for (const Case& c : cases) {
    InputEvent e;
    e.kind = c.kind;
    EXPECT_EQ(bool(stack->Dispatch(e)), c.takenWhileLocked) << int(c.kind);
  }
  IEventHandler* focus = stack->GetKeyFocusHandler();
  ASSERT_TRUE(focus);
  EXPECT_FALSE(focus->WillingToGiveUpKeyFocus());
  EXPECT_TRUE(focus->WantsTabKeyFocus());
  fMonitor->SetApplicationModalLock(0);
  EXPECT_EQ(stack->GetKeyFocusHandler(), nullptr);
}

// A launch that has ended already makes no satellite; the lock ends with the
// last satellite at the next status update, by the session idle task too.
TEST_F(SessionMonitorTest, ModalSatellites) {
  const pid_t gone = Spawn();
  ASSERT_GT(gone, 0);
  End(gone);
  fMonitor->SetModalUntilTerminationOf(CZendrelProcessId(0, uint32(gone)));
  EXPECT_EQ(fMonitor->IsApplicationModalLocked(), 0);
  EXPECT_EQ(Impl()->CountModalSatellites(), 0);

  const pid_t first = Spawn();
  const pid_t second = Spawn();
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  fMonitor->SetModalUntilTerminationOf(CZendrelProcessId(0, uint32(first)));
  fMonitor->SetModalUntilTerminationOf(CZendrelProcessId(0, uint32(second)));
  EXPECT_EQ(fMonitor->IsApplicationModalLocked(), 1);
  EXPECT_EQ(Impl()->CountModalSatellites(), 2);
  EXPECT_TRUE(fMonitor->IsModalSatelliteTask(CZendrelProcessId(0, uint32(first))));
  EXPECT_FALSE(fMonitor->IsModalSatelliteTask(CZendrelProcessId(0, uint32(gone))));

  End(second);
  fMonitor->UpdateModalStatus();
  EXPECT_EQ(fMonitor->IsApplicationModalLocked(), 1);
  EXPECT_EQ(Impl()->CountModalSatellites(), 1);
  End(first);
  Idle(50);
  EXPECT_EQ(fMonitor->IsApplicationModalLocked(), 0);
  EXPECT_EQ(Impl()->CountModalSatellites(), 0);
  EXPECT_FALSE(IsAppModalState());
}

// The session idle task: 50 ms on a normal tick, the "next normal idle"
// answer for other flags; the modal status is updated either way, held
// commands are reissued only on a normal tick.
TEST_F(SessionMonitorTest, SessionIdleTaskAnswers) {
  InterfacePtr<IIdleTask> task(fSession, IID_IZENDRELIDLETASK);
  ASSERT_TRUE(task);
  EXPECT_STREQ(task->TaskName(), "0x90B50kZendrelSessionIdleTaskKey");
  IDocument* doc = SavedDoc("idle.zzdoc");
  ASSERT_TRUE(doc);
  struct Case {
    uint32 flags;
    uint32 answer;
  };
  const Case cases[] = {{IIdleTask::kModalIdle, IIdleTask::kNextNormalIdle},
                        {IIdleTask::kNormalIdle | IIdleTask::kMouseTracking, IIdleTask::kNextNormalIdle},
                        {IIdleTask::kNormalIdle, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    const pid_t child = Spawn();
    ASSERT_GT(child, 0);
    fMonitor->SetModalUntilTerminationOf(CZendrelProcessId(0, uint32(child)));
    fMonitor->PostponeCloseCommand(Ref(doc), K2::kSuppressUI);
    End(child);
    EXPECT_EQ(task->RunTask(c.flags, nullptr), c.answer);
    EXPECT_EQ(fMonitor->IsApplicationModalLocked(), 0);
    EXPECT_EQ(fMonitor->IsClosingPostponed(Ref(doc)), c.flags != IIdleTask::kNormalIdle);
  }
}

TEST_F(SessionMonitorTest, StartupInstalledTheSessionMachinery) {
  InterfacePtr<IIdleTask> task(fSession, IID_IZENDRELIDLETASK);
  ASSERT_TRUE(task);
  EXPECT_TRUE(task->IsInstalled());
  // The interceptor holds a close of a busy document: it is installed.
  IDocument* doc = SavedDoc("startup.zzdoc");
  ASSERT_TRUE(doc);
  Fake(doc)->loaded = true;
  Fake(doc)->idle = false;
  EXPECT_EQ(DocCommands::Close(doc), kCommandHeldError);
  EXPECT_TRUE(IsOpen(doc));

  // Shut-down takes both out again; a second start-up puts them back.
  InterfacePtr<IServiceRegistry> registry(fSession, PMIID(IServiceRegistry::kDefaultIID));
  ASSERT_TRUE(registry);
  InterfacePtr<IPMUnknown> provider(
      registry->QueryServiceProviderByClassID(kStartupShutdownService, kZendrelStartupShutdownBoss));
  InterfacePtr<IStartupShutdownService> service(provider, IID_ISTARTUPSHUTDOWNSERVICE);
  ASSERT_TRUE(service);
  service->Shutdown();
  EXPECT_FALSE(task->IsInstalled());
  fMonitor->RemoveDocReferences(Ref(doc));
  EXPECT_EQ(DocCommands::Close(doc), kSuccess);
  EXPECT_FALSE(IsOpen(doc));
  service->Startup();
  EXPECT_TRUE(task->IsInstalled());
}

// LockInMemory twice adds one reference, UnlockInMemory twice releases one.
TEST_F(SessionMonitorTest, LockInMemoryIsCounted) {
  Boss* session = Boss::From(fMonitor.get());
  ASSERT_TRUE(session);
  // Start-up holds the lock already: locking again adds nothing.
  const int32 locked = session->GetRefCount();
  fMonitor->LockInMemory();
  EXPECT_EQ(session->GetRefCount(), locked);
  fMonitor->UnlockInMemory();
  EXPECT_EQ(session->GetRefCount(), locked - 1);
  fMonitor->UnlockInMemory();
  EXPECT_EQ(session->GetRefCount(), locked - 1);
  fMonitor->LockInMemory();
  fMonitor->LockInMemory();
  EXPECT_EQ(session->GetRefCount(), locked);
}

}  // namespace
}  // namespace sessiontest
