// ZendrelEventIDCodeTranslator: the session's one translator between event
// IDs and event codes of the plug-in's fixed 30-word event vocabulary. It
// lives on the translator service boss, which the host makes when the
// service is first asked for; callers reach it through the service registry
// and hold it with an InterfacePtr.
//
// The vocabulary is built once by the constructor and never changes, so the
// translator may be called re-entrantly from anywhere.
#pragma once

#include "CPMUnknown.h"
#include "IZendrelEventIDCodeTranslator.h"
#include "K2Vector.h"
#include "WideString.h"

class ZendrelEventIDCodeTranslator : public CPMUnknown<IZendrelEventIDCodeTranslator> {
 public:
  explicit ZendrelEventIDCodeTranslator(IPMUnknown* boss);

  // The ID of the word that equals the code exactly (case-sensitive, no
  // suffix allowed), else -1.
  int32 TranslateEventCodeToID(const WideString& eventCode) override;
  // The word of the ID; the shared empty string for an ID out of range.
  const WideString& TranslateEventIDToCode(int32 eventID) override;

 private:
  // The words in ID order: position is the event ID.
  K2Vector<WideString> fEventCodes;
};
