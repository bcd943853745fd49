// The per-item script handler on real page items of a new document: enable
// flags from event filters, the wrapper text that binds `theItem`, running the
// item's script in the host's engine, the current event during nested runs
// (observed from the script's output sink, which runs inside the script), the
// queued form's event data, error display, and the stand-alone run.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CreateObject.h"
#include "ErrorUtils.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IScript.h"
#include "IZendrelData.h"
#include "IZendrelEventIDCodeTranslator.h"
#include "IZendrelMonitor.h"
#include "IZendrelRepository.h"
#include "IZendrelScriptHandler.h"
#include "InterfacePtr.h"
#include "KeyValuePair.h"
#include "LayoutIDs.h"
#include "ZZHost.h"
#include "ZendrelID.h"
#include "ZendrelPlugIn.h"
#include "ZendrelScriptHandler.h"
#include "doccommands/DocCommands.h"
#include "layout/LayoutCommands.h"
#include "scripting/JavaScriptManager.h"
#include "scripting/ScriptBridge.h"

namespace {

WideString W(const char* utf8) { return WideString(utf8); }
std::string U(const WideString& text) { return text.GetUTF8String(); }

// Each test gets its own host, a new document and one rectangle. fHandler and fRecord are two
// interfaces of that same rectangle, so a filter or script written through the record is what the
// handler works with. Script output collects in fOutput.
class ScriptHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZZHostOptions options;
    options.linkedPlugIns = {ZendrelGetPlugInDefinition()};
    std::string error;
    ASSERT_TRUE(ZZHost::Start(options, &error)) << error;
    ASSERT_EQ(DocCommands::New(&fDoc, &error), kSuccess) << error;
    fDB = fDoc->GetDocumentDataBase();
    ASSERT_EQ(LayoutCommands::CreateItem(fDB, kRectangleBoss, {10, 10, 110, 110}, &fItem), kSuccess);
    fHandler = InterfacePtr<IZendrelScriptHandler>(fDB, fItem);
    fRecord = InterfacePtr<IZendrelData>(fDB, fItem);
    ASSERT_TRUE(fHandler);
    ASSERT_TRUE(fRecord);
    JavaScriptManager::Get()->GetBridge().SetOutputSink([this](const std::string& text) {
      fOutput += text;
      // Called while the script is still inside its write, after the text has been added to
      // fOutput. A callback therefore sees the handler in the middle of a run and may start
      // another one.
      if (fOnOutput) fOnOutput(text);
    });
  }
  void TearDown() override {
    // The sink holds this fixture's pointer, so it goes first. TearDown also runs when SetUp
    // stopped at a failed assertion, possibly before the host was up, hence the test for a null
    // manager.
    if (JavaScriptManager* manager = JavaScriptManager::Get()) manager->GetBridge().SetOutputSink(nullptr);
    // The error code is global and a pending error suppresses script runs, so a leftover one would
    // spoil the next test.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    fOnOutput = nullptr;
    // Both interfaces belong to an item of the open document and are released while the host is
    // still running.
    fHandler.reset();
    fRecord.reset();
    ZZHost::Shutdown();
  }

  // Runs need the document's monitor (the run is registered on it).
  bool HasMonitor() {
    InterfacePtr<IZendrelMonitor> monitor(fHandler->QueryZendrelMonitor());
    return bool(monitor);
  }
  bool HasTranslator() { return fHandler->GetTranslator() != nil; }

  // Writes the record only. Tests that depend on the enable flags call ParseEventFilter themselves
  // afterwards; the tests that send an event by its code text do not.
  void SetScript(const char* filter, const char* javaScript, int16 showErrors = 0) {
    fRecord->SetEventFilter(W(filter));
    fRecord->SetJavaScript(W(javaScript));
    fRecord->SetDisplayErrorDialogs(showErrors);
  }
  std::string Label() {
    InterfacePtr<IScript> script(fDB, fItem, PMIID(IID_ISCRIPT));
    return script ? script->GetTag().GetUTF8String() : "<no script>";
  }

  IDocument* fDoc = nil;
  IDataBase* fDB = nil;
  UID fItem;
  InterfacePtr<IZendrelScriptHandler> fHandler;
  InterfacePtr<IZendrelData> fRecord;
  std::string fOutput;
  // Callbacks capture locals of a test by reference, so they are valid only until the test body
  // ends.
  std::function<void(const std::string&)> fOnOutput;
};

