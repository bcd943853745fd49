// Compact texts of scripting values and data stores, so that tests compare
// and print a value as one short string: "()" for empty, quoted strings,
// numbers, true/false, lists in brackets and stores as "key=value;" runs.
// Types without a text of their own show as "type<n>".
#pragma once

#include <string>

#include "ScriptData.h"
#include "ZendrelTypes.h"

namespace zztest {

class ValueText {
 public:
  static std::string Of(const ScriptData& v) {
    switch (v.GetType()) {
      case ScriptData::kEmpty:
        return "()";
      case ScriptData::kString: {
        PMString s;
        v.GetPMString(s);
        return "'" + s.GetUTF8String() + "'";
      }
      case ScriptData::kInt32: {
        int32 n = 0;
        v.GetInt32(n);
        return std::to_string(n);
      }
      case ScriptData::kBoolean: {
        bool16 b = kFalse;
        v.GetBoolean(b);
        return b ? "true" : "false";
      }
      case ScriptData::kList: {
        std::string out = "[";
        for (const ScriptData& e : v.PeekList()) out += (out.size() > 1 ? "," : "") + Of(e);
        return out + "]";
      }
      default:
        return "type" + std::to_string(v.GetType());
    }
  }

  static std::string Of(const DataStore& store) {
    std::string out;
    for (const auto& record : store) out += record.Key().GetUTF8String() + "=" + Of(record.Value()) + ";";
    return out;
  }
};

}  // namespace zztest
