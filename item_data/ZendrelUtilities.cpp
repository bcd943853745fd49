#include "ZendrelUtilities.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "FileUtils.h"
#include "IAsciiEncoder.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IPMStream.h"
#include "IQuotePreferences.h"
#include "ISession.h"
#include "IWaitService.h"
#include "IWaitServiceAccess.h"
#include "IZendrelSessionMonitor.h"
#include "InterfacePtr.h"
#include "OSServices.h"
#include "UtilsBoss.h"
#include "ZendrelFactoryList.h"
#include "ZendrelHelper.h"
#include "ZendrelListSplitter.h"

ZENDREL_REGISTER_FACTORY(ZendrelUtilities, kZendrelUtilitiesImpl, kPlain);

namespace {

// The list syntax, in the order of the object's fields.
const char* const kSyntaxChars[9] = {",", ";", ".", "!", "*", "?", "(", ")", "-"};

#ifdef ZENDREL_CIPHER_KEY
constexpr char kCipherKey[] = ZENDREL_CIPHER_KEY;
#else
// The default key: every build and installation that must read another's
// documents and files uses this value.
constexpr char kCipherKey[] = "Zendrel item scripts 1.0.42 - keep documents readable!";
#endif
static_assert(sizeof(kCipherKey) - 1 == ZendrelUtilities::kCipherKeyLength,
              "the cipher key must have exactly 54 characters");

constexpr UTF16TextChar kCR = 0x0D;
constexpr UTF16TextChar kLF = 0x0A;
constexpr UTF16TextChar kSpace = 0x20;
constexpr UTF16TextChar kTab = 0x09;

// Overwrites memory in a way the compiler may not drop as a dead store.
void SecureZero(void* p, size_t n) {
  volatile unsigned char* b = static_cast<volatile unsigned char*>(p);
  while (n--) *b++ = 0;
}

UTF16TextChar FirstUnit(const WideString& s) { return s.IsEmpty() ? UTF16TextChar(0) : s[0]; }

// Narrows units [start, start + length) of `text` by the spaces at both ends.
void TrimSpaces(const UTF16TextChar* text, int32& start, int32& length) {
  while (length > 0 && text[start] == kSpace) {
    ++start;
    --length;
  }
  while (length > 0 && text[start + length - 1] == kSpace) --length;
}

// The index of the first `unit` among units [from, end) of `text`, or -1.
int32 FindUnit(const UTF16TextChar* text, int32 from, int32 end, UTF16TextChar unit) {
  for (int32 i = from; i < end; ++i)
    if (text[i] == unit) return i;
  return -1;
}

// The encoder of the running host, or nil.
InterfacePtr<IAsciiEncoder> QueryEncoder() {
  return InterfacePtr<IAsciiEncoder>(static_cast<IAsciiEncoder*>(UtilsBoss::QueryUtils(IID_IASCIIENCODER)));
}

WideString FromUnits(const std::u16string& units) { return WideString(units); }

ZendrelUtilities::WordAllocator gWordAllocator = nil;

uint32* AllocateWords(size_t count) {
  if (gWordAllocator) return gWordAllocator(count);
  return new (std::nothrow) uint32[count];
}

}  // namespace

ZendrelUtilities::ZendrelUtilities(IPMUnknown* boss)
    : CPMUnknown<IZendrelUtilities>(boss),
      fListDelimiter(kSyntaxChars[0]),
      fSubListDelimiter(kSyntaxChars[1]),
      fVersionDelimiter(kSyntaxChars[2]),
      fWildCardNot(kSyntaxChars[3]),
      fWildCardMatchAll(kSyntaxChars[4]),
      fWildCardMatchOne(kSyntaxChars[5]),
      fOpenParenthesis(kSyntaxChars[6]),
      fCloseParenthesis(kSyntaxChars[7]),
      fEventDash(kSyntaxChars[8]) {
  std::memset(&fBlowfish, 0, sizeof fBlowfish);
  // The key schedule takes a writable buffer; hand it a copy that is wiped
  // right after, so the key lives only in the read-only constant.
  unsigned char key[kCipherKeyLength];
  std::memcpy(key, kCipherKey, kCipherKeyLength);
  Blowfish_Init(&fBlowfish, key, kCipherKeyLength);
  SecureZero(key, sizeof key);
}

ZendrelUtilities::~ZendrelUtilities() { SecureZero(&fBlowfish, sizeof fBlowfish); }

void ZendrelUtilities::SetWordAllocator(WordAllocator allocator) { gWordAllocator = allocator; }

