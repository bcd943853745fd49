// ZendrelUtilities: the plug-in's one utilities object, an add-in on the
// host's utilities boss. Callers reach it through UtilsBoss::QueryUtils with
// IID_IZENDRELUTILITIES and release it after the call. It holds the
// characters of the list syntax that event filters, subject expressions and
// tag patterns share, and offers list splitting and joining, wildcard and
// event-filter matching, script clean-up and compression, and the
// enciphered string forms under the plug-in's cipher key.
//
// The object is created by the host with its boss and lives as long as the
// utilities boss. It keeps no state besides the syntax strings and the keyed
// cipher context, so every operation may be called re-entrantly. The list,
// matching, control-character clean-up and compression operations use
// nothing of the host, so an object made without a boss (nil) serves them
// too; the others need the running host.
//
// The cipher key is a setting of the plug-in: 54 ASCII characters, one
// default value for both builds (see GetCipherKey). A build may supply
// another key with the compile definition ZENDREL_CIPHER_KEY (a string
// literal of exactly 54 characters). Changing the key makes every document,
// scripted plug-in file and enciphered script text written under the old
// key unreadable. The key is never logged, shown or written anywhere.
#pragma once

#include <string_view>

#include "CPMUnknown.h"
#include "IZendrelUtilities.h"
#include "ZendrelBlowfish.h"

class ZendrelUtilities : public CPMUnknown<IZendrelUtilities> {
 public:
  static constexpr int32 kCipherKeyLength = 54;

  explicit ZendrelUtilities(IPMUnknown* boss);
  ~ZendrelUtilities() override;

  void CleanUpControlChars(WideString& text) const override;
  void CleanUpQuotes(IDocument* document, WideString& text) const override;
  WideString CompressJavaScript(const WideString& javaScript) const override;
  WideString DecryptString(uint32* words, int32 count) const override;
  WideString DecryptString(const WideString& text, int16 base85) const override;
  void DelimitedListToList(const WideString& list, K2Vector<WideString>& items) const override;
  uint32* EncryptString(const WideString& text, int32& count) const override;
  WideString EncryptString(const WideString& text, int16 base85) const override;
  BLOWFISH_CTX* GetBlowFishBlock() const override;
  const WideString& GetCloseParenthesis() const override { return fCloseParenthesis; }
  const WideString& GetEventDash() const override { return fEventDash; }
  const WideString& GetListDelimiter() const override { return fListDelimiter; }
  const WideString& GetOpenParenthesis() const override { return fOpenParenthesis; }
  const WideString& GetSubListDelimiter() const override { return fSubListDelimiter; }
  const WideString& GetVersionDelimiter() const override { return fVersionDelimiter; }
  const WideString& GetWildCardMatchAll() const override { return fWildCardMatchAll; }
  const WideString& GetWildCardMatchOne() const override { return fWildCardMatchOne; }
  const WideString& GetWildCardNot() const override { return fWildCardNot; }
  bool16 HexDecodeString(WideString& text) override;
  bool16 HexEncodeString(WideString& text) override;
  bool16 IsStringEqual(WideString a, WideString b, int16 flag1, int16 flag2) const override;
  // Opens a document with an application (either may be empty: the
  // document opens with the default opener, the application starts without a
  // document). Each is a POSIX path or a file URL; one that names nothing is
  // left out. Answers 1 when nothing is left to launch, else the launch
  // status (0 on success). Flags: kLaunchAsync, kLaunchDontBringToFront,
  // kLaunchModal (the host stays locked until the launched application ends;
  // only when the application was named and found among the processes).
  int32 LaunchWith(const WideString& document, const WideString& application, int32 flags) const override;
  void ListToDelimitedList(const K2Vector<WideString>& items, WideString& list) const override;
  void ReadWriteEncryptedString(IPMStream* stream, WideString& text) const override;
  void ReplaceChar(WideString& text, UTF32TextChar from, UTF32TextChar to) const override;
  // Waits `seconds` (whole milliseconds) through the host's wait service,
  // after one idle turn first when flag is set; without the service it
  // returns at once.
  void Sleep(const PMReal& seconds, int16 flag) const override;
  WideString Trim(const WideString& text) const override;
  bool16 WildCardEventFilterMatch(const WideString& filter, const WideString& eventCode, WideString* outArgument,
                                  int16 stripDash) const override;
  bool16 WildCardListMatch(const WideString& patternList, const WideString& text) const override;
  bool16 WildCardMatch(const WideString& pattern, const WideString& text) const override;

  // The raw matcher on UTF-16 units: "*" matches any run of units, "?"
  // exactly one, every other unit itself (case-sensitive). Lengths in units.
  // Worst case O(patternLength x textLength) time, constant extra space.
  bool16 WildCardMatch(const UTF16TextChar* pattern, int32 patternLength, const UTF16TextChar* text,
                       int32 textLength) const;

  // The plug-in's cipher key (kCipherKeyLength ASCII characters).
  static std::string_view GetCipherKey();

  // Where EncryptString gets its word arrays: a function answering a new
  // uint32[count] (freed with delete[]) or nil. Tests install one that fails
  // to check the out-of-memory paths; nil restores plain allocation.
  using WordAllocator = uint32* (*)(size_t count);
  static void SetWordAllocator(WordAllocator allocator);

 private:
  // WildCardMatch on units [pattern, pattern + length): the leading "!" run
  // counted, the rest given to the raw matcher.
  bool16 MatchPattern(const UTF16TextChar* pattern, int32 length, const WideString& text) const;
  // Narrows units [start, start + length) of `text` by the spaces at both
  // ends (the list items' trim).
  static void TrimSpaces(const UTF16TextChar* text, int32& start, int32& length);
  // Keys the cipher context with the plug-in's key; wipes it.
  void KeyCipher();
  void WipeCipher();

  WideString fListDelimiter;
  WideString fSubListDelimiter;
  WideString fVersionDelimiter;
  WideString fWildCardNot;
  WideString fWildCardMatchAll;
  WideString fWildCardMatchOne;
  WideString fOpenParenthesis;
  WideString fCloseParenthesis;
  WideString fEventDash;
  // Mutable because GetBlowFishBlock hands it out from a const operation, as
  // the interface requires; the object itself never changes it after keying.
  mutable BLOWFISH_CTX fBlowfish;
};
