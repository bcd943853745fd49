// The host's print job: the print-setup stages of every provider in order,
// EndPrint after every start (also a stopped one), the global error code
// the providers see at the end and the caller's code kept, and the output
// listing, written into plain files only.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CPrintSetupProvider.h"
#include "CServiceProvider.h"
#include "ErrorUtils.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IOutputPages.h"
#include "IPrintData.h"
#include "LayoutIDs.h"
#include "PlugInDefinition.h"
#include "ZZHost.h"
#include "doccommands/DocCommands.h"
#include "layout/LayoutCommands.h"
#include "printing/PrintJob.h"

namespace {

// The boss and the two implementations it is built from; SetUp ties these numbers together in the
// plug-in's factories, bosses and services, so a change here has to stay consistent there.
constexpr ClassID kRecorderBoss = 0x7E0100;
constexpr ImplementationID kRecorderImpl = 0x7E0100;
constexpr ImplementationID kRecorderServiceImpl = 0x7E0101;

// The host creates the recorder through a factory, so the tests hold no pointer to it. It reports
// through these globals instead, and SetUp resets them before each test.
std::vector<std::string> gStages;
std::string gStopAt;  // the stage whose continue flag the recorder clears
ErrorCode gErrorAtEnd = kSuccess;
// Stays -1 until StartPrintBook runs, and is -1 too when that call gets no document list, so
// neither can pass for an empty book with 0 documents.
int32 gBookDocuments = -1;

// Logs each print-setup call in order and can stop the job at one chosen stage. It also checks
// what the host passes in: the kind of job, and how far the page list has been filled.
class Recorder : public CPrintSetupProvider {
 public:
  explicit Recorder(IPMUnknown* boss) : CPrintSetupProvider(boss) {}
  // Interface lookup and reference counting are forwarded to the owning boss, so the recorder has
  // no count of its own and lives as long as the boss does.
  IPMUnknown* QueryInterface(PMIID iid) const override { return GetOwner()->QueryInterface(iid); }
  void AddRef() const override { GetOwner()->AddRef(); }
  void Release() const override { GetOwner()->Release(); }

  void StartPrintPub(bool16& go, IDocument* doc, IPrintData* data) override {
    Stage("StartPrintPub", go);
    EXPECT_TRUE(doc);
    EXPECT_FALSE(data->IsBookJob());
  }
  void StartPrintBook(bool16& go, IBook*, K2Vector<UIDRef>* documents, IPrintData* data) override {
    Stage("StartPrintBook", go);
    gBookDocuments = documents ? documents->size() : -1;
    EXPECT_TRUE(data->IsBookJob());
  }
  void BeforePrintUI(bool16& go, IPrintData*) override { Stage("BeforePrintUI", go); }
#if ZZ_HOST_CS3
  // This hook and AfterPrintGatherCmd are compiled under the same condition as their names in
  // AllStages; the recorder and the expected list must change together.
  void AfterPrintUI(bool16& go, IPrintData*) override { Stage("AfterPrintUI", go); }
#endif
  void BeforePrintGatherCmd(bool16& go, IPrintData*, IOutputPages* pages) override {
    Stage("BeforePrintGatherCmd", go);
    // Pages are gathered between the two gather hooks: the list is empty here and has at least one
    // page in AfterPrintGatherCmd.
    EXPECT_EQ(pages->GetPageCount(), 0);
  }
#if ZZ_HOST_CS3
  void AfterPrintGatherCmd(bool16& go, IPrintData*, IOutputPages* pages) override {
    Stage("AfterPrintGatherCmd", go);
    EXPECT_GT(pages->GetPageCount(), 0);
  }
#endif
  // EndPrint has no continue flag, so it cannot stop anything. The error code is copied here
  // because the job puts the caller's code back before it returns, and a test could not read this
  // value afterwards.
  void EndPrint() override {
    gStages.push_back("EndPrint");
    gErrorAtEnd = ErrorUtils::PMGetGlobalErrorCode();
  }

