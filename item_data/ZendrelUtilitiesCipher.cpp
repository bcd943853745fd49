// ZendrelUtilities: the enciphered string forms under the plug-in's cipher
// key (word arrays, hex and base-85 text, the stream form) and the hex form
// of plain strings.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "IAsciiEncoder.h"
#include "IPMStream.h"
#include "InterfacePtr.h"
#include "UtilsBoss.h"
#include "ZendrelHelper.h"
#include "ZendrelUtilities.h"

namespace {

#ifdef ZENDREL_CIPHER_KEY
constexpr char kCipherKey[] = ZENDREL_CIPHER_KEY;
#else
// The default key: every build and installation that must read another's
// documents and files uses this value.
constexpr char kCipherKey[] = "Zendrel item scripts 1.0.42 - keep documents readable!";
#endif
static_assert(sizeof(kCipherKey) - 1 == ZendrelUtilities::kCipherKeyLength,
              "the cipher key must have exactly 54 characters");

// Overwrites memory in a way the compiler may not drop as a dead store.
void SecureZero(void* p, size_t n) {
  volatile unsigned char* b = static_cast<volatile unsigned char*>(p);
  while (n--) *b++ = 0;
}

// The encoder of the running host, or nil.
InterfacePtr<IAsciiEncoder> QueryEncoder() {
  return InterfacePtr<IAsciiEncoder>(UtilsBoss::QueryUtils<IAsciiEncoder>());
}

ZendrelUtilities::WordAllocator gWordAllocator = nil;

uint32* AllocateWords(size_t count) {
  if (gWordAllocator) return gWordAllocator(count);
  return new (std::nothrow) uint32[count];
}

}  // namespace

void ZendrelUtilities::KeyCipher() {
  std::memset(&fBlowfish, 0, sizeof fBlowfish);
  // The key schedule takes a writable buffer; hand it a copy that is wiped
  // right after, so the key lives only in the read-only constant.
  unsigned char key[kCipherKeyLength];
  std::memcpy(key, kCipherKey, kCipherKeyLength);
  Blowfish_Init(&fBlowfish, key, kCipherKeyLength);
  SecureZero(key, sizeof key);
}

void ZendrelUtilities::WipeCipher() { SecureZero(&fBlowfish, sizeof fBlowfish); }

void ZendrelUtilities::SetWordAllocator(WordAllocator allocator) { gWordAllocator = allocator; }

std::string_view ZendrelUtilities::GetCipherKey() { return std::string_view(kCipherKey, kCipherKeyLength); }

BLOWFISH_CTX* ZendrelUtilities::GetBlowFishBlock() const { return &fBlowfish; }

uint32* ZendrelUtilities::EncryptString(const WideString& text, int32& count) const {
  count = 0;
  const int64 units = text.Length();
  const int64 blocks = (4 + 2 * units + 7) / 8;
  const int64 words = 2 * blocks;
  if (words > int64(0x7FFFFFFF)) return nil;
  uint32* w = AllocateWords(size_t(words));
  if (!w) return nil;
  std::memset(w, 0, size_t(words) * sizeof(uint32));
  w[0] = uint32(units);
  const std::u16string& u = text.GetUnits();
  for (int64 k = 0; k < units; ++k) {
    const uint32 unit = u[size_t(k)];
    w[1 + k / 2] |= (k % 2 == 0) ? (unit << 16) : unit;
  }
  for (int64 b = 0; b < blocks; ++b) Blowfish_Encrypt(&fBlowfish, &w[2 * b], &w[2 * b + 1]);
  count = int32(words);
  return w;
}

WideString ZendrelUtilities::DecryptString(uint32* words, int32 count) const {
  if (!words || count < 2) return WideString();
  for (int32 b = 0; b < count / 2; ++b) Blowfish_Decrypt(&fBlowfish, &words[2 * b], &words[2 * b + 1]);
  const int32 units = int32(words[0]);
  // In 64 bits: 2 * (count - 1) does not fit an int32 for large counts.
  if (units < 0 || int64(units) > 2 * (int64(count) - 1)) return WideString();
  try {
    std::u16string out(size_t(units), u'\0');
    for (int32 k = 0; k < units; ++k) {
      const uint32 w = words[1 + k / 2];
      out[size_t(k)] = UTF16TextChar((k % 2 == 0) ? (w >> 16) : (w & 0xFFFF));
    }
    return WideString(out);
  } catch (const std::bad_alloc&) {
    return WideString();
  }
}