std::string_view ZendrelUtilities::GetCipherKey() { return std::string_view(kCipherKey, kCipherKeyLength); }

BLOWFISH_CTX* ZendrelUtilities::GetBlowFishBlock() const { return &fBlowfish; }

// ---------------------------------------------------------------------------
// Lists

WideString ZendrelUtilities::Trim(const WideString& text) const {
  try {
    int32 start = 0, length = text.Length();
    TrimSpaces(text.GrabUTF16Buffer(), start, length);
    return text.Substring(start, length);
  } catch (const std::bad_alloc&) {
    return WideString();
  }
}

void ZendrelUtilities::DelimitedListToList(const WideString& list, K2Vector<WideString>& items) const {
  items.clear();
  const UTF16TextChar* units = list.GrabUTF16Buffer();
  ZendrelListSplitter splitter(list, fListDelimiter);
  for (int32 start = 0, length = 0; splitter.Next(start, length);) {
    TrimSpaces(units, start, length);
    if (length > 0) items.push_back(WideString(units + start, length));
  }
}

void ZendrelUtilities::ListToDelimitedList(const K2Vector<WideString>& items, WideString& list) const {
  list.clear();
  for (int32 i = 0; i < items.size(); ++i) {
    if (i > 0) list.Append(fListDelimiter);
    list.Append(items[i]);
  }
}

void ZendrelUtilities::ReplaceChar(WideString& text, UTF32TextChar from, UTF32TextChar to) const {
  if (from == to) return;
  text.ReplaceChar(from, to);
}

bool16 ZendrelUtilities::IsStringEqual(WideString a, WideString b, int16 flag1, int16 flag2) const {
  PMString pa = ZendrelHelper::WideToPMString(a);
  PMString pb = ZendrelHelper::WideToPMString(b);
  return pa.IsEqual(pb, bool8(flag1 & 0xFF), bool8(flag2 & 0xFF)) ? kTrue : kFalse;
}

// ---------------------------------------------------------------------------
// Wildcards

bool16 ZendrelUtilities::WildCardMatch(const WideString& pattern, const WideString& text) const {
  return MatchPattern(pattern.GrabUTF16Buffer(), pattern.Length(), text);
}

bool16 ZendrelUtilities::MatchPattern(const UTF16TextChar* pattern, int32 length, const WideString& text) const {
  // A leading run of "!" negates once per "!": an even run means the pattern
  // without it. Counting instead of recursing keeps long runs cheap.
  const UTF16TextChar notUnit = FirstUnit(fWildCardNot);
  int32 nots = 0;
  while (nots < length && pattern[nots] == notUnit) ++nots;
  bool16 matched = WildCardMatch(pattern + nots, length - nots, text.GrabUTF16Buffer(), text.Length());
  return (nots % 2 == 1) ? !matched : matched;
}

bool16 ZendrelUtilities::WildCardMatch(const UTF16TextChar* pattern, int32 patternLength, const UTF16TextChar* text,
                                       int32 textLength) const {
  if (patternLength < 0 || textLength < 0) return kFalse;
  if (patternLength > 0 && !pattern) return kFalse;
  if (textLength > 0 && !text) return kFalse;
  const UTF16TextChar all = FirstUnit(fWildCardMatchAll);
  const UTF16TextChar one = FirstUnit(fWildCardMatchOne);
  // Greedy scan that remembers the last "*": on a mismatch the "*" takes one
  // more text unit and the rest of the pattern is tried again from there.
  // Earlier stars never need revisiting, because the last star can absorb
  // whatever they would have; that gives the answers of full backtracking in
  // O(pattern x text) steps.
  int32 p = 0, t = 0;
  int32 starP = -1, starT = 0;
  while (t < textLength) {
    if (p < patternLength && pattern[p] == all) {
      starP = p++;
      starT = t;
    } else if (p < patternLength && (pattern[p] == one || pattern[p] == text[t])) {
      ++p;
      ++t;
    } else if (starP >= 0) {
      p = starP + 1;
      t = ++starT;
    } else {
      return kFalse;
    }
  }
  while (p < patternLength && pattern[p] == all) ++p;
  return p == patternLength ? kTrue : kFalse;
}

bool16 ZendrelUtilities::WildCardListMatch(const WideString& patternList, const WideString& text) const {
  if (patternList == fWildCardMatchAll) return kTrue;
  if (patternList.IsEmpty()) return kFalse;
  const UTF16TextChar* units = patternList.GrabUTF16Buffer();
  bool16 matched = kFalse;
  ZendrelListSplitter splitter(patternList, fListDelimiter);
  for (int32 start = 0, length = 0; !matched && splitter.Next(start, length);) {
    TrimSpaces(units, start, length);
    if (length > 0) matched = MatchPattern(units + start, length, text);
  }
  return matched;
}