 private:
  // The stage is logged before the flag is cleared, so a stopped stage still appears in gStages.
  // The flag must arrive set: a job that carried on after a stop would fail this check at the next
  // stage.
  static void Stage(const char* name, bool16& go) {
    EXPECT_TRUE(go) << name << " must be called with the flag set";
    gStages.push_back(name);
    if (gStopAt == name) go = kFalse;
  }
};

// Supplies the service ID under which the host finds the recorder; it must equal the ID registered
// for the boss in SetUp.
class RecorderService : public CServiceProvider {
 public:
  explicit RecorderService(IPMUnknown* boss) : CServiceProvider(boss) {}
  ServiceID GetServiceID() override { return 0xA01; }
};

// A file that cannot be opened reads as empty text, so a missing listing shows up as a failed
// comparison.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each test gets a freshly started host with the recorder plug-in linked in, one document holding
// one rectangle, and a temporary directory of its own.
class PrintJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gStages.clear();
    gStopAt.clear();
    gErrorAtEnd = kSuccess;
    gBookDocuments = -1;
    fDef.pluginID = 0x7E0100;
    fDef.name = "PrintRecorder";
    fDef.version = "1";
    fDef.factories = {ZZMakeFactory<Recorder>(kRecorderImpl, "Recorder"),
                      ZZMakeFactory<RecorderService>(kRecorderServiceImpl, "RecorderService")};
    // One boss carries both interfaces: the print-setup provider that does the recording and the
    // service provider that makes it discoverable.
    fDef.bosses = {BossDefinition{
        kRecorderBoss,
        "kRecorderBoss",
        kInvalidClass,
        {{IID_IPRINTSETUPPROVIDER, kRecorderImpl}, {PMIID(IServiceProvider::kDefaultIID), kRecorderServiceImpl}}}};
    fDef.services = {ServiceRegistration{kRecorderBoss, {0xA01}}};
    ZZHostOptions options;
    // The host is given a pointer to fDef, which is why the definition is a member: it outlives
    // the host, which TearDown shuts down first.
    options.linkedPlugIns = {&fDef};
    std::string error;
    ASSERT_TRUE(ZZHost::Start(options, &error)) << error;
    ASSERT_EQ(DocCommands::New(&fDoc, &error), kSuccess) << error;
    UID uid;
    ASSERT_EQ(LayoutCommands::CreateItem(fDoc->GetDocumentDataBase(), kRectangleBoss, {0, 0, 10, 20}, &uid), kSuccess);
    // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char dir[] = "/tmp/zzprintXXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    fDir = dir;
  }
  void TearDown() override {
    ZZHost::Shutdown();
    // TearDown also runs after a failed assertion in SetUp. The directory name is still empty then
    // if mkdtemp was not reached, and the removal is skipped.
    if (!fDir.empty()) {
      const std::string cmd = "rm -rf '" + fDir + "'";
      EXPECT_EQ(std::system(cmd.c_str()), 0);
    }
  }
  std::string Path(const char* name) const { return fDir + "/" + name; }

  PlugInDefinition fDef{};
  IDocument* fDoc = nil;
  std::string fDir;
};

// Builds the stage list of a job that nobody stops. With ZZ_HOST_CS3 it has six entries, without
// it four; just the first entry differs between a publication and a book.
std::vector<std::string> AllStages(const char* start) {
  std::vector<std::string> s{start, "BeforePrintUI"};
#if ZZ_HOST_CS3
  s.push_back("AfterPrintUI");
#endif
  s.push_back("BeforePrintGatherCmd");
#if ZZ_HOST_CS3
  s.push_back("AfterPrintGatherCmd");
#endif
  s.push_back("EndPrint");
  return s;
}

TEST_F(PrintJobTest, AJobThatGoesAheadRunsEveryStageAndWritesTheListing) {
  const std::string out = Path("out.txt");
  EXPECT_EQ(PrintJob::PrintPublication(fDoc, IDFile(out)), PrintJob::Outcome::kPrinted);
  EXPECT_EQ(gStages, AllStages("StartPrintPub"));
  EXPECT_EQ(gErrorAtEnd, kSuccess);
  EXPECT_EQ(ReadFile(out),
            "publication \"Untitled-1\"\n"
            "document \"Untitled-1\"\n"
            "  page 1\n"
            "    Rectangle 5 bounds [0, 0, 10, 20]\n"
            "1 page\n");
}

