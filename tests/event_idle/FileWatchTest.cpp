// The idle task's file watch: every 5th counted run the files named by the
// "$FILEPATH$" records of the file checkers (and of the subjects of items
// that accept "subjectFileChanged") are looked at; a modification date other
// than the stored "$LASTMODIFIED$" is stored and reported once.
#include <filesystem>

#include "FileUtils.h"
#include "IdleTestHost.h"
#include "database/DataBase.h"

namespace idletest {
namespace {

constexpr int64 kDate = 1200000000;  // 2008-01-10, a file-system date in seconds

class FileWatchTest : public IdleFixture {
 protected:
  void SetUp() override {
    IdleFixture::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(EngineAvailable()) << "the event translator or the document repository is missing";
    Activate();
  }

  // Runs until the next file check and the pass after it are done.
  void RunCheckAndPass() {
    const int32 toCheck = ZendrelIdleTask::kRunsPerFileCheck - Task()->GetFileCheckRunCounter();
    RunTimes(toCheck + 1);
  }

  void SaveDocumentIn(const std::string& relativePath) {
    const std::filesystem::path path = fFolder / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::string error;
    ASSERT_TRUE(DocumentManager::Get()->SaveDocumentAs(fDoc, IDFile(path.string()), &error)) << error;
  }

  UID NewObserver(const char* filter, const char* expression) {
    const UID uid = fDB->NewUID(kItemBoss);
    Record(uid)->SetEventFilter(W(filter));
    Record(uid)->SetSubjectScriptTagExpression(W(expression));
    fMonitor->ItemAdded(uid);
    return uid;
  }
};

TEST_F(FileWatchTest, FirstSightStoresTheDateAndReportsOnceUntilTheDateChanges) {
  const UID item = NewItem("fileChanged");
  Watch(item, ScriptData(IDFile(MakeFile("watched.txt", kDate))));

  RunTimes(4);
  EXPECT_EQ(StoredSeconds(item), -1);
  EXPECT_TRUE(fMonitor->NoScheduledEvents());
  RunTimes(1);  // the check
  EXPECT_EQ(StoredSeconds(item), kDate);
  EXPECT_TRUE(fMonitor->IsEventScheduled(item, item, kEventFileChanged, WideString()));
  EXPECT_TRUE(gRuns.empty());
  RunTimes(1);  // the pass
  EXPECT_EQ(Count(item, kEventFileChanged), 1);
  ASSERT_EQ(gRuns.size(), 1u);
  EXPECT_EQ(gRuns[0].sources, std::vector<UID>{item});

  RunTimes(30);
  EXPECT_EQ(Count(item, kEventFileChanged), 1);

  // Any other date is a change, an earlier one too.
  for (int64 date : {kDate + 1, kDate - 86400}) {
    SCOPED_TRACE(date);
    SetDate((fFolder / "watched.txt").string(), date);
    RunCheckAndPass();
    EXPECT_EQ(StoredSeconds(item), date);
    RunTimes(20);
  }
  EXPECT_EQ(Count(item, kEventFileChanged), 3);
}

// What "$FILEPATH$" may hold, with the document saved at <folder>/docs/doc.zzdoc.
TEST_F(FileWatchTest, PathValuesAndWhatTheyName) {
  SaveDocumentIn("docs/doc.zzdoc");
  if (HasFatalFailure()) return;
  struct Case {
    const char* what;
    ScriptData path;
    bool reported;
  };
  const std::string absolute = MakeFile("absolute.txt", kDate);
  MakeFile("docs/beside.txt", kDate);
  MakeFile("docs/sub/inside.txt", kDate);
  MakeFile("above.txt", kDate);
  MakeFile("docs/with space é.txt", kDate);
  const std::vector<Case> cases = {
      {"file value", ScriptData(IDFile(absolute)), true},
      {"absolute path string", ScriptData(absolute.c_str()), true},
      {"absolute path with dot components", ScriptData((fFolder.string() + "/./docs/../absolute.txt").c_str()), true},
      {"relative name", ScriptData(":beside.txt"), true},
      {"relative path", ScriptData(":sub/inside.txt"), true},
      {"relative path with a leading separator", ScriptData(":/sub/inside.txt"), true},
      {"relative path upwards", ScriptData(":../above.txt"), true},
      {"relative name with a space and an accent", ScriptData(":with space é.txt"), true},
      {"missing file", ScriptData((fFolder.string() + "/missing.txt").c_str()), false},
      {"missing relative file", ScriptData(":missing.txt"), false},
      {"missing file value", ScriptData(IDFile(fFolder.string() + "/missing.txt")), false},
      {"empty string", ScriptData(""), false},
      {"int32", ScriptData(int32(7)), false},
      {"boolean", ScriptData(true), false},
      {"date", ScriptData::MakeDate(uint64(kDate) * GlobalTime::kTicksPerSecond), false},
      {"list holding a path", ScriptData(ScriptListData{ScriptData(absolute.c_str())}), false},
      {"empty value", ScriptData(), false},
  };
  std::vector<UID> items;
  for (const Case& c : cases) {
    items.push_back(NewItem("fileChanged"));
    Watch(items.back(), c.path);
  }
  RunCheckAndPass();
  RunTimes(10);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(Count(items[i], kEventFileChanged), cases[i].reported ? 1 : 0);
    EXPECT_EQ(StoredSeconds(items[i]), cases[i].reported ? kDate : -1);
  }
}

TEST_F(FileWatchTest, RelativePathWaitsUntilTheDocumentHasAFile) {
  const UID item = NewItem("fileChanged");
  Watch(item, ScriptData(":watched.txt"));
  MakeFile("watched.txt", kDate);
  RunTimes(12);
  EXPECT_EQ(StoredSeconds(item), -1);
  EXPECT_TRUE(gRuns.empty());

  SaveDocumentIn("doc.zzdoc");
  if (HasFatalFailure()) return;
  RunCheckAndPass();
  EXPECT_EQ(StoredSeconds(item), kDate);
  EXPECT_EQ(Count(item, kEventFileChanged), 1);
}

// A document without a file of its own is taken from its alternative file.
TEST_F(FileWatchTest, RelativePathFallsBackToTheAlternativeFile) {
  DataBase* db = dynamic_cast<DataBase*>(fDB);
  ASSERT_TRUE(db) << "the document database is not the host's own";
  const UID item = NewItem("fileChanged");
  Watch(item, ScriptData(":watched.txt"));
  MakeFile("alt/watched.txt", kDate);
  db->SetAlternateFile(IDFile((fFolder / "alt" / "template.zzdoc").string()));
  RunCheckAndPass();
  EXPECT_EQ(StoredSeconds(item), kDate);
  EXPECT_EQ(Count(item, kEventFileChanged), 1);
}

TEST_F(FileWatchTest, DeletedFileKeepsTheDateAndOnlyAnotherDateIsReportedLater) {
  const UID item = NewItem("fileChanged");
  const std::string path = MakeFile("watched.txt", kDate);
  Watch(item, ScriptData(path.c_str()));
  RunCheckAndPass();
  ASSERT_EQ(Count(item, kEventFileChanged), 1);

  std::filesystem::remove(path);
  RunTimes(20);
  EXPECT_EQ(StoredSeconds(item), kDate);
  EXPECT_EQ(Count(item, kEventFileChanged), 1);

  MakeFile("watched.txt", kDate);  // back with the same date: no change
  RunTimes(20);
  EXPECT_EQ(Count(item, kEventFileChanged), 1);

  SetDate(path, kDate + 60);
  RunCheckAndPass();
  EXPECT_EQ(StoredSeconds(item), kDate + 60);
  EXPECT_EQ(Count(item, kEventFileChanged), 2);
}

// The stored date is the watch's own bookkeeping: an item of a component is
// told once, not at every check, though no script of its component runs.
TEST_F(FileWatchTest, ComponentItemIsToldOnceNotAtEveryCheck) {
  const UID item = NewItem("fileChanged");
  Record(item)->SetComponentID(W("com.example.watcher"));
  ASSERT_FALSE(fMonitor->AccessAllowed(item));
  Watch(item, ScriptData(IDFile(MakeFile("watched.txt", kDate))));
  RunTimes(40);
  EXPECT_EQ(StoredSeconds(item), kDate);
  EXPECT_EQ(Count(item, kEventFileChanged), 1);
}

// A "$LASTMODIFIED$" of another type than a date counts as no date at all.
TEST_F(FileWatchTest, StoredValueOfAnotherTypeIsReplaced) {
  const UID item = NewItem("fileChanged");
  Watch(item, ScriptData(IDFile(MakeFile("watched.txt", kDate))));
  Record(item)->SetDataStoreRecord(ScriptData(int32(kDate)), W("$LASTMODIFIED$"));
  RunCheckAndPass();
  EXPECT_EQ(StoredSeconds(item), kDate);
  EXPECT_EQ(Count(item, kEventFileChanged), 1);
}

TEST_F(FileWatchTest, OnlyItemsThatAcceptAFileEventAreWatched) {
  const UID idleOnly = NewItem("idle");
  const UID watcher = NewItem("fileChanged");
  const std::string path = MakeFile("watched.txt", kDate);
  Watch(idleOnly, ScriptData(path.c_str()));
  Watch(watcher, ScriptData(path.c_str()));
  EXPECT_EQ(fMonitor->GetFileCheckers().size(), 1);
  RunCheckAndPass();
  EXPECT_EQ(StoredSeconds(idleOnly), -1);
  EXPECT_EQ(StoredSeconds(watcher), kDate);
  EXPECT_EQ(Count(watcher, kEventFileChanged), 1);
  EXPECT_EQ(Count(idleOnly, kEventFileChanged), 0);
}

// The subject's date is stored in the subject's record and the event is
// scheduled on the subject, which passes it on to its observers only.
TEST_F(FileWatchTest, ObserverOfAWatchingSubjectGetsSubjectFileChanged) {
  const UID subject = NewItem("", "source");
  const UID observer = NewObserver("subjectFileChanged", "source");
  const UID bystander = NewObserver("subjectFileChanged", "elsewhere");
  UIDList subjects(fDB);
  ASSERT_TRUE(fRepository->GetSubjects(observer, subjects));
  Watch(subject, ScriptData(IDFile(MakeFile("watched.txt", kDate))));
  RunCheckAndPass();
  RunTimes(10);
  EXPECT_EQ(StoredSeconds(subject), kDate);
  EXPECT_EQ(StoredSeconds(observer), -1);
  ASSERT_EQ(gRuns.size(), 1u);
  EXPECT_EQ(gRuns[0].target, observer);
  EXPECT_EQ(gRuns[0].eventID, kEventSubjectFileChanged);
  EXPECT_EQ(gRuns[0].sources, std::vector<UID>{subject});
  EXPECT_EQ(Count(bystander, kEventSubjectFileChanged), 0);
}

// A subject that watches for itself is checked twice in one round (as a
// checker and as a subject); the second look finds the date stored.
TEST_F(FileWatchTest, SubjectCheckedTwiceInOneRoundIsReportedOnce) {
  const UID subject = NewItem("fileChanged", "source");
  const UID observer = NewObserver("subjectFileChanged", "source");
  Watch(subject, ScriptData(IDFile(MakeFile("watched.txt", kDate))));
  RunCheckAndPass();
  RunTimes(10);
  EXPECT_EQ(Count(subject, kEventFileChanged), 1);
  EXPECT_EQ(Count(observer, kEventSubjectFileChanged), 1);
}

TEST_F(FileWatchTest, DeletedCheckersAndSubjectsAreSkipped) {
  const UID gone = NewItem("fileChanged", "source");
  const UID observer = NewObserver("subjectFileChanged", "source");
  const UID kept = NewItem("fileChanged");
  const std::string path = MakeFile("watched.txt", kDate);
  Watch(gone, ScriptData(path.c_str()));
  Watch(kept, ScriptData(path.c_str()));
  // Deleted behind the monitor's back: its lists still name the item.
  ASSERT_EQ(fDB->DeleteUID(gone), kSuccess);
  ASSERT_TRUE(fMonitor->GetFileCheckers().Contains(gone));
  RunCheckAndPass();
  EXPECT_EQ(Count(kept, kEventFileChanged), 1);
  EXPECT_EQ(Count(observer, kEventSubjectFileChanged), 0);
  EXPECT_EQ(Count(gone, kEventFileChanged), 0);
}

// Calling the check directly: a nil record and a relative path without a
// document file are quiet no-ops.
TEST_F(FileWatchTest, DirectCheckWithoutRecordOrDocumentFileDoesNothing) {
  Task()->CheckFileChanged(InterfacePtr<IZendrelData>(), nil);
  const UID item = NewItem("fileChanged");
  MakeFile("watched.txt", kDate);
  Watch(item, ScriptData(":watched.txt"));
  Task()->CheckFileChanged(Record(item), nil);
  EXPECT_EQ(StoredSeconds(item), -1);
  const IDFile documentFile((fFolder / "doc.zzdoc").string());
  Task()->CheckFileChanged(Record(item), &documentFile);
  EXPECT_EQ(StoredSeconds(item), kDate);
  EXPECT_TRUE(fMonitor->IsEventScheduled(item, item, kEventFileChanged, WideString()));
}

}  // namespace
}  // namespace idletest
