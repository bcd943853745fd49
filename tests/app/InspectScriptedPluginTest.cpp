// `zizizodo inspect FILE` lists a document's scripted-plug-in objects after
// its page items: each one's UID, script tag and script record, so that a
// user sees what a document carries besides its items.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "IScript.h"
#include "IScriptUtils.h"
#include "IZendrelData.h"
#include "IZendrelScriptedPluginCollection.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "ScriptData.h"
#include "UtilsBoss.h"
#include "ZZHost.h"
#include "ZendrelPlugIn.h"
#include "ZendrelScriptedPluginCollectionHelper.h"

namespace {

// Sets the exit code only once the pipe has been opened and closed; otherwise the caller's
// starting value stays, which is why the caller begins with -1.
std::string RunApp(const std::string& args, int* exitCode) {
  std::string out;
  FILE* pipe = popen((std::string(ZZ_APP_PATH) + " " + args + " 2>&1").c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  const int status = pclose(pipe);
  *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

TEST(InspectScriptedPluginTest, ListsTheDocumentsScriptedPluginsWithTheirRecords) {
  const std::string dir =
      ::testing::TempDir() + "zz_inspect_spln_" + std::to_string(getpid()) + (ZZ_HOST_CS3 ? "_cs3" : "_cs2");
  std::filesystem::create_directories(dir + "/plugins");
  ZZHostOptions options;
  options.linkedPlugIns = {ZendrelGetPlugInDefinition()};
  // The test's own folder is used for plug-ins, since the collection is later expected to hold
  // exactly one.
  options.plugInsFolder = dir + "/plugins";
  std::string error;
  ASSERT_TRUE(ZZHost::Start(options, &error)) << error;
  // Declared outside the block because the listing is checked after shutdown, when the interface
  // pointers are gone; the number alone is still needed.
  UID pluginUID = kInvalidUID;
  {
    // An item's record saved as a plug-in, which the next document loads.
    ScriptData specifier;
    ASSERT_EQ(ZZHost::RunScript("setup", "var d = app.documents.add(); d.rectangles.add([0, 0, 5, 5]).toSpecifier();",
                                false, false, &specifier, &error),
              kSuccess)
        << error;
    PMString text;
    ASSERT_EQ(specifier.GetPMString(text), kSuccess);
    InterfacePtr<IScriptUtils> utils(UtilsBoss::QueryUtils<IScriptUtils>());
    {
      // The item is let go before its document closes.
      InterfacePtr<IScript> item(utils->QueryObjectFromSpecifier(text));
      InterfacePtr<IZendrelData> record(item.get(), PMIID(IZendrelData::kDefaultIID));
      ASSERT_TRUE(record);
      record->SetEventFilter(WideString("docLoaded"));
      record->SetJavaScript(WideString("$.writeln('loaded');\nvar n = 1;\n"));
      record->SetDataStoreRecord(ScriptData(int32(1)), WideString("count"));
      // The plug-in is saved as "Badge" here, while the listing is expected to show its tag as
      // "badge". A result of 0 means success.
      ASSERT_EQ(ZendrelScriptedPluginCollectionHelper::SaveToScriptedPlugin(PMString("Badge"), record.get(), 0), 0);
    }

    // Closes the first document, whose item supplied the record, and opens a second one with idle
    // time passing in between and after. The second document is saved without page items, and its
    // specifier is the script's result.
    ASSERT_EQ(ZZHost::RunScript("load",
                                "d.close(); app.idle(200); var e = app.documents.add(); app.idle(200);"
                                "e.save('" +
                                    dir + "/doc.zzdoc'); app.idle(200); e.toSpecifier();",
                                false, false, &specifier, &error),
              kSuccess)
        << error;
    ASSERT_EQ(specifier.GetPMString(text), kSuccess);
    // The text now names the second document, no longer the rectangle it was first filled with.
    InterfacePtr<IScript> document(utils->QueryObjectFromSpecifier(text));
    InterfacePtr<IZendrelScriptedPluginCollection> collection(document.get(),
                                                              PMIID(IZendrelScriptedPluginCollection::kDefaultIID));
    ASSERT_TRUE(collection);
    // The length is asserted first because the next line reads element 0.
    ASSERT_EQ(collection->GetScriptedPluginList().Length(), 1);
    pluginUID = collection->GetScriptedPluginList()[0];
  }
  // The block above has ended, so its interface pointers are released before the host goes down.
  ZZHost::Shutdown();

  int exitCode = -1;
  const std::string out = RunApp("inspect " + dir + "/doc.zzdoc --workspace " + dir + "/ws.zzws", &exitCode);
  EXPECT_EQ(exitCode, 0) << out;
  // With no page items, "0 items" comes before the plug-in. The UID read in the running host must
  // match the one listed from the file. The tag expression and component ID were not set, yet
  // their lines appear with empty quotes, and "count" is listed without its value 1.
  EXPECT_EQ(out, "document " + dir +
                     "/doc.zzdoc\n"
                     "0 items\n"
                     "  scripted plug-in " +
                     std::to_string(pluginUID.Get()) +
                     " tag \"badge\"\n"
                     "    script record\n"
                     "      event filter \"docLoaded\"\n"
                     "      JavaScript \"$.writeln('loaded');\" (2 lines)\n"
                     "      subject tag expression \"\"\n"
                     "      component ID \"\"\n"
                     "      data-store keys \"count\"\n"
                     "1 scripted plug-in\n");
  std::error_code ignored;
  // The error code overload doesn't throw on file-system errors, so a failed cleanup leaves the
  // test's result alone.
  std::filesystem::remove_all(dir, ignored);
}

}  // namespace
