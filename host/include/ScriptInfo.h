// ScriptInfo::RequestContext: the circumstances of one scripting request: the
// scripting language and the specifier format objects are written in. The
// JavaScript manager hands out its context (IScriptManager); the scripting
// utilities, the request (IScriptEventData) and unit conversions take it.
// A plain value; copies are independent.
#pragma once

#include "ZZTypes.h"

namespace ScriptInfo {

// The host's scripting languages.
enum ScriptLanguage : int32 { kJavaScriptLanguage = ZZ_FOURCC("js  ") };
// The host's object specifier format.
constexpr ScriptID kDefaultSpecifierFormat = ZZ_FOURCC("Dflt");

class RequestContext {
 public:
  RequestContext() = default;
  RequestContext(ScriptLanguage language, ScriptID specifierFormat) : fLanguage(language), fFormat(specifierFormat) {}

  ScriptLanguage GetLanguage() const { return fLanguage; }
  ScriptID GetSpecifierFormat() const { return fFormat; }

  friend bool operator==(const RequestContext& a, const RequestContext& b) {
    return a.fLanguage == b.fLanguage && a.fFormat == b.fFormat;
  }

 private:
  ScriptLanguage fLanguage = kJavaScriptLanguage;
  ScriptID fFormat = kDefaultSpecifierFormat;
};

}  // namespace ScriptInfo
