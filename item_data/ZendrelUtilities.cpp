// ZendrelUtilities: the object, the list syntax and its lists, script
// clean-up. Matching, compression, the cipher and launching have their own
// files.
#include "ZendrelUtilities.h"

#include <new>
#include <string>

#include "IDataBase.h"
#include "IDocument.h"
#include "IQuotePreferences.h"
#include "InterfacePtr.h"
#include "ZendrelFactoryList.h"
#include "ZendrelHelper.h"
#include "ZendrelListSplitter.h"

ZENDREL_REGISTER_FACTORY(ZendrelUtilities, kZendrelUtilitiesImpl, kPlain);

namespace {

// The list syntax, in the order of the object's fields.
const char* const kSyntaxChars[9] = {",", ";", ".", "!", "*", "?", "(", ")", "-"};

constexpr UTF16TextChar kCR = 0x0D;
constexpr UTF16TextChar kLF = 0x0A;
constexpr UTF16TextChar kSpace = 0x20;
constexpr UTF16TextChar kTab = 0x09;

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
  KeyCipher();
}

ZendrelUtilities::~ZendrelUtilities() { WipeCipher(); }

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

void ZendrelUtilities::TrimSpaces(const UTF16TextChar* text, int32& start, int32& length) {
  while (length > 0 && text[start] == kSpace) {
    ++start;
    --length;
  }
  while (length > 0 && text[start + length - 1] == kSpace) --length;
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

// Items are joined as they are, without trimming or escaping and with no blank after the
// delimiter. An empty vector gives an empty list.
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

// The comparison runs on PMString copies, so it follows that class's rules and not unit-by-unit
// equality. Only the low byte of each flag counts: 256 is passed on as 0.
bool16 ZendrelUtilities::IsStringEqual(WideString a, WideString b, int16 flag1, int16 flag2) const {
  PMString pa = ZendrelHelper::WideToPMString(a);
  PMString pb = ZendrelHelper::WideToPMString(b);
  return pa.IsEqual(pb, bool8(flag1 & 0xFF), bool8(flag2 & 0xFF)) ? kTrue : kFalse;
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
    text = WideString(out);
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
    text = WideString(out);
  } catch (const std::bad_alloc&) {
    // The text stays as it was.
  }
}