bool16 ZendrelUtilities::WildCardEventFilterMatch(const WideString& filter, const WideString& eventCode,
                                                  WideString* outArgument, int16 stripDash) const {
  if (outArgument) outArgument->clear();
  if (filter == fWildCardMatchAll) return kTrue;
  if (filter.IsEmpty()) return kFalse;
  const UTF16TextChar open = FirstUnit(fOpenParenthesis);
  const UTF16TextChar close = FirstUnit(fCloseParenthesis);
  const UTF16TextChar dash = FirstUnit(fEventDash);
  const UTF16TextChar* units = filter.GrabUTF16Buffer();

  bool16 matched = kFalse;
  // The items gathered into one entry so far are units [gathered, end of the
  // last item) of the filter: each is joined on with the delimiter it was
  // split at, so they stand there in one piece. -1: nothing gathered.
  int32 gathered = -1;
  // The first "(" of the gathered units, or -1. Only the units an item adds
  // are searched, so gathering a long argument stays linear.
  int32 openAt = -1;
  ZendrelListSplitter splitter(filter, fListDelimiter);
  for (int32 start = 0, length = 0; !matched && splitter.Next(start, length);) {
    const int32 added = gathered < 0 ? start : start - fListDelimiter.Length();
    if (gathered < 0) gathered = start;
    const int32 end = start + length;
    // An argument may hold commas: gather items until its ")" has come.
    if (openAt < 0) openAt = FindUnit(units, added, end, open);
    if (openAt >= 0 && FindUnit(units, std::max(openAt + 1, added), end, close) < 0) continue;

    int32 entry = gathered, entryLength = end - gathered;
    gathered = -1;
    openAt = -1;
    TrimSpaces(units, entry, entryLength);
    if (entryLength == 0) continue;
    const int32 entryEnd = entry + entryLength;
    int32 pattern = entry, patternLength = entryLength;
    int32 argument = 0, argumentLength = -1;  // -1: no argument
    const int32 entryOpen = FindUnit(units, entry, entryEnd, open);
    if (entryOpen >= 0) {
      const int32 closeAt = FindUnit(units, entryOpen + 1, entryEnd, close);
      if (closeAt >= 0) {
        argument = entryOpen + 1;
        argumentLength = closeAt - argument;
        patternLength = entryOpen - entry;
        TrimSpaces(units, pattern, patternLength);
      }
    }
    if (stripDash != 0) {
      const int32 dashAt = FindUnit(units, pattern, pattern + patternLength, dash);
      if (dashAt >= 0) patternLength = dashAt - pattern;
    }
    matched = MatchPattern(units + pattern, patternLength, eventCode);
    if (matched && argumentLength >= 0 && outArgument) *outArgument = WideString(units + argument, argumentLength);
  }
  return matched;
}

// ---------------------------------------------------------------------------
// Script clean-up

void ZendrelUtilities::CleanUpControlChars(WideString& text) const {
  try {
    std::u16string out;
    out.reserve(size_t(text.Length()));
    int32 lineEnds = 0;
    bool crPending = false;
    for (UTF16TextChar u : text.GetUnits()) {
      if (u == kCR) {
        if (crPending) ++lineEnds;
        crPending = true;
      } else if (u == kLF) {
        crPending = false;  // CR LF is one line end
        ++lineEnds;
      } else {
        if (crPending) ++lineEnds;
        crPending = false;
        out.append(size_t(lineEnds), kCR);
        lineEnds = 0;
        if (u >= kSpace)
          out.push_back(u);
        else if (u == kTab)
          out.push_back(kSpace);
      }
    }
    if (crPending) ++lineEnds;
    out.append(size_t(lineEnds), kCR);
    text = FromUnits(out);
  } catch (const std::bad_alloc&) {
    // The text stays as it was.
  }
}

