// ZendrelUtilities: script compression. Spaces, blank lines and comments go;
// strings and regular expressions are copied as they stand; a line end
// stays (as one CR) where leaving it out could change how the script reads.
#include <new>
#include <string>

#include "ZendrelUtilities.h"

namespace {

constexpr UTF16TextChar kCR = 0x0D;
constexpr UTF16TextChar kLF = 0x0A;
constexpr UTF16TextChar kSpace = 0x20;

// Where the compressor stands in the script.
enum class Scan {
  kLineStart,         // after a line end: blank units are skipped
  kCode,              // in code
  kQuoted,            // in a string literal
  kQuotedEscape,      // after "\" in a string literal
  kSlash,             // after a "/" in code: a comment, a division or a regular expression
  kLineComment,       // in a "//" comment
  kBlockComment,      // in a "/*" comment
  kBlockCommentStar,  // after "*" in a block comment
  kRegex,             // in a regular expression literal
  kRegexEscape,       // after "\" in a regular expression literal
};

// One pass over the script's units; each unit is handled by the function of
// the state it meets.
class Compressor {
 public:
  explicit Compressor(size_t size) { fOut.reserve(size + 1); }

  std::u16string Run(const std::u16string& in) {
    for (size_t i = 0; i < in.size();)
      if (Feed(in[i])) ++i;
    return std::move(fOut);
  }

 private:
  // Handles one unit; false when the unit must be handled again in the state
  // it moved to.
  bool Feed(UTF16TextChar u) {
    switch (fScan) {
      case Scan::kLineStart:
        return LineStart(u);
      case Scan::kCode:
        Code(u);
        break;
      case Scan::kQuoted:
        Quoted(u);
        break;
      case Scan::kQuotedEscape:
        Emit(u);
        fScan = Scan::kQuoted;
        break;
      case Scan::kSlash:
        Slash(u);
        break;
      case Scan::kLineComment:
        if (u == kCR || u == kLF) fScan = Scan::kLineStart;
        break;
      case Scan::kBlockComment:
        if (u == u'*') fScan = Scan::kBlockCommentStar;
        break;
      case Scan::kBlockCommentStar:
        BlockCommentStar(u);
        break;
      case Scan::kRegex:
        Regex(u);
        break;
      case Scan::kRegexEscape:
        Emit(u);
        fScan = Scan::kRegex;
        break;
    }
    return true;
  }

  bool LineStart(UTF16TextChar u) {
    if (u == kCR || u == kLF || u == kSpace) return true;
    fLineEnd = true;
    fSpace = false;
    fScan = Scan::kCode;
    return false;
  }

  void Code(UTF16TextChar u) {
    switch (u) {
      case kCR:
      case kLF:
        fScan = Scan::kLineStart;
        break;
      case u'"':
      case u'\'':
        if (fLineEnd) Emit(kCR);
        Emit(u);
        ClearPending();
        fQuote = u;
        fScan = Scan::kQuoted;
        break;
      case u'/':
        fSpace = false;
        fScan = Scan::kSlash;
        break;
      case kSpace:
        if (!fLineEnd) fSpace = true;
        break;
      case u'(':
      case u';':
        LineEndBefore();
        Emit(u);
        ClearPending();
        if (u == u'(')
          fAfterParen = true;
        else
          fAfterSemicolon = true;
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
        Operator(u);
        break;
      default:
        WordUnit(u);
        break;
    }
  }

  void Operator(UTF16TextChar u) {
    if (fLineEnd && Last() != u';')
      Emit(kCR);
    else if ((fSpace || fLineEnd) && (u == u'+' || u == u'-') && Last() == u)
      Emit(kSpace);  // "a + +b" and "a - -b" must not become "a++b" / "a--b"
    Emit(u);
    ClearPending();
  }

  // A unit of a name, number or keyword: one space separates it from the
  // word before.
  void WordUnit(UTF16TextChar u) {
    if (fLineEnd && !fAfterSemicolon)
      Emit(kCR);
    else if ((fSpace || fLineEnd) && fAfterWord)
      Emit(kSpace);
    Emit(u);
    ClearPending();
    fAfterWord = true;
  }

  void Quoted(UTF16TextChar u) {
    Emit(u);
    if (u == fQuote) {
      ClearPending();
      fScan = Scan::kCode;
    } else if (u == u'\\') {
      fScan = Scan::kQuotedEscape;
    }
  }

  // The unit after a "/" in code decides: a comment, or (after "(") a
  // regular expression, else a division.
  void Slash(UTF16TextChar u) {
    if (u == u'/') {
      fScan = Scan::kLineComment;
      return;
    }
    if (u == u'*') {
      fScan = Scan::kBlockComment;
      return;
    }
    const bool regex = fAfterParen;
    LineEndBefore();
    Emit(u'/');
    Emit(u);
    ClearPending();
    fScan = !regex ? Scan::kCode : (u == u'\\' ? Scan::kRegexEscape : Scan::kRegex);
  }

  // A block comment ends as a space between what stands around it.
  void BlockCommentStar(UTF16TextChar u) {
    if (u == u'/') {
      fSpace = true;
      fScan = Scan::kCode;
    } else if (u != u'*') {
      fScan = Scan::kBlockComment;
    }
  }

  void Regex(UTF16TextChar u) {
    Emit(u);
    if (u == u'\\') {
      fScan = Scan::kRegexEscape;
    } else if (u == u'/') {
      ClearPending();
      fScan = Scan::kCode;
    }
  }

  // A pending line end ends the previous statement unless that one ended in
  // ";": emitted before any unit that starts the new line, so that the rules
  // for inserting semicolons at line ends still see it.
  void LineEndBefore() {
    if (fLineEnd && Last() != u';') Emit(kCR);
  }

  void ClearPending() { fLineEnd = fSpace = fAfterWord = fAfterParen = fAfterSemicolon = false; }
  UTF16TextChar Last() const { return fOut.empty() ? UTF16TextChar(0) : fOut.back(); }
  void Emit(UTF16TextChar u) { fOut.push_back(u); }

  std::u16string fOut;
  Scan fScan = Scan::kCode;
  UTF16TextChar fQuote = 0;  // the quote that ends the string being copied
  // What stands between the last unit emitted and the next: a line end, a
  // space; and what that last unit was: a word unit, "(" or ";".
  bool fLineEnd = false;
  bool fSpace = false;
  bool fAfterWord = false;
  bool fAfterParen = false;
  bool fAfterSemicolon = false;
};

}  // namespace

WideString ZendrelUtilities::CompressJavaScript(const WideString& javaScript) const {
  try {
    const std::u16string& in = javaScript.GetUnits();
    return WideString(Compressor(in.size()).Run(in));
  } catch (const std::bad_alloc&) {
    return WideString();
  }
}
