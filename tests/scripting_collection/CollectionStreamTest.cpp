// The document's scripted-plug-in collection stream: version, count, the
// objects' UIDs, then (version 2) each plug-in's name and date. Reading never
// trusts the count and keeps only whole entries, so the parallel lists stay
// of one length; a version-1 stream gives each UID an empty name and date 0.
#include "PMString.h"
#include "ScriptedPluginTestHost.h"
#include "StreamUtil.h"

namespace {

using spln::W;

struct Entry {
  uint32 uid;
  std::string name;
  uint32 date;
};

// A collection stream in the build's byte order; `cut` bytes are dropped
// from its end.
std::vector<uchar> CollectionStream(int16 version, int32 count, const std::vector<Entry>& entries, size_t cut = 0) {
  InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryStreamWrite());
  out->XferInt16(version);
  out->XferInt32(count);
  for (const Entry& e : entries) {
    UID uid(e.uid);
    out->XferObject(uid);
  }
  if (version >= 2) {
    for (const Entry& e : entries) {
      PMString name(e.name.c_str(), PMString::kDontTranslate);
      name.ReadWrite(out.get());
      uint32 date = e.date;
      out->XferInt32(date);
    }
  }
  std::vector<uchar> bytes = StreamUtil::GetMemoryStreamBytes(out.get());
  bytes.resize(bytes.size() > cut ? bytes.size() - cut : 0);
  return bytes;
}

class CollectionStreamTest : public spln::ScriptedPluginFixture {
 protected:
  std::vector<std::string> Read(const std::vector<uchar>& bytes) {
    ZendrelScriptedPluginCollection* c = Collection(fDoc);
    EXPECT_TRUE(c);
    if (!c) return {};
    InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(bytes));
    c->ReadWrite(in.get(), kZendrelScriptedPluginCollectionImpl);
    std::vector<std::string> out;
    EXPECT_EQ(c->GetScriptedPluginList().Length(), c->Length());
    for (int32 i = 0; i < c->Length(); ++i)
      out.push_back(std::to_string(c->GetScriptedPluginList()[i].Get()) + ":" + c->GetName(i).GetUTF8String() + ":" +
                    std::to_string(c->GetDate(i)));
    return out;
  }
  IDocument* fDoc = nil;
};

TEST_F(CollectionStreamTest, ReadingKeepsWholeEntriesOnly) {
  fDoc = NewDocument();
  ASSERT_TRUE(fDoc);
  const std::vector<Entry> three = {{11, "a", 100}, {12, "@b", 200}, {13, "c", 300}};
  // The last name and date take 4 + 1 + 1 + 4 bytes.
  struct Case {
    const char* name;
    std::vector<uchar> bytes;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"whole", CollectionStream(2, 3, three), {"11:a:100", "12:@b:200", "13:c:300"}},
      {"last date cut", CollectionStream(2, 3, three, 2), {"11:a:100", "12:@b:200"}},
      {"last name cut", CollectionStream(2, 3, three, 7), {"11:a:100", "12:@b:200"}},
      {"count beyond the entries", CollectionStream(2, 5, three), {}},
      {"count huge", CollectionStream(2, 0x7FFFFFFF, three), {}},
      {"count negative", CollectionStream(2, -4, three), {}},
      {"count short of the entries", CollectionStream(2, 1, {{11, "a", 100}}), {"11:a:100"}},
      {"uids only", CollectionStream(1, 2, {{21, "", 0}, {22, "", 0}}), {"21::0", "22::0"}},
      {"uids cut", CollectionStream(1, 2, {{21, "", 0}, {22, "", 0}}, 1), {"21::0"}},
      {"version only", CollectionStream(2, 0, {}, 4), {}},
      {"nothing", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Read(c.bytes), c.expected);
  }
}

TEST_F(CollectionStreamTest, DocumentKeepsItsPluginsAcrossSaveAndOpen) {
  PutPlugin("one.spln", {"", ""}, 1234);
  PutPlugin("@two.spln", {"", ""}, 5678);
  fDoc = NewDocument();
  const std::vector<std::string> before = Names(fDoc);
  ASSERT_EQ(before.size(), 2u);
  fDoc = Reopen(fDoc);
  EXPECT_EQ(Names(fDoc), before);
  // Finding the same files again is no change: the document opens unmodified.
  EXPECT_FALSE(fDoc->GetDocumentDataBase()->IsModified());
  ZendrelScriptedPluginCollection* c = Collection(fDoc);
  ASSERT_TRUE(c);
  for (int32 i = 0; i < c->Length(); ++i) EXPECT_EQ(c->GetDate(i), c->GetName(i) == W("one") ? 1234u : 5678u);
}

}  // namespace
