// The record's stream form: every layout version read from literal bytes and
// written back byte for byte, the current layout on request, the compressed
// script, keeping the data store, streams that end inside the record, counts
// that cannot be trusted, versions outside 1 to 8, and what the persistent
// record adds (upgrade and mark) or leaves out (the host's save routine).
#include <memory>

#include "RecordFixtures.h"

namespace streamtest {
namespace {

class RecordStreamTest : public StreamFixture {};

ImplBase* ImplOf(IZendrelData* record) { return dynamic_cast<ImplBase*>(record); }

TEST_F(RecordStreamTest, EveryVersionReadsAndWritesBackItsLayout) {
  for (int16 v = 1; v <= 8; ++v) {
    SCOPED_TRACE("version " + std::to_string(v));
    const RecordFixture f = BuildFixture(v);

    InterfacePtr<IZendrelData> plain = NewRecord();
    Read(plain.get(), f.bytes.Data());
    EXPECT_EQ(StateOf(plain.get()), f.full);
    EXPECT_EQ(Write(plain.get()), f.bytes.Data());

    // The host's save routine of the persistent record reads and writes the
    // same form and keeps the version read.
    InterfacePtr<IZendrelData> persistent = NewRecord(kPersistItemBoss);
    {
      InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(f.bytes.Data()));
      ImplOf(persistent.get())->ReadWrite(in.get(), kZendrelDataPersistImpl);
      EXPECT_EQ(in->GetStreamState(), IPMStream::kStreamStateGood);
      EXPECT_EQ(in->BytesRemaining(), 0);
    }
    EXPECT_EQ(StateOf(persistent.get()), f.full);
    InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryStreamWrite());
    ImplOf(persistent.get())->ReadWrite(out.get(), kZendrelDataPersistImpl);
    EXPECT_EQ(StreamUtil::GetMemoryStreamBytes(out.get()), f.bytes.Data());
    EXPECT_EQ(fSink.fBefore + fSink.fAfter, 0) << "the host's own transfer marks nothing";
  }
}

// Versions outside 1 to 8 pick their layout by the thresholds: below 1 that
// of version 2, above 8 that of version 8; the version read is kept, and the
// record is written back in the same layout.
TEST_F(RecordStreamTest, VersionsOutsideTheRangeUseTheNearestLayout) {
  for (int16 v : {int16(0), int16(-5), int16(9), int16(300)}) {
    SCOPED_TRACE("version " + std::to_string(v));
    const RecordFixture f = BuildFixture(v);
    InterfacePtr<IZendrelData> record = NewRecord();
    InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(f.bytes.Data()));
    record->ReadWriteStream(in.get(), 0, 0, 0);
    EXPECT_EQ(in->GetStreamState(), IPMStream::kStreamStateGood);
    EXPECT_EQ(in->BytesRemaining(), 0);
    EXPECT_EQ(StateOf(record.get()), f.full);
    EXPECT_EQ(Write(record.get()), f.bytes.Data());
  }
}

// Forcing the current layout writes version 8 whatever the record holds; the
// record keeps its own version and reads back from the result unchanged.
TEST_F(RecordStreamTest, ForcedCurrentVersion) {
  for (int16 v = 1; v <= 8; ++v) {
    SCOPED_TRACE("version " + std::to_string(v));
    InterfacePtr<IZendrelData> record = NewRecord();
    Read(record.get(), BuildFixture(v).bytes.Data());
    const RecordState before = StateOf(record.get());
    const std::vector<uchar> forced = Write(record.get(), 1);
    EXPECT_EQ(StateOf(record.get()), before);

    InterfacePtr<IZendrelData> copy = NewRecord();
    Read(copy.get(), forced);
    RecordState expected = before;
    expected.version = 8;
    EXPECT_EQ(StateOf(copy.get()), expected);
  }

  // The exact bytes for a version-2 record: every string enciphered, no
  // data-store records, the empty component ID and the empty menu (tag 0).
  InterfacePtr<IZendrelData> record = NewRecord();
  Read(record.get(), BuildFixture(2).bytes.Data());
  Bytes expected;
  expected.Int16(8);
  expected.Int16(1);
  expected.Int16(1);
  expected.Enc("mouseUp,idle");
  expected.Enc(kStoredScript);
  expected.Enc("frame*,!box");
  expected.Int32(0);
  expected.Enc("");
  expected.Byte(0);
  EXPECT_EQ(Write(record.get(), 1), expected.Data());
}

