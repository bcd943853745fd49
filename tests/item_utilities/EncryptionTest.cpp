#include <cstring>
#include <memory>
#include <new>

#include "UtilitiesTestHost.h"
#include "ZendrelBlowfish.h"
#include "ZendrelUtilities.h"

using namespace utiltest;

namespace {

class EncryptionTest : public HostFixture {
 protected:
  // The word form of `text`, deciphered again with the utilities' context.
  std::vector<uint32> PlainWords(const WideString& text) {
    int32 count = -1;
    std::unique_ptr<uint32[]> words(fUtils->EncryptString(text, count));
    EXPECT_TRUE(words);
    std::vector<uint32> plain(words.get(), words.get() + count);
    for (int32 b = 0; b + 1 < count; b += 2) Blowfish_Decrypt(fUtils->GetBlowFishBlock(), &plain[b], &plain[b + 1]);
    return plain;
  }

  std::vector<uchar> WriteEncrypted(const WideString& text) {
    InterfacePtr<IPMStream> s(NewWriter());
    WideString copy(text);
    fUtils->ReadWriteEncryptedString(s, copy);
    return StreamUtil::GetMemoryStreamBytes(s);
  }
  WideString ReadEncrypted(const std::vector<uchar>& bytes, int64* position = nullptr, int32* state = nullptr) {
    InterfacePtr<IPMStream> s(NewReader(bytes));
    WideString text(W("stale"));
    fUtils->ReadWriteEncryptedString(s, text);
    if (position) *position = s->GetPosition();
    if (state) *state = s->GetStreamState();
    return text;
  }

