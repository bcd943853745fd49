/*
 * Keeps the values of one request as a flat list with one entry per ID, and picks the answer the
 * provider left.
 */
#include "scripting/ScriptEventData.h"

#include "ScriptingIDs.h"

bool16 ScriptEventData::HasValue(ScriptID id) const {
  for (const auto& kv : fValues)
    if (kv.Key() == id) return kTrue;
  return kFalse;
}

// Leaves `out` untouched when the ID is absent.
ErrorCode ScriptEventData::GetValue(ScriptID id, ScriptData& out) const {
  for (const auto& kv : fValues)
    if (kv.Key() == id) {
      out = kv.Value();
      return kSuccess;
    }
  return kMissingParameterError;
}

// Replaces an existing value, which keeps IDs unique; lookups stop at the first match.
void ScriptEventData::AddValue(ScriptID id, const ScriptData& value) {
  for (auto& kv : fValues)
    if (kv.Key() == id) {
      kv.Value() = value;
      return;
    }
  fValues.push_back(KeyValuePair<ScriptID, ScriptData>(id, value));
}

ScriptData ScriptEventData::GetAnswer() const {
  // A call looks at its result first, a get or put at the property value.
  const std::optional<ScriptData>& first = fKind == Kind::kCall ? fResult : fPropertyValue;
  const std::optional<ScriptData>& second = fKind == Kind::kCall ? fPropertyValue : fResult;
  if (first) return *first;
  if (second) return *second;
  return ScriptData();
}