void ZendrelUtilities::CleanUpQuotes(IDocument* document, WideString& text) const {
  if (!document) return;
  IDataBase* db = ::GetDataBase(document);
  InterfacePtr<IQuotePreferences> prefs;
  if (db) prefs = InterfacePtr<IQuotePreferences>(db, db->GetRootUID(), IID_IQUOTEPREFERENCES);
  if (!prefs) prefs = InterfacePtr<IQuotePreferences>(document, IID_IQUOTEPREFERENCES);
  if (!prefs) return;

  UTF32TextChar quotes[4] = {0, 0, 0, 0};
  prefs->GetQuotes(quotes[0], quotes[1], quotes[2], quotes[3]);
  try {
    std::u16string forms[4];
    for (int32 i = 0; i < 4; ++i) {
      if (quotes[i] == 0) continue;
      WideString w;
      w.Append(quotes[i]);
      forms[i] = w.GetUnits();
    }
    const std::u16string& in = text.GetUnits();
    std::u16string out;
    out.reserve(in.size());
    for (size_t pos = 0; pos < in.size();) {
      bool replaced = false;
      for (const std::u16string& form : forms) {
        if (!form.empty() && in.compare(pos, form.size(), form) == 0) {
          out.push_back(u'"');
          pos += form.size();
          replaced = true;
          break;
        }
      }
      if (!replaced) out.push_back(in[pos++]);
    }
    text = FromUnits(out);
  } catch (const std::bad_alloc&) {
    // The text stays as it was.
  }
}

WideString ZendrelUtilities::CompressJavaScript(const WideString& javaScript) const {
  try {
    const std::u16string& in = javaScript.GetUnits();
    std::u16string out;
    out.reserve(in.size() + 1);
    int state = 1;
    bool nl = false, sp = false, word = false, paren = false, semi = false;
    auto clear = [&] { nl = sp = word = paren = semi = false; };
    auto last = [&]() -> UTF16TextChar { return out.empty() ? UTF16TextChar(0) : out.back(); };
    auto emit = [&](UTF16TextChar u) { out.push_back(u); };
    // A pending line end ends the previous statement unless that one ended
    // in ";": emitted before any unit that starts the new line, so that the
    // rules for inserting semicolons at line ends still see it.
    auto lineEndBefore = [&] {
      if (nl && last() != u';') emit(kCR);
    };
    // "a + +b" and "a - -b" must not become "a++b" / "a--b".
    auto separateSigns = [&](UTF16TextChar next) {
      if ((sp || nl) && (next == u'+' || next == u'-') && last() == next) emit(kSpace);
    };

    size_t i = 0;
    while (i < in.size()) {
      const UTF16TextChar u = in[i];
      bool consume = true;
      switch (state) {
        case 0:
          if (u == kCR || u == kLF || u == kSpace) break;
          nl = true;
          sp = false;
          consume = false;
          state = 1;
          break;
        case 1:
          switch (u) {
            case kCR:
            case kLF:
              state = 0;
              break;
            case u'"':
            case u'\'':
              if (nl) emit(kCR);
              emit(u);
              clear();
              state = (u == u'"') ? 2 : 4;
              break;
            case u'/':
              sp = false;
              state = 6;
              break;
            case kSpace:
              if (!nl) sp = true;
              break;
            case u'(':
              lineEndBefore();
              emit(u);
              clear();
              paren = true;
              break;
            case u';':
              lineEndBefore();
              emit(u);
              clear();
              semi = true;
              break;
            case u')':
            case u'[':
            case u']':
            case u'{':
            case u'}':
            case u'+':
            case u'<':
            case u'>':
            case u'-':
            case u'.':
            case u'=':
            case u'!':
            case u'|':
            case u'&':
              if (nl && last() != u';')
                emit(kCR);
              else
                separateSigns(u);
              emit(u);
              clear();
              break;
            default:
              if (nl && !semi)
                emit(kCR);
              else if ((sp || nl) && word)
                emit(kSpace);
              emit(u);
              clear();
              word = true;
              break;
          }
          break;
        case 2:
          emit(u);
          if (u == u'"') {
            clear();
            state = 1;
          } else if (u == u'\\') {
            state = 3;
          }
          break;
        case 3:
          emit(u);
          state = 2;
          break;
        case 4:
          emit(u);
          if (u == u'\'') {
            clear();
            state = 1;
          } else if (u == u'\\') {
            state = 5;
          }
          break;
        case 5:
          emit(u);
          state = 4;
          break;
        case 6:
          if (u == u'/') {
            state = 7;
          } else if (u == u'*') {
            state = 8;
          } else {
            const bool afterParen = paren;
            lineEndBefore();
            emit(u'/');
            emit(u);
            clear();
            state = afterParen ? (u == u'\\' ? 11 : 10) : 1;
          }
          break;
        case 7:
          if (u == kCR || u == kLF) state = 0;
          break;
        case 8:
          if (u == u'*') state = 9;
          break;
        case 9:
          if (u == u'/') {
            sp = true;
            state = 1;
          } else if (u != u'*') {
            state = 8;
          }
          break;
        case 10:
          emit(u);
          if (u == u'\\') {
            state = 11;
          } else if (u == u'/') {
            clear();
            state = 1;
          }
          break;
        case 11:
          emit(u);
          state = 10;
          break;
      }
      if (consume) ++i;
    }
    return FromUnits(out);
  } catch (const std::bad_alloc&) {
    return WideString();
  }
}