// A version-4 record whose general record is gone writes the empty value.
TEST_F(RecordStreamTest, VersionFourWithoutGeneralRecordWritesEmptyValue) {
  const RecordFixture f = BuildFixture(4);
  InterfacePtr<IZendrelData> record = NewRecord();
  Read(record.get(), f.bytes.Data());
  record->SetDataStore(DataStore());  // the plain record only assigns: still version 4
  std::vector<uchar> expected(f.bytes.Data().begin(), f.bytes.Data().end() - 5);
  expected.push_back(0);
  EXPECT_EQ(Write(record.get()), expected);
}

// The compressed script goes into the stream only; the record keeps the
// text it was given, and the stored text is refreshed from a changed script.
TEST_F(RecordStreamTest, CompressedScriptIsWrittenButNotKept) {
  const char* script = "var  total = 1;   // count\r\nvar b = total + 2;\r\n";
  InterfacePtr<IZendrelUtilities> utils = Utilities();
  const WideString compressed = utils->CompressJavaScript(W(script));
  ASSERT_NE(compressed, W(script));

  InterfacePtr<IZendrelData> record = NewRecord(kPersistItemBoss);
  record->SetEventFilter(W("idle"));
  record->SetJavaScript(W(script));
  auto* shared = dynamic_cast<CZendrelData*>(record.get());
  ASSERT_EQ(shared->GetScriptChanged(), 1);

  Bytes expected;
  expected.Int16(8);
  expected.Int16(0);
  expected.Int16(0);
  expected.Enc("idle");
  expected.Enc(compressed.GetUTF8String());
  expected.Enc("");
  expected.Int32(0);
  expected.Enc("");
  expected.Byte(0);
  EXPECT_EQ(Write(record.get(), 0, 1), expected.Data());
  EXPECT_EQ(record->GetJavaScript().GetUTF8String(), script);
  EXPECT_EQ(shared->GetStoredScriptText().GetUTF8String(), script);
  EXPECT_EQ(shared->GetScriptChanged(), 0);

  // Without the flag the same record writes its text.
  const std::vector<uchar> plainWrite = Write(record.get());
  InterfacePtr<IZendrelData> copy = NewRecord();
  Read(copy.get(), plainWrite);
  EXPECT_EQ(dynamic_cast<CZendrelData*>(copy.get())->GetStoredScriptText().GetUTF8String(), script);
}

// Keeping the data store: the stream's records are consumed (the fields
// after them are read) and dropped, and the record's own store stays.
TEST_F(RecordStreamTest, KeepDataStoreConsumesAndDropsTheStreamsRecords) {
  for (int16 v : {int16(3), int16(4), int16(5), int16(6), int16(8)}) {
    SCOPED_TRACE("version " + std::to_string(v));
    const RecordFixture f = BuildFixture(v);
    InterfacePtr<IZendrelData> record = NewRecord();
    record->SetDataStoreRecord(ScriptData(int32(7)), W("mine"));
    InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(f.bytes.Data()));
    record->ReadWriteStream(in.get(), 0, 0, 1);
    EXPECT_EQ(in->BytesRemaining(), 0);
    RecordState expected = f.full;
    expected.store = "mine=7;";
    EXPECT_EQ(StateOf(record.get()), expected);
  }
  // Without the flag the old store is replaced.
  InterfacePtr<IZendrelData> record = NewRecord();
  record->SetDataStoreRecord(ScriptData(int32(7)), W("mine"));
  Read(record.get(), BuildFixture(2).bytes.Data());
  EXPECT_EQ(Show(record->GetDataStore()), "");
}

// A stream that ends anywhere inside the record stops the reading: the
// fields read whole keep their values, every other field has its default
// (also when the record held other values before).
TEST_F(RecordStreamTest, TruncatedStreamsKeepDefaultsForUnreadFields) {
  const std::vector<uchar> other = BuildFixture(8).bytes.Data();
  for (int16 v = 1; v <= 8; ++v) {
    const RecordFixture f = BuildFixture(v);
    const std::vector<uchar>& all = f.bytes.Data();
    for (size_t cut = 0; cut < all.size(); ++cut) {
      SCOPED_TRACE("version " + std::to_string(v) + ", first " + std::to_string(cut) + " bytes");
      InterfacePtr<IZendrelData> record = NewRecord();
      Read(record.get(), other);
      Read(record.get(), std::vector<uchar>(all.begin(), all.begin() + std::ptrdiff_t(cut)));
      const RecordState got = StateOf(record.get());
      ASSERT_EQ(got, f.After(cut));
    }
  }
}

