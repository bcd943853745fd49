// IZendrelUtilities: the plug-in's utility object on the host's utilities
// boss: list syntax and wildcard matching, script clean-up and compression,
// string encipherment, and launching documents with applications. Every
// operation but the two hexadecimal conversions leaves the object unchanged.
#pragma once

#include "IPMUnknown.h"
#include "K2Vector.h"
#include "WideString.h"
#include "ZendrelID.h"

class IDocument;
class IPMStream;
struct BLOWFISH_CTX;

class IZendrelUtilities : public IPMUnknown {
 public:
  enum { kDefaultIID = IID_IZENDRELUTILITIES.Get() };

  virtual void CleanUpControlChars(WideString& text) const = 0;
  virtual void CleanUpQuotes(IDocument* document, WideString& text) const = 0;
  virtual WideString CompressJavaScript(const WideString& javaScript) const = 0;
  // Deciphers `count` words; the words belong to the caller.
  virtual WideString DecryptString(uint32* words, int32 count) const = 0;
  virtual WideString DecryptString(const WideString& text, int16 base85) const = 0;
  virtual void DelimitedListToList(const WideString& list, K2Vector<WideString>& items) const = 0;
  // Answers a new word buffer of `count` words that the caller frees with delete[].
  virtual uint32* EncryptString(const WideString& text, int32& count) const = 0;
  virtual WideString EncryptString(const WideString& text, int16 base85) const = 0;
  virtual BLOWFISH_CTX* GetBlowFishBlock() const = 0;
  virtual const WideString& GetCloseParenthesis() const = 0;
  virtual const WideString& GetEventDash() const = 0;
  virtual const WideString& GetListDelimiter() const = 0;
  virtual const WideString& GetOpenParenthesis() const = 0;
  virtual const WideString& GetSubListDelimiter() const = 0;
  virtual const WideString& GetVersionDelimiter() const = 0;
  virtual const WideString& GetWildCardMatchAll() const = 0;
  virtual const WideString& GetWildCardMatchOne() const = 0;
  virtual const WideString& GetWildCardNot() const = 0;
  virtual bool16 HexDecodeString(WideString& text) = 0;
  virtual bool16 HexEncodeString(WideString& text) = 0;
  virtual bool16 IsStringEqual(WideString a, WideString b, int16 flag1, int16 flag2) const = 0;
  // Flag bits of LaunchWith.
  enum : int32 { kLaunchAsync = 1, kLaunchDontBringToFront = 2, kLaunchModal = 4 };
  virtual int32 LaunchWith(const WideString& document, const WideString& application, int32 flags) const = 0;
  virtual void ListToDelimitedList(const K2Vector<WideString>& items, WideString& list) const = 0;
  virtual void ReadWriteEncryptedString(IPMStream* stream, WideString& text) const = 0;
  virtual void ReplaceChar(WideString& text, UTF32TextChar from, UTF32TextChar to) const = 0;
  virtual void Sleep(const PMReal& seconds, int16 flag) const = 0;
  virtual WideString Trim(const WideString& text) const = 0;
  virtual bool16 WildCardEventFilterMatch(const WideString& filter, const WideString& eventCode,
                                          WideString* outArgument, int16 stripDash) const = 0;
  virtual bool16 WildCardListMatch(const WideString& patternList, const WideString& text) const = 0;
  virtual bool16 WildCardMatch(const WideString& pattern, const WideString& text) const = 0;
};
