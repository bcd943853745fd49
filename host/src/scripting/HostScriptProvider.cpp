// The host's own script provider: the label and parent of every object, and
// the application's name and version.
#include "CScriptProvider.h"
#include "IScript.h"
#include "IScriptEventData.h"
#include "IScriptLabel.h"
#include "IScriptUtils.h"
#include "InterfacePtr.h"
#include "UtilsBoss.h"
#include "objects/HostContribution.h"

namespace {

class HostScriptProvider : public CScriptProvider {
 public:
  explicit HostScriptProvider(IPMUnknown* boss) : CScriptProvider(boss) {}

  ErrorCode AccessProperty(ScriptID id, IScriptEventData* data, IScript* target) override {
    if (!data || !target) return kFailure;
    switch (id) {
      case kLabelPropertyScriptID:
        return AccessLabel(data, target);
      case kParentPropertyScriptID:
        return AccessParent(data, target);
      case kNamePropertyScriptID:
        return ReadOnlyString(data, "zizizodo");
      case kVersionPropertyScriptID:
        return ReadOnlyString(data, ZZ_HOST_CS3 ? "5.0" : "4.0");
      default:
        return CScriptProvider::AccessProperty(id, data, target);
    }
  }

 private:
  static ErrorCode ReadOnlyString(IScriptEventData* data, const char* text) {
    // A put is refused before anything is returned, so scripts see the name and version as
    // constants.
    if (data->IsPropertyPut()) return kReadOnlyPropertyError;
    data->ReturnPropertyValue(ScriptData(text));
    return kSuccess;
  }

  static ErrorCode AccessLabel(IScriptEventData* data, IScript* target) {
    if (data->IsPropertyGet()) {
      data->ReturnPropertyValue(ScriptData(target->GetTag()));
      return kSuccess;
    }
    ScriptData value;
    PMString tag;
    if (data->GetValue(kLabelPropertyScriptID, value) != kSuccess || value.GetPMString(tag) != kSuccess)
      return kInvalidParameterError;
    InterfacePtr<IScriptUtils> utils(UtilsBoss::QueryUtils<IScriptUtils>());
    if (!utils) return kFailure;
    K2Vector<IScript*> objects;
    objects.push_back(target);
    return utils->SetScriptLabel(objects, data->GetRequestContext(), tag,
                                 PMString(IScriptLabel::kDefaultScriptLabelKey));
  }
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<HostScriptProvider>(kHostScriptProviderImpl, "HostScriptProvider"));
});

}  // namespace
