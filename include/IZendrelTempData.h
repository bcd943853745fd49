// IZendrelTempData: the temporary data store of a scripted object: keyed
// scripting values kept for the session and never saved with the document.
// Its record under the empty key carries a script's answer to a direct run.
#pragma once

#include "IPMUnknown.h"
#include "ScriptData.h"
#include "WideString.h"
#include "ZendrelID.h"
#include "ZendrelTypes.h"

class IZendrelTempData : public IPMUnknown {
 public:
  enum { kDefaultIID = IID_IZENDRELTEMPDATA.Get() };

  virtual const TempDataStore& GetTempDataStore() const = 0;
  virtual const ScriptData& GetTempDataStoreRecord(const WideString& key) const = 0;
  virtual void SetTempDataStore(const TempDataStore& store) = 0;
  virtual void SetTempDataStoreRecord(const ScriptData& value, const WideString& key) = 0;
};
