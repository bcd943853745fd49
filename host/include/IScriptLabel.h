// The keys under which scripting labels are kept. An object has one default
// label (IScript::GetTag); the key names it in IScriptUtils::SetScriptLabel.
#pragma once

class IScriptLabel {
 public:
  static constexpr const char* kDefaultScriptLabelKey = "Label";
};