TEST(ScriptHandlerWrapper, PlainSpecifierGivesTheExactWrapper) {
  const PMString wrapped =
      ZendrelScriptHandler::BuildWrapper(W("document[@id=1].rectangle[@id=5]"), W("theItem.label = 'x';"));
  EXPECT_EQ(wrapped.GetUTF8String(),
            "{\nvar theItem = resolve(\"document[@id=1].rectangle[@id=5]\");\ntheItem.label = 'x';\n}\n");
  // Script text must stay as written, so the string is marked as not subject to translation.
  EXPECT_FALSE(wrapped.GetTranslatable());
}

TEST(ScriptHandlerWrapper, SpecifierIsEscapedAsAStringLiteral) {
  struct Case {
    std::u16string in;
    std::string out;
  };
  // The mixed case guards the order of escaping: a backslash followed by a quote becomes four
  // characters, an escaped backslash and an escaped quote. Escaping quotes first and backslashes
  // second would double the backslash just added and leave the quote bare. U+2028 and U+2029 count
  // as line ends in older JavaScript and would break the literal.
  const Case cases[] = {
      {u"plain", "plain"},
      {u"a\"b\"c", "a\\\"b\\\"c"},
      {u"\"\"", "\\\"\\\""},
      {u"back\\slash", "back\\\\slash"},
      {u"\\\"", "\\\\\\\""},
      {u"cr\rlf\n", "cr\\rlf\\n"},
      {u"ls\u2028ps\u2029", "ls\\u2028ps\\u2029"},
      {u"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(U(ZendrelScriptHandler::EscapeSpecifier(WideString(c.in))), c.out) << U(WideString(c.in));
}

TEST_F(ScriptHandlerTest, FiltersGiveEnableFlags) {
  ASSERT_TRUE(HasTranslator()) << "there is no event translator";
  struct Case {
    const char* filter;
    std::vector<int32> enabled;  // every other ID of the vocabulary is disabled
  };
  std::vector<int32> all;
  for (int32 id = 0; id < kEventCount; ++id) all.push_back(id);
  // A suffix does not narrow the flag: "modified-text" and "modified" both switch on just
  // kEventModified. The suffix counts only when the code text is matched, as
  // FilterMatchesTheWholeCodeWithSuffix shows.
  const Case cases[] = {
      {"*", all}, {"", {}}, {"modified-text", {kEventModified}}, {"modified", {kEventModified}}, {"run", {kEventRun}},
  };
  for (const Case& c : cases) {
    fRecord->SetEventFilter(W(c.filter));
    fHandler->ParseEventFilter();
    for (int32 id = 0; id < kEventCount; ++id) {
      const bool expected = std::find(c.enabled.begin(), c.enabled.end(), id) != c.enabled.end();
      EXPECT_EQ(bool(fHandler->GetEventEnabled(id)), expected) << c.filter << " id " << id;
      EXPECT_EQ(bool(fHandler->EventIsAllowed(id)), expected) << c.filter << " id " << id;
    }
    // The first ID past the vocabulary stays off for each filter, "*" included.
    EXPECT_FALSE(fHandler->GetEventEnabled(kEventCount));
  }
}

// Filters repeat across items and are parsed again and again, more of them
// than the handler keeps parsed: each parse gives the flags of its own
// filter, whatever was parsed before.
TEST_F(ScriptHandlerTest, RepeatedFiltersKeepTheirOwnFlags) {
  IZendrelEventIDCodeTranslator* translator = fHandler->GetTranslator();
  ASSERT_TRUE(translator);
  struct Case {
    WideString filter;
    std::vector<int32> enabled;
  };
  std::vector<Case> cases;
  // Makes 24 filters, two for each ID: for ID 0, its code alone gives {0}, and its code, a comma
  // and the code of ID 12 give {0, 12}. The single filter is the beginning of the pair, so a
  // result remembered under a partial match would show up as a wrong flag. The pairs reach ID 23,
  // so both halves are checked only while the vocabulary has at least 24 events.
  for (int32 id = 0; id < 12; ++id) {
    WideString pair = translator->TranslateEventIDToCode(id);
    pair.Append(",");
    pair.Append(translator->TranslateEventIDToCode(id + 12));
    cases.push_back({translator->TranslateEventIDToCode(id), {id}});
    cases.push_back({pair, {id, id + 12}});
  }
  // From the second round on, each filter has been parsed before, with the others in between.
  for (int round = 0; round < 3; ++round) {
    for (const Case& c : cases) {
      fRecord->SetEventFilter(c.filter);
      fHandler->ParseEventFilter();
      for (int32 id = 0; id < kEventCount; ++id) {
        const bool expected = std::find(c.enabled.begin(), c.enabled.end(), id) != c.enabled.end();
        EXPECT_EQ(bool(fHandler->GetEventEnabled(id)), expected) << U(c.filter) << " id " << id << " round " << round;
      }
    }
  }
}

TEST_F(ScriptHandlerTest, SetEventEnabledBounds) {
  // A negative ID is ignored, while an ID past the vocabulary is accepted and makes room for
  // itself.
  fHandler->SetEventEnabled(-1, kTrue);
  EXPECT_FALSE(fHandler->GetEventEnabled(-1));
  fHandler->SetEventEnabled(kEventCount + 10, kTrue);
  EXPECT_TRUE(fHandler->GetEventEnabled(kEventCount + 10));
  // The IDs skipped over when the flags grow must start as disabled.
  EXPECT_FALSE(fHandler->GetEventEnabled(kEventCount + 9));
  fHandler->SetEventEnabled(kEventCount + 10, kFalse);
  EXPECT_FALSE(fHandler->GetEventEnabled(kEventCount + 10));
  fHandler->DisableAllEvents();
  fHandler->SetEventEnabled(kEventCount + 10, kFalse);  // a disable never grows the flags
  EXPECT_FALSE(fHandler->GetEventEnabled(kEventCount + 10));
  fHandler->EnableAllEvents();
  EXPECT_TRUE(fHandler->GetEventEnabled(kEventCount - 1));
  // Enabling all events covers the vocabulary only, even though a higher ID has been set and
  // cleared before.
  EXPECT_FALSE(fHandler->GetEventEnabled(kEventCount));
}

TEST_F(ScriptHandlerTest, EventRunsTheScriptWithTheItemBound) {
  ASSERT_TRUE(HasMonitor()) << "the document carries no monitor";
  SetScript("*", "theItem.label = 'ran'; $.writeln(theItem.label);");
  fHandler->HandleEvent(W("run"), UIDList(fDB, fItem), ScriptData());
  EXPECT_EQ(Label(), "ran");
  EXPECT_EQ(fOutput, "ran\n");
  // The run is over when HandleEvent returns, and the current event is back to its empty state.
  EXPECT_EQ(U(fHandler->GetEventCode()), "");
  EXPECT_EQ(fHandler->GetEventSourceUIDList().Length(), 0);
}

TEST_F(ScriptHandlerTest, RunIsRegisteredOnTheMonitorWhileItLasts) {
  InterfacePtr<IZendrelMonitor> monitor(fHandler->QueryZendrelMonitor());
  ASSERT_TRUE(monitor) << "the document carries no monitor";
  SetScript("*", "$.writeln('x');");
  std::vector<std::string> during;
  // The monitor lists a run only while it lasts, so the records are turned into text here. For an
  // item with UID 7 the entry reads "7:run:1": target, code and number of sources. The single
  // expected entry also relies on one writeln reaching the sink once.
  fOnOutput = [&](const std::string&) {
    for (const ScriptEventHandlerRecord& r : monitor->GetActiveScriptEventHandlers())
      during.push_back(std::to_string(r.targetUID.Get()) + ":" + r.eventCode.GetUTF8String() + ":" +
                       std::to_string(r.sourceUIDList.Length()));
  };
  fHandler->HandleEvent(W("run"), UIDList(fDB, fItem), ScriptData());
  EXPECT_EQ(during, (std::vector<std::string>{std::to_string(fItem.Get()) + ":run:1"}));
  EXPECT_TRUE(monitor->GetActiveScriptEventHandlers().empty());
}

TEST_F(ScriptHandlerTest, FilterMatchesTheWholeCodeWithSuffix) {
  ASSERT_TRUE(HasMonitor()) << "the document carries no monitor";
  SetScript("modified-text", "$.writeln('hit');");
  fHandler->HandleEvent(W("modified"), UIDList(fDB, fItem), ScriptData());
  EXPECT_EQ(fOutput, "");
  fHandler->HandleEvent(W("modified-text"), UIDList(fDB, fItem), ScriptData());
  EXPECT_EQ(fOutput, "hit\n");
}

TEST_F(ScriptHandlerTest, NestedRunsSeeTheirOwnEventAndRestoreTheOuter) {
  ASSERT_TRUE(HasMonitor()) << "the document carries no monitor";
  SetScript("*", "$.writeln('x');");
  const UIDList outerSources(fDB, fItem);
  const ScriptData outerData("outer");
  std::vector<std::string> seen;
  int depth = 0;
  fOnOutput = [&](const std::string&) {
    seen.push_back(U(fHandler->GetEventCode()) + "/" + std::to_string(fHandler->GetEventSourceUIDList().Length()));
    // The inner event runs the same script, which writes and comes back here. The depth count lets
    // only the first call start a nested run; without it the recursion would not end.
    if (depth++ == 0) {
      // An empty source list tells the inner event from the outer one, which has one source. The
      // order seen is "outer/1", then "inner/0" from the nested call, then "outer/1" and the data
      // "outer" once the inner run has returned.
      fHandler->HandleEvent(W("inner"), UIDList(fDB), ScriptData("inner"));
      seen.push_back(U(fHandler->GetEventCode()) + "/" + std::to_string(fHandler->GetEventSourceUIDList().Length()));
      PMString data;
      fHandler->GetEventData().GetPMString(data);
      seen.push_back(data.GetUTF8String());
    }
  };
  fHandler->HandleEvent(W("outer"), outerSources, outerData);
  EXPECT_EQ(seen, (std::vector<std::string>{"outer/1", "inner/0", "outer/1", "outer"}));
  EXPECT_EQ(U(fHandler->GetEventCode()), "");
  EXPECT_EQ(fHandler->GetEventData().GetType(), ScriptData().GetType());
}

TEST_F(ScriptHandlerTest, QueuedFormAppendsSuffixAndCarriesOneNumberField) {
  ASSERT_TRUE(HasMonitor() && HasTranslator()) << "the document carries no monitor or there is no translator";
  SetScript("*", "$.writeln('x');");
  fHandler->ParseEventFilter();
  std::string code;
  ScriptRecordData fields;
  // Both start as the opposite of what the idle run must give, so values that were never set
  // cannot pass.
  bool idleAllowed = true, runAllowed = false;
  fOnOutput = [&](const std::string&) {
    code = U(fHandler->GetEventCode());
    fHandler->GetEventData().GetRecord(fields);
    idleAllowed = fHandler->EventIsAllowed(kEventIdle);
    runAllowed = fHandler->EventIsAllowed(kEventRun);
  };
  fHandler->HandleEvent(kEventModified, UIDList(fDB, fItem), W("-text"));
  EXPECT_EQ(code, "modified-text");
  ASSERT_EQ(fields.size(), 1);
  EXPECT_EQ(fields[0].Key(), ZZ_FOURCC("ZDNu"));
  int16 number = -1;
  // Only the field's type is checked, that it reads as an int16; its value is left open.
  EXPECT_EQ(fields[0].Value().GetInt16(number), kSuccess);

  fHandler->HandleEvent(kEventIdle, UIDList(fDB, fItem), WideString());
  // The filter enables idle, yet EventIsAllowed refuses it while an idle event is being handled.
  // Other IDs, such as run, stay allowed.
  EXPECT_FALSE(idleAllowed);  // its own ID is in progress
  EXPECT_TRUE(runAllowed);
  EXPECT_TRUE(fHandler->EventIsAllowed(kEventIdle));  // and free again afterwards

  // A disabled ID never reaches the script.
  fRecord->SetEventFilter(W("run"));
  // The numbered form goes by the enable flags, so the new filter is parsed before the next events
  // are sent.
  fHandler->ParseEventFilter();
  fOnOutput = nullptr;
  fOutput.clear();
  fHandler->HandleEvent(kEventModified, UIDList(fDB, fItem), W("-text"));
  EXPECT_EQ(fOutput, "");
  fHandler->HandleEvent(kEventRun, UIDList(fDB, fItem), WideString());
  EXPECT_EQ(fOutput, "x\n");
}

// The error is shown as the host's error alert, with the line counted in the
// item's own script.
TEST_F(ScriptHandlerTest, ShowErrorsFlagDecidesWhetherTheErrorIsPrinted) {
  ASSERT_TRUE(HasMonitor()) << "the document carries no monitor";
  for (int16 show : {int16(1), int16(0)}) {
    SetScript("*", "throw new Error('handler-boom');", show);
    // The alert's text arrives on standard output here, so capturing has to start before the event
    // runs.
    testing::internal::CaptureStdout();
    fHandler->HandleEvent(W("run"), UIDList(fDB, fItem), ScriptData());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("handler-boom") != std::string::npos, show == 1) << "show=" << show << ": " << out;
    if (show) {
      // The throw is on the script's only line, so the alert must say 1, without counting the
      // lines the wrapper adds.
      EXPECT_NE(out.find(":1: Error: handler-boom"), std::string::npos) << out;
    }
    EXPECT_EQ(U(fHandler->GetEventCode()), "");
  }
}

TEST_F(ScriptHandlerTest, PendingGlobalErrorSuppressesRuns) {
  SetScript("*", "$.writeln('ran');");
  // The script is not empty and the filter admits everything, so the pending error is what must
  // hold back both the event and the stand-alone run.
  ErrorUtils::PMSetGlobalErrorCode(kFailure);
  fHandler->HandleEvent(W("run"), UIDList(fDB, fItem), ScriptData());
  EXPECT_FALSE(fHandler->RunStandaloneScript());
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  EXPECT_EQ(fOutput, "");
  EXPECT_EQ(U(fHandler->GetEventCode()), "");
}

TEST_F(ScriptHandlerTest, EmptyScriptRunsNothing) {
  SetScript("*", "");
  fHandler->HandleEvent(W("run"), UIDList(fDB, fItem), ScriptData());
  EXPECT_EQ(U(fHandler->GetEventCode()), "");
  // With nothing to run the answer is false, not an empty success.
  EXPECT_FALSE(fHandler->RunStandaloneScript());
  EXPECT_EQ(fOutput, "");
}

TEST_F(ScriptHandlerTest, ItemReachesItsDocumentsObjects) {
  InterfacePtr<IZendrelRepository> repository(fHandler->QueryZendrelRepository());
  InterfacePtr<IZendrelMonitor> monitor(fHandler->QueryZendrelMonitor());
  // Whatever is found lives on the document (root) object.
  if (repository) {
    InterfacePtr<IZendrelRepository> onRoot(fDB, fDB->GetRootUID());
    // Comparing pointers shows that the handler reaches the very object on the root and not a
    // second instance.
    EXPECT_EQ(repository.get(), onRoot.get());
  }
  if (monitor) {
    InterfacePtr<IZendrelMonitor> onRoot(fDB, fDB->GetRootUID());
    EXPECT_EQ(monitor.get(), onRoot.get());
  }
  IZendrelEventIDCodeTranslator* held = fHandler->GetTranslator();
  IZendrelEventIDCodeTranslator* queried = fHandler->QueryTranslator();
  EXPECT_EQ(held, queried);
  // QueryTranslator hands out a counted reference that a raw pointer must give back.
  // GetTranslator's pointer is only borrowed and is not released.
  if (queried) queried->Release();
}

TEST_F(ScriptHandlerTest, StandaloneScriptRunsUnwrappedWithoutDocument) {
  InterfacePtr<IZendrelScriptHandler> handler(CreateObject2<IZendrelScriptHandler>(kZendrelStandaloneScriptBoss));
  ASSERT_TRUE(handler);
  InterfacePtr<IZendrelData> record(handler, PMIID(IID_IZENDRELDATA));
  ASSERT_TRUE(record);
  InterfacePtr<IZendrelMonitor> monitor(handler->QueryZendrelMonitor());
  EXPECT_FALSE(monitor);
  InterfacePtr<IZendrelRepository> repository(handler->QueryZendrelRepository());
  EXPECT_FALSE(repository);
  // The new record has no script yet, so this run answers false; the same call succeeds once a
  // script is set.
  EXPECT_FALSE(handler->RunStandaloneScript());
  // typeof gives "undefined" for a name that was never declared instead of throwing, so the output
  // proves that no wrapper bound theItem.
  record->SetJavaScript(W("$.writeln(typeof theItem);"));
  EXPECT_TRUE(handler->RunStandaloneScript());
  EXPECT_EQ(fOutput, "undefined\n");
}

}  // namespace