  static std::vector<WideString> Samples() {
    return {W(""),
            W("a"),
            W("ab"),
            W("abc"),
            W("var x = \"quoted\\\\\";\r"),
            WideString(std::u16string(u"\uFFFF\u8000\u0001")),
            W("\U0001F600 non-BMP"),
            WideString(std::string(1001, 'q'))};
  }
};

TEST_F(EncryptionTest, WordFormLayout) {
  EXPECT_EQ(PlainWords(W("")), (std::vector<uint32>{0, 0}));
  EXPECT_EQ(PlainWords(W("ab")), (std::vector<uint32>{2, 0x00610062}));
  EXPECT_EQ(PlainWords(W("abc")), (std::vector<uint32>{3, 0x00610062, 0x00630000, 0}));
  // The words really are enciphered.
  int32 count = 0;
  std::unique_ptr<uint32[]> words(fUtils->EncryptString(W("ab"), count));
  ASSERT_EQ(count, 2);
  EXPECT_FALSE(words[0] == 2 && words[1] == 0x00610062);
}

TEST_F(EncryptionTest, WordFormRoundTripsAndRejectsBadCounts) {
  for (const WideString& text : Samples()) {
    int32 count = 0;
    std::unique_ptr<uint32[]> words(fUtils->EncryptString(text, count));
    ASSERT_TRUE(words);
    EXPECT_EQ(fUtils->DecryptString(words.get(), count), text) << text.GetUTF8String();
  }
  EXPECT_EQ(fUtils->DecryptString(nullptr, 4), W(""));
  uint32 one[1] = {0};
  EXPECT_EQ(fUtils->DecryptString(one, 1), W(""));
  // A unit count beyond the words, a negative one, and the largest one.
  for (uint32 units : {3u, 0x80000000u, 0x7FFFFFFFu}) {
    uint32 block[2] = {units, 0x00610062};
    Blowfish_Encrypt(fUtils->GetBlowFishBlock(), &block[0], &block[1]);
    EXPECT_EQ(fUtils->DecryptString(block, 2), W("")) << units;
  }
}

TEST_F(EncryptionTest, TextFormsRoundTrip) {
  for (int16 base85 : {int16(0), int16(1)}) {
    for (const WideString& text : Samples()) {
      WideString encoded = fUtils->EncryptString(text, base85);
      ASSERT_FALSE(encoded.IsEmpty());
      for (UTF16TextChar u : encoded.GetUnits()) {
        if (base85) {
          EXPECT_TRUE(u != u'"' && u != u'\\' && u != u'\r' && u != u'\n') << int(u);
          EXPECT_TRUE(u == u' ' || (u >= u'!' && u <= u'z')) << int(u);
        } else {
          EXPECT_TRUE((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F')) << int(u);
        }
      }
      EXPECT_EQ(fUtils->DecryptString(encoded, base85), text) << text.GetUTF8String() << " base85 " << base85;
    }
  }
  // Base-85 text may be broken up by spaces (line ends become spaces).
  WideString encoded = fUtils->EncryptString(W("spaced out"), 1);
  WideString spaced;
  for (int32 i = 0; i < encoded.Length(); ++i) {
    spaced.Append(encoded[i]);
    if (i % 7 == 6) spaced.Append(u' ');
  }
  EXPECT_EQ(fUtils->DecryptString(spaced, 1), W("spaced out"));
}

TEST_F(EncryptionTest, DamagedTextFormsGiveEmpty) {
  const WideString hex = fUtils->EncryptString(W("damage me"), 0);
  WideString doubleMarker(hex);
  doubleMarker.Append(u'>');
  const std::pair<WideString, int16> cases[] = {
      {W(""), 0},      {W(""), 1},    {W("XYZ"), 0},     {hex.Substring(0, hex.Length() - 1), 0},  // odd digit count
      {W("0011"), 0},                                     // too short for one block
      {W("~~~~~"), 1}, {W("{|}"), 1}, {doubleMarker, 0},  // a marker of its own before the appended one
  };
  for (const auto& [text, base85] : cases)
    EXPECT_EQ(fUtils->DecryptString(text, base85), W("")) << text.GetUTF8String();
  // Cut short by whole blocks: well-formed text whose unit count no longer
  // fits the words.
  WideString longer = fUtils->EncryptString(WideString(std::string(40, 'x')), 0);
  EXPECT_EQ(fUtils->DecryptString(longer.Substring(0, 32), 0), W(""));
}

TEST_F(EncryptionTest, HexStringEncoding) {
  WideString text(W("A\u00E9"));
  EXPECT_TRUE(fUtils->HexEncodeString(text));
  EXPECT_EQ(text, W("004100E9"));
  EXPECT_TRUE(fUtils->HexDecodeString(text));
  EXPECT_EQ(text, W("A\u00E9"));

  struct Case {
    const char* in;
    std::u16string out;
    bool ok;
  };
  const Case cases[] = {
      {"004100e9", u"A\u00E9", true},
      {"00410042FF", u"AB\u00FF", false},              // 6 digits: a short last group
      {"0041G042", std::u16string(u"A\0", 2), false},  // the group with "G" ends the scan
      {"", u"", true},
      {"FFFF", u"\uFFFF", true},
  };
  for (const Case& c : cases) {
    WideString t(W(c.in));
    EXPECT_EQ(fUtils->HexDecodeString(t) != 0, c.ok) << c.in;
    EXPECT_EQ(t.GetUnits(), c.out) << c.in;
  }
  WideString six(W("004100"));
  EXPECT_FALSE(fUtils->HexDecodeString(six));
  EXPECT_EQ(six.Length(), 2);
}

TEST_F(EncryptionTest, StreamFormRoundTripsAndRejectsBadCounts) {
  for (const WideString& text : Samples()) {
    std::vector<uchar> bytes = WriteEncrypted(text);
    int32 words = int32(4 + 2 * text.Length() + 7) / 8 * 2;
    ASSERT_EQ(bytes.size(), size_t(4 + 4 * words));
    EXPECT_EQ(bytes[3], uchar(words & 0xFF));  // the big-endian count
    EXPECT_EQ(ReadEncrypted(bytes), text);
  }
  int64 position = -1;
  int32 state = -1;
  // Count 0 and a negative count consume only the count.
  for (std::vector<uchar> bytes :
       {std::vector<uchar>{0, 0, 0, 0, 9, 9}, std::vector<uchar>{0xFF, 0xFF, 0xFF, 0xFE, 9}}) {
    EXPECT_EQ(ReadEncrypted(bytes, &position, &state), W(""));
    EXPECT_EQ(position, 4);
    EXPECT_EQ(state, IPMStream::kStreamStateGood);
  }
  // Fewer words than counted, and a count far beyond the stream.
  std::vector<uchar> good = WriteEncrypted(W("truncate"));
  std::vector<uchar> cut(good.begin(), good.end() - 5);
  EXPECT_EQ(ReadEncrypted(cut, &position, &state), W(""));
  EXPECT_NE(state, IPMStream::kStreamStateGood);
  std::vector<uchar> huge = {0x7F, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(ReadEncrypted(huge, &position, &state), W(""));
  EXPECT_NE(state, IPMStream::kStreamStateGood);
  // At the end already: empty, nothing read.
  EXPECT_EQ(ReadEncrypted({}, &position, &state), W(""));
  // One word only: too few for a block.
  EXPECT_EQ(ReadEncrypted({0, 0, 0, 1, 1, 2, 3, 4}, &position, &state), W(""));
}

uint32* FailingAllocator(size_t) { return nullptr; }

// When no word array can be had, the writer still writes a count (0) so the
// stream stays in step, and reports the loss through the stream state.
TEST_F(EncryptionTest, WriterWithoutMemoryWritesZeroCountAndFails) {
  ZendrelUtilities::SetWordAllocator(&FailingAllocator);
  int32 count = 7;
  uint32* words = fUtils->EncryptString(W("x"), count);
  EXPECT_EQ(words, nullptr);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(fUtils->EncryptString(W("x"), int16(1)), W(""));
  InterfacePtr<IPMStream> s(NewWriter());
  WideString text(W("lost"));
  fUtils->ReadWriteEncryptedString(s, text);
  ZendrelUtilities::SetWordAllocator(nullptr);
  EXPECT_EQ(StreamUtil::GetMemoryStreamBytes(s), (std::vector<uchar>{0, 0, 0, 0}));
  EXPECT_EQ(s->GetStreamState(), IPMStream::kStreamStateFailure);
  EXPECT_EQ(ReadEncrypted({0, 0, 0, 0}), W(""));
}

// The key is a 54-character setting; the context is keyed with exactly those
// bytes and wiped when the utilities object goes.
TEST_F(EncryptionTest, CipherKeySettingAndContextLifetime) {
  const std::string_view key = ZendrelUtilities::GetCipherKey();
  ASSERT_EQ(key.size(), 54u);
  for (char c : key) EXPECT_TRUE(c >= 0x20 && c < 0x7F);
  auto expected = std::make_unique<BLOWFISH_CTX>();
  Blowfish_Init(expected.get(), reinterpret_cast<const unsigned char*>(key.data()), 54);
  EXPECT_EQ(std::memcmp(expected.get(), fUtils->GetBlowFishBlock(), sizeof(BLOWFISH_CTX)), 0);

  // An object made in storage of our own, so that the storage can be looked
  // at after the destructor ran. The boss is never used by construction.
  alignas(ZendrelUtilities) unsigned char storage[sizeof(ZendrelUtilities)];
  auto* utils = new (storage) ZendrelUtilities(nullptr);
  const unsigned char* ctx = reinterpret_cast<const unsigned char*>(utils->GetBlowFishBlock());
  const size_t offset = size_t(ctx - storage);
  ASSERT_LE(offset + sizeof(BLOWFISH_CTX), sizeof storage);
  EXPECT_EQ(std::memcmp(ctx, expected.get(), sizeof(BLOWFISH_CTX)), 0);
  utils->~ZendrelUtilities();
  size_t nonZero = 0;
  for (size_t i = 0; i < sizeof(BLOWFISH_CTX); ++i) nonZero += storage[offset + i] != 0;
  EXPECT_EQ(nonZero, 0u);
}

}  // namespace