// ---------------------------------------------------------------------------
// Enciphered strings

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
    return FromUnits(out);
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
    encoder->Encode(base85 ? IAsciiEncoder::kBase85Mode : IAsciiEncoder::kHexMode, bytes.data(),
                    int32(bytes.size()), encoded);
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
  text = FromUnits(out);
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
  text = FromUnits(out);
  return (!invalid && length % 4 == 0) ? kTrue : kFalse;
}

// ---------------------------------------------------------------------------
// Launching

namespace {

// A launch argument as a file URL: a POSIX path (at least two units, "/"
// but not "//" in front) becomes a file URL whose path is the given one
// escaped, so that spaces, "%", quotes and every other byte come back out of
// the URL unchanged; anything else is taken as it stands.
WideString LaunchURL(const WideString& text) {
  const std::u16string& units = text.GetUnits();
  if (units.size() < 2 || units[0] != u'/' || units[1] == u'/') return text;
  static const char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char c : text.GetUTF8String()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      url += char(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 0xF];
    }
  }
  return WideString(url);
}

// The file-system reference of a launch argument, when its URL names an
// existing file or folder.
bool ResolveLaunchArgument(const WideString& text, FSRef* ref) {
  if (text.IsEmpty()) return false;
  IDFile file;
  if (!FileUtils::FileURLToSysFile(LaunchURL(text), file)) return false;
  return FSPathMakeRef(file.GetPath(), ref) == noErr;
}

}  // namespace

int32 ZendrelUtilities::LaunchWith(const WideString& document, const WideString& application, int32 flags) const {
  if (document.IsEmpty() && application.IsEmpty()) return kFailure;
  FSRef documentRef;
  FSRef applicationRef;
  const bool hasDocument = ResolveLaunchArgument(document, &documentRef);
  const bool hasApplication = ResolveLaunchArgument(application, &applicationRef);
  if (!hasDocument && !hasApplication) return kFailure;

  // The document and the application go to the program as separate
  // arguments of a spawn, never through a shell: a path is never read as a
  // command or an option.
  LSLaunchFSRefSpec spec;
  spec.appRef = hasApplication ? &applicationRef : nil;
  spec.numDocs = hasDocument ? 1 : 0;
  spec.itemRefs = hasDocument ? &documentRef : nil;
  spec.passThruParams = nil;
  spec.launchFlags = kLSLaunchStandard;
  if (flags & kLaunchDontBringToFront) spec.launchFlags |= kLSLaunchDontSwitch;
  if (flags & kLaunchAsync) spec.launchFlags |= kLSLaunchAsync;
  const OSStatus status = LSOpenFromRefSpec(&spec, nil);
  if (status != noErr) return status;

  // Only a launched application that was named can be found among the
  // processes; one the system chose for the document leaves the host free.
  if ((flags & kLaunchModal) == 0 || !hasApplication) return noErr;
  InterfacePtr<IZendrelSessionMonitor> session(GetExecutionContextSession(), IID_IZENDRELSESSIONMONITOR);
  if (!session) return noErr;
  ProcessSerialNumber psn{0, kNoProcess};
  while (GetNextProcess(&psn) == noErr) {
    FSRef location;
    if (GetProcessBundleLocation(&psn, &location) != noErr) continue;
    if (FSCompareFSRefs(&location, &applicationRef) == noErr) {
      session->SetModalUntilTerminationOf(CZendrelProcessId(psn));
      break;
    }
  }
  return noErr;
}

void ZendrelUtilities::Sleep(const PMReal& seconds, int16 flag) const {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IWaitServiceAccess> access(session, IID_IWAITSERVICEACCESS);
  if (!access) return;
  InterfacePtr<IWaitService> wait(access, IID_IWAITSERVICE);
  if (!wait) return;
  if (flag) wait->Wait(IWaitService::kYieldOnce);
  const double ms = double(seconds) * 1000.0;
  // Whole milliseconds, the fraction dropped; a negative, NaN or huge span
  // waits nothing or the longest wait the service takes.
  if (!(ms >= 0)) return;
  wait->Wait(ms >= 2147483647.0 ? int32(2147483647) : int32(ms));
}
