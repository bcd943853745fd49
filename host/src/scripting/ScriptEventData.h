// ScriptEventData: the host's scripting request (IScriptEventData), made by
// the dispatcher for one get, put or method call and handed to the provider.
// A stack object; not shared between requests.
#pragma once

#include <optional>

#include "IScriptEventData.h"
#include "scripting/ScriptDeclarationRegistry.h"

class ScriptEventData final : public IScriptEventData {
 public:
  enum class Kind { kGet, kPut, kCall };

  explicit ScriptEventData(Kind kind, const ScriptInfo::RequestContext& context = {})
      : fKind(kind), fContext(context) {}

  bool16 IsPropertyGet() const override { return fKind == Kind::kGet; }
  bool16 IsPropertyPut() const override { return fKind == Kind::kPut; }
  bool16 HasValue(ScriptID id) const override;
  ErrorCode GetValue(ScriptID id, ScriptData& out) const override;
  void ReturnPropertyValue(const ScriptData& value) override { fPropertyValue = value; }
  void ReturnResult(const ScriptData& result) override { fResult = result; }
  const ScriptInfo::RequestContext& GetRequestContext() const override { return fContext; }
  void SetErrorString(const PMString& text) override { fError = text.GetUTF8String(); }

  // Host side: the values carried, and the answer.
  void AddValue(ScriptID id, const ScriptData& value);
  Kind GetKind() const { return fKind; }
  // The value handed back: a get prefers the property value, a call the
  // result; each falls back to the other, and to an empty value.
  ScriptData GetAnswer() const;
  const std::string& GetErrorString() const { return fError; }
  // The method or property the request is for (names parameters in errors).
  void SetMethod(const ScriptDeclarationRegistry::Method* m) { fMethod = m; }
  const ScriptDeclarationRegistry::Method* GetMethod() const { return fMethod; }

 private:
  Kind fKind;
  ScriptInfo::RequestContext fContext;
  K2Vector<KeyValuePair<ScriptID, ScriptData>> fValues;
  std::optional<ScriptData> fPropertyValue;
  std::optional<ScriptData> fResult;
  std::string fError;
  const ScriptDeclarationRegistry::Method* fMethod = nil;
};
