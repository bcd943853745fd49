// IZendrelEventIDCodeTranslator: translates between the event codes of the
// event vocabulary and their numeric event IDs. One translator serves the
// whole session through the plug-in's own service.
#pragma once

#include "IPMUnknown.h"
#include "WideString.h"
#include "ZendrelEvents.h"
#include "ZendrelID.h"

class IZendrelEventIDCodeTranslator : public IPMUnknown {
 public:
  enum { kDefaultIID = IID_IZENDRELEVENTIDCODETRANSLATOR.Get() };

  virtual int32 TranslateEventCodeToID(const WideString& eventCode) = 0;
  virtual const WideString& TranslateEventIDToCode(int32 eventID) = 0;
};