TEST_F(PrintJobTest, AStoppedStageEndsTheJobWithoutOutputAndKeepsTheCallersErrorCode) {
  for (const char* stage : {"StartPrintPub", "BeforePrintUI", "BeforePrintGatherCmd"}) {
    SCOPED_TRACE(stage);
    gStages.clear();
    gStopAt = stage;
    const std::string out = Path("stopped.txt");
    // An arbitrary code stands for an error the caller already had. EndPrint must see
    // kPrintStoppedError, yet the caller must find 0x1234 again afterwards.
    ErrorUtils::PMSetGlobalErrorCode(0x1234);
    EXPECT_EQ(PrintJob::PrintPublication(fDoc, IDFile(out)), PrintJob::Outcome::kStopped);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 0x1234);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    // The checks below index from the end of the list, which would be undefined on an empty
    // vector.
    ASSERT_FALSE(gStages.empty());
    EXPECT_EQ(gStages.back(), "EndPrint");
    // The stopped stage sits directly before EndPrint, which proves that no later stage ran.
    // Stopping at StartPrintPub, for example, leaves just StartPrintPub and EndPrint.
    EXPECT_EQ(gStages[gStages.size() - 2], stage);
    EXPECT_EQ(gErrorAtEnd, PrintJob::kPrintStoppedError);
    // A non-zero result from access means the output file was never created.
    EXPECT_NE(access(out.c_str(), F_OK), 0);
  }
}

TEST_F(PrintJobTest, ABookHandsItsDocumentsInOrder) {
  IDocument* second = nil;
  ASSERT_EQ(DocCommands::New(&second), kSuccess);
  const std::string out = Path("book.txt");
  K2Vector<IDocument*> docs;
  docs.push_back(fDoc);
  docs.push_back(second);
  PMString name("Annual");
  // The name is literal text and not a key to be translated.
  name.SetTranslatable(kFalse);
  EXPECT_EQ(PrintJob::PrintBook(docs, name, IDFile(out)), PrintJob::Outcome::kPrinted);
  EXPECT_EQ(gStages, AllStages("StartPrintBook"));
  EXPECT_EQ(gBookDocuments, 2);
  const std::string text = ReadFile(out);
  // Calling rfind with position 0 can match at the very start and nowhere else, so this is a
  // prefix test.
  EXPECT_EQ(text.rfind("book \"Annual\"\ndocument \"Untitled-1\"\n", 0), 0u) << text;
  // The second document has no items, so its page line is followed directly by the total: one page
  // from each document makes 2.
  EXPECT_NE(text.find("document \"Untitled-2\"\n  page 1\n2 pages\n"), std::string::npos) << text;
}

TEST_F(PrintJobTest, OutputGoesOnlyIntoPlainFiles) {
  const std::string target = Path("target.txt");
  { std::ofstream(target) << "keep"; }
  const std::string link = Path("link.txt");
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  const std::string fifo = Path("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Four targets that must be refused: a symbolic link to a plain file, a named pipe, a directory
  // and an empty path.
  for (const std::string& out : {link, fifo, fDir, std::string()}) {
    SCOPED_TRACE(out);
    gStages.clear();
    std::string error;
    EXPECT_EQ(PrintJob::PrintPublication(fDoc, IDFile(out), &error), PrintJob::Outcome::kFailed);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(gStages.back(), "EndPrint");
    // A failed output ends with kFailure, which providers can tell apart from the
    // kPrintStoppedError of a stopped job.
    EXPECT_EQ(gErrorAtEnd, kFailure);
  }
  // The link was refused without being followed, so the file behind it still has its old content.
  EXPECT_EQ(ReadFile(target), "keep");
  // An existing plain file is replaced.
  EXPECT_EQ(PrintJob::PrintPublication(fDoc, IDFile(target)), PrintJob::Outcome::kPrinted);
  EXPECT_EQ(ReadFile(target).rfind("publication", 0), 0u);
}

}  // namespace