// Counts come from the stream: a negative count reads as no entries and the
// fields after it are still read; a count larger than the stream reads the
// entries that are there and stops, without allocating for the count.
TEST_F(RecordStreamTest, UntrustedCounts) {
  InterfacePtr<IZendrelData> record = NewRecord();
  {
    Bytes b;
    b.Int16(6);
    b.Int16(0);
    b.Int16(0);
    b.Str("");
    b.Enc("s");
    b.Str("");
    b.Int32(-1);
    b.Enc("id");
    Read(record.get(), b.Data());
    EXPECT_EQ(Show(record->GetDataStore()), "");
    EXPECT_EQ(record->GetComponentID().GetUTF8String(), "id");
  }
  {
    Bytes b;
    b.Int16(6);
    b.Int16(0);
    b.Int16(0);
    b.Str("");
    b.Enc("s");
    b.Str("");
    b.Int32(0x7FFFFFFF);
    b.Str("k");
    b.Byte(6);
    b.Int32(5);
    Read(record.get(), b.Data());
    EXPECT_EQ(Show(record->GetDataStore()), "k=5;");
    EXPECT_EQ(record->GetComponentID().GetUTF8String(), "");
  }
  for (int32 count : {int32(-3), int32(0x7FFFFFFF)}) {
    SCOPED_TRACE(count);
    Bytes b;
    b.Int16(1);
    b.Int16(0);
    b.Int16(0);
    b.Str("");
    b.Str("s");
    b.Int32(count);
    b.Str("a");
    b.Str("b");
    Read(record.get(), b.Data());
    EXPECT_EQ(record->GetSubjectScriptTagExpression().GetUTF8String(), count < 0 ? "" : "a,b");
    EXPECT_EQ(record->GetJavaScript().GetUTF8String(), "s");
  }
}

// A version-1 record: tags joined with bare commas; written back, the
// expression is split (trimmed, empty items skipped) into its tags.
TEST_F(RecordStreamTest, VersionOneSubjectTags) {
  InterfacePtr<IZendrelData> record = NewRecord();
  Read(record.get(), BuildFixture(1).bytes.Data());
  EXPECT_EQ(record->GetSubjectScriptTagExpression().GetUTF8String(), "a,b,c");
  EXPECT_TRUE(record->GetDataStore().empty());
  EXPECT_EQ(record->GetComponentID().GetUTF8String(), "");

  record->SetSubjectScriptTagExpression(W(" x ,, y,"));
  Bytes expected;
  expected.Int16(1);
  expected.Int16(1);
  expected.Int16(1);
  expected.Str("mouseUp,idle");
  expected.Str(kStoredScript);
  expected.Int32(2);
  expected.Str("x");
  expected.Str("y");
  EXPECT_EQ(Write(record.get()), expected.Data());
}

// Reading through the persistent record's own operation upgrades it at once
// and tells the host once: after the change for the older host, before it
// for the newer one. Writing marks nothing.
TEST_F(RecordStreamTest, PersistentReadUpgradesAndMarks) {
  const RecordFixture f = BuildFixture(5);
  InterfacePtr<IZendrelData> record = NewRecord(kPersistItemBoss);
  Read(record.get(), f.bytes.Data());
  RecordState expected = f.full;
  expected.version = 8;
  EXPECT_EQ(StateOf(record.get()), expected);
  EXPECT_EQ(fSink.fBefore, ZZ_HOST_CS3 ? 1 : 0);
  EXPECT_EQ(fSink.fAfter, ZZ_HOST_CS3 ? 0 : 1);

  Write(record.get());
  EXPECT_EQ(fSink.fBefore + fSink.fAfter, 1);
  // The plain record is never upgraded.
  InterfacePtr<IZendrelData> plain = NewRecord();
  Read(plain.get(), f.bytes.Data());
  EXPECT_EQ(dynamic_cast<CZendrelData*>(plain.get())->GetRecordFormatVersion(), 5);
}

// An empty stream, or a null one, leaves a read record at its defaults and
// transfers nothing.
TEST_F(RecordStreamTest, EmptyStreamGivesDefaults) {
  InterfacePtr<IZendrelData> record = NewRecord();
  Read(record.get(), BuildFixture(8).bytes.Data());
  Read(record.get(), {});
  EXPECT_EQ(StateOf(record.get()), RecordState());
  record->ReadWriteStream(nil, 0, 0, 0);
  EXPECT_EQ(StateOf(record.get()), RecordState());
}

}  // namespace
}  // namespace streamtest
