// IScriptEventData: one scripting request as the host hands it to a script
// provider: a property get, a property put, or a method call, with its values
// (the put value under the property's own ID, the parameters of a method under
// their IDs) and the request context. The provider hands its answer back
// through ReturnPropertyValue (property values) or ReturnResult (method
// results); both may be used on one request, and the host picks the one that
// fits the request (a get prefers the property value, a call the result; each
// falls back to the other). The request lives for one provider call on the
// host's thread; providers do not keep it.
#pragma once

#include "PMString.h"
#include "ScriptData.h"
#include "ScriptInfo.h"

class IScriptEventData {
 public:
  virtual ~IScriptEventData() = default;

  virtual bool16 IsPropertyGet() const = 0;
  virtual bool16 IsPropertyPut() const = 0;
  // The request carries a value under `id` (a parameter, or the put value).
  virtual bool16 HasValue(ScriptID id) const = 0;
  // The value under `id`; kMissingParameterError (and `out` unchanged) when
  // there is none.
  virtual ErrorCode GetValue(ScriptID id, ScriptData& out) const = 0;

  virtual void ReturnPropertyValue(const ScriptData& value) = 0;
  virtual void ReturnResult(const ScriptData& result) = 0;

  virtual const ScriptInfo::RequestContext& GetRequestContext() const = 0;

  // A text for the error this request ends with; the host shows it instead
  // of the error string of the returned code (used by the parameter-error
  // utility to name the parameter).
  virtual void SetErrorString(const PMString& text) = 0;
};