WideString ZendrelUtilities::EncryptString(const WideString& text, int16 base85) const {
  InterfacePtr<IAsciiEncoder> encoder = QueryEncoder();
  if (!encoder) return WideString();
  int32 count = 0;
  std::unique_ptr<uint32[]> words(EncryptString(text, count));
  if (!words) return WideString();
  try {
    std::vector<uchar> bytes(size_t(count) * 4);
    for (int32 i = 0; i < count; ++i) {
      const uint32 w = words[size_t(i)];
      bytes[size_t(i) * 4 + 0] = uchar(w >> 24);
      bytes[size_t(i) * 4 + 1] = uchar(w >> 16);
      bytes[size_t(i) * 4 + 2] = uchar(w >> 8);
      bytes[size_t(i) * 4 + 3] = uchar(w);
    }
    PMString encoded;
    encoder->Encode(base85 ? IAsciiEncoder::kBase85Mode : IAsciiEncoder::kHexMode, bytes.data(), int32(bytes.size()),
                    encoded);
    WideString result(encoded);
    if (base85) {
      ReplaceChar(result, U'"', U'v');
      ReplaceChar(result, U'\\', U'w');
      ReplaceChar(result, U'\r', U' ');
      ReplaceChar(result, U'\n', U' ');
    } else if (!result.IsEmpty() && result[result.Length() - 1] == u'>') {
      result.Remove(result.Length() - 1, 1);
    }
    return result;
  } catch (const std::bad_alloc&) {
    return WideString();
  }
}

WideString ZendrelUtilities::DecryptString(const WideString& text, int16 base85) const {
  InterfacePtr<IAsciiEncoder> encoder = QueryEncoder();
  if (!encoder) return WideString();
  try {
    WideString copy(text);
    int32 mode = IAsciiEncoder::kHexMode;
    if (base85) {
      ReplaceChar(copy, U'v', U'"');
      ReplaceChar(copy, U'w', U'\\');
      mode = IAsciiEncoder::kBase85Mode;
    } else {
      copy.Append(u'>');
    }
    int32 byteCount = 0;
    std::unique_ptr<uchar[]> bytes(encoder->Decode(mode, ZendrelHelper::WideToPMString(copy), byteCount));
    if (!bytes || byteCount < 0) return WideString();
    const int32 count = byteCount / 4;
    if (count < 2) return WideString();
    std::vector<uint32> words(static_cast<size_t>(count));
    for (int32 i = 0; i < count; ++i) {
      const uchar* b = &bytes[size_t(i) * 4];
      words[size_t(i)] = (uint32(b[0]) << 24) | (uint32(b[1]) << 16) | (uint32(b[2]) << 8) | uint32(b[3]);
    }
    return DecryptString(words.data(), count);
  } catch (const std::bad_alloc&) {
    return WideString();
  }
}

void ZendrelUtilities::ReadWriteEncryptedString(IPMStream* stream, WideString& text) const {
  if (!stream) return;
  if (stream->IsReading()) {
    text.clear();
    if (stream->GetStreamState() != IPMStream::kStreamStateGood) return;
    int32 count = 0;
    stream->XferInt32(count);
    if (stream->GetStreamState() != IPMStream::kStreamStateGood || count <= 0) return;
    try {
      // The words are read in chunks as the stream delivers them, so a
      // damaged count never makes a large allocation.
      std::vector<uint32> words;
      const int64 remaining = stream->BytesRemaining();
      const int64 deliverable = remaining >= 0 ? remaining / 4 : int64(1024);
      words.reserve(size_t(std::min<int64>(int64(count), deliverable)));
      for (int32 i = 0; i < count; ++i) {
        uint32 w = 0;
        stream->XferInt32(w);
        if (stream->GetStreamState() != IPMStream::kStreamStateGood) return;
        words.push_back(w);
      }
      text = DecryptString(words.data(), count);
    } catch (const std::bad_alloc&) {
      stream->SetStreamState(IPMStream::kStreamStateFailure);
    }
  } else {
    int32 count = 0;
    std::unique_ptr<uint32[]> words(EncryptString(text, count));
    if (!words) {
      // Keep the stream in step for readers, and tell the writer the string
      // was not stored.
      int32 none = 0;
      stream->XferInt32(none);
      stream->SetStreamState(IPMStream::kStreamStateFailure);
      return;
    }
    stream->XferInt32(count);
    for (int32 i = 0; i < count; ++i) stream->XferInt32(words[size_t(i)]);
  }
}

bool16 ZendrelUtilities::HexEncodeString(WideString& text) {
  std::u16string out;
  out.reserve(size_t(text.Length()) * 4);
  for (UTF16TextChar u : text.GetUnits()) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04X", unsigned(u));
    for (int k = 0; k < 4; ++k) out.push_back(UTF16TextChar(digits[k]));
  }
  text = WideString(out);
  return kTrue;
}

bool16 ZendrelUtilities::HexDecodeString(WideString& text) {
  const std::u16string copy = text.GetUnits();
  std::u16string out;
  const size_t length = copy.size();
  bool invalid = false;
  for (size_t pos = 0; pos < length && !invalid; pos += 4) {
    uint32 value = 0;
    for (size_t j = pos; j < pos + 4 && j < length; ++j) {
      const UTF16TextChar c = copy[j];
      uint32 digit;
      if (c >= u'0' && c <= u'9')
        digit = uint32(c - u'0');
      else if (c >= u'A' && c <= u'F')
        digit = uint32(c - u'A' + 10);
      else if (c >= u'a' && c <= u'f')
        digit = uint32(c - u'a' + 10);
      else {
        invalid = true;
        break;
      }
      value = value * 16 + digit;
    }
    out.push_back(UTF16TextChar(value & 0xFFFF));
  }
  text = WideString(out);
  return (!invalid && length % 4 == 0) ? kTrue : kFalse;
}
