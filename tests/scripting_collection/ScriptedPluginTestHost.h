// The scripted-plug-in tests' host: the whole plug-in linked in, with its own
// session monitor, start-up service and document machinery, started on a
// plug-ins folder of the test's own (a fresh temporary folder), so that
// documents load the ".spln" files the test puts there when they first come
// to the front. Script output is collected. Files are built byte by byte
// from the file format: one record stream of version 8, every integer
// little-endian in both host versions.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "IApplication.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "ISession.h"
#include "IZendrelData.h"
#include "IZendrelScriptedPluginCollection.h"
#include "IZendrelUtilities.h"
#include "IdleTime.h"
#include "InterfacePtr.h"
#include "SessionClock.h"
#include "UtilsBoss.h"
#include "ZZHost.h"
#include "ZendrelID.h"
#include "ZendrelPlugIn.h"
#include "ZendrelScriptedPluginCollection.h"
#include "doccommands/DocCommands.h"
#include "scripting/JavaScriptManager.h"
#include "scripting/ScriptBridge.h"

namespace spln {

inline WideString W(const char* utf8) { return WideString(utf8); }

// Little-endian bytes: integers least significant byte first; a host string
// is an int32 byte count, the UTF-8 bytes and a state byte (2: never
// translated); an enciphered string an int32 word count and its words.
class LittleEndian {
 public:
  void Byte(uchar b) { fData.push_back(b); }
  void Int16(int16 v) { Put(uint32(uint16(v)), 2); }
  void Int32(int32 v) { Put(uint32(v), 4); }
  void Str(const std::string& utf8) {
    Int32(int32(utf8.size()));
    for (char c : utf8) Byte(uchar(c));
    Byte(2);
  }
  void Enc(const std::string& utf8) {
    InterfacePtr<IZendrelUtilities> utils(
        static_cast<IZendrelUtilities*>(UtilsBoss::QueryUtils(IID_IZENDRELUTILITIES)));
    ASSERT_TRUE(utils);
    int32 count = 0;
    std::unique_ptr<uint32[]> words(utils->EncryptString(W(utf8.c_str()), count));
    ASSERT_TRUE(words || count == 0);
    Int32(count);
    for (int32 i = 0; i < count; ++i) Int32(int32(words[size_t(i)]));
  }
  std::vector<uchar> fData;

 private:
  void Put(uint32 v, int n) {
    for (int i = 0; i < n; ++i) fData.push_back(uchar((v >> (8 * i)) & 0xFF));
  }
};

// What a hand-built plug-in record holds.
struct PluginRecord {
  PluginRecord(std::string f = "", std::string s = "") : filter(std::move(f)), script(std::move(s)) {}
  std::string filter;
  std::string script;
  std::string subject;
  // One string record in the data store, when the key is not empty.
  std::string storeKey;
  std::string storeValue;
  std::string component;
};

// The record stream of version 8: version, the two flags, event filter,
// script and subject expression enciphered, the data store (plain keys,
// tagged values with enciphered strings), the enciphered component ID and
// the tagged context menu (empty here).
inline std::vector<uchar> RecordFile(const PluginRecord& r, int16 version = 8) {
  LittleEndian b;
  b.Int16(version);
  b.Int16(0);
  b.Int16(0);
  b.Enc(r.filter);
  b.Enc(r.script);
  b.Enc(r.subject);
  if (r.storeKey.empty()) {
    b.Int32(0);
  } else {
    b.Int32(1);
    b.Str(r.storeKey);
    b.Byte(4);  // a string value
    b.Enc(r.storeValue);
  }
  b.Enc(r.component);
  b.Byte(0);  // no context menu
  return b.fData;
}

// A plug-in script that reports each event it hears with its own tag.
inline const char* const kReportScript = "$.writeln(theItem.label + ' ' + theItem.eventCode);";

class ScriptedPluginFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zz-spln-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    fRoot = pattern;
    fFolder = fRoot + "/plugins";
    std::filesystem::create_directory(fFolder);
    ZZHostOptions options;
    options.linkedPlugIns = {ZendrelGetPlugInDefinition()};
    options.plugInsFolder = fFolder;
    std::string error;
    ASSERT_TRUE(ZZHost::Start(options, &error)) << error;
    SessionClock::Reset();
    JavaScriptManager::Get()->GetBridge().SetOutputSink([this](const std::string& text) { fOutput += text; });
  }
  void TearDown() override {
    if (JavaScriptManager* manager = JavaScriptManager::Get()) manager->GetBridge().SetOutputSink(nullptr);
    ZZHost::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(fRoot, ignored);
  }

  // Writes a file into the plug-ins folder with the given modification time
  // (whole seconds: the date a plug-in is compared by).
  void PutFile(const std::string& name, const std::vector<uchar>& bytes, int64 mtime = 1000000) {
    const std::string path = fFolder + "/" + name;
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    SetTime(path, mtime);
  }
  static void SetTime(const std::string& path, int64 mtime) {
    struct timespec times[2] = {{time_t(mtime), 0}, {time_t(mtime), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  }
  void PutPlugin(const std::string& name, const PluginRecord& r, int64 mtime = 1000000) {
    PutFile(name, RecordFile(r), mtime);
  }

  // A new document, brought to the front (which loads its plug-ins), with
  // the queued scripts run.
  IDocument* NewDocument() {
    IDocument* doc = nil;
    std::string error;
    EXPECT_EQ(DocCommands::New(&doc, &error), kSuccess) << error;
    IdleTime::Pass(500);
    return doc;
  }
  IDocument* Reopen(IDocument* doc) {
    const IDFile file(fRoot + "/doc.zzdoc");
    std::string error;
    EXPECT_EQ(DocCommands::SaveAs(doc, file, &error), kSuccess) << error;
    IdleTime::Pass(500);
    EXPECT_EQ(DocCommands::Close(doc, &error), kSuccess) << error;
    IdleTime::Pass(500);
    IDocument* opened = nil;
    EXPECT_EQ(DocCommands::Open(file, &opened, &error), kSuccess) << error;
    IdleTime::Pass(500);
    return opened;
  }

  static ZendrelScriptedPluginCollection* Collection(IDocument* doc) {
    InterfacePtr<IZendrelScriptedPluginCollection> c(doc, IID_IZENDRELSCRIPTEDPLUGINCOLLECTION);
    return dynamic_cast<ZendrelScriptedPluginCollection*>(c.get());
  }
  // The document's plug-ins as "name" list, in collection order.
  static std::vector<std::string> Names(IDocument* doc) {
    std::vector<std::string> names;
    ZendrelScriptedPluginCollection* c = Collection(doc);
    for (int32 i = 0; c && i < c->Length(); ++i) names.push_back(c->GetName(i).GetUTF8String());
    return names;
  }
  // The UID of the plug-in called `name`, or kInvalidUID.
  static UID PluginUID(IDocument* doc, const std::string& name) {
    ZendrelScriptedPluginCollection* c = Collection(doc);
    for (int32 i = 0; c && i < c->Length(); ++i)
      if (c->GetName(i).GetUTF8String() == name) return c->GetScriptedPluginList()[i];
    return kInvalidUID;
  }
  static InterfacePtr<IZendrelData> Record(IDocument* doc, UID uid) {
    return InterfacePtr<IZendrelData>(doc->GetDocumentDataBase(), uid, IID_IZENDRELDATA);
  }
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(fFolder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string fRoot;
  std::string fFolder;
  std::string fOutput;
};

}  // namespace spln
