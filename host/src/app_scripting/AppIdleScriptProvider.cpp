// The script provider of `app.idle(milliseconds)`, with its class and its
// scripting declaration. The method answers nothing; a missing, negative or
// too large span is refused as a parameter error before any time passes.
#include "CScriptProvider.h"
#include "IScriptEventData.h"
#include "IdleTime.h"
#include "ScriptingDeclarations.h"
#include "ScriptingIDs.h"
#include "app_scripting/AppScriptingIDs.h"
#include "objects/HostContribution.h"

namespace {

class AppIdleScriptProvider : public CScriptProvider {
 public:
  explicit AppIdleScriptProvider(IPMUnknown* boss) : CScriptProvider(boss) {}

  ErrorCode HandleEvent(ScriptID id, IScriptEventData* data, IScript* target) override {
    if (id != kIdleMethodScriptID) return CScriptProvider::HandleEvent(id, data, target);
    if (!data) return kFailure;
    ScriptData value;
    if (data->GetValue(kMillisecondsParameterScriptID, value) != kSuccess || value.IsEmpty())
      return kMissingParameterError;
    PMReal ms = 0;
    if (value.GetReal(ms) != kSuccess) return kInvalidParameterError;
    double span = ms;
    // NaN fails both comparisons and is refused with the out-of-range spans.
    if (!(span >= 0 && span <= double(IdleTime::kMaxSpanMs))) return kInvalidParameterError;
    if (!IdleTime::Pass(int64(span))) return kFailure;
    return kSuccess;
  }
};

void Fill(PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<AppIdleScriptProvider>(kAppIdleScriptProviderImpl, "AppIdleScriptProvider"));
  def.bosses.push_back(BossDefinition{kAppIdleScriptProviderBoss,
                                      "kAppIdleScriptProviderBoss",
                                      kInvalidClass,
                                      {{IID_ISCRIPTPROVIDER, kAppIdleScriptProviderImpl}}});
  ScriptDeclarationSet set;
  set.methods.push_back(
      ScriptMethodDeclaration{"idle",
                              kIdleMethodScriptID,
                              {{"milliseconds", kMillisecondsParameterScriptID, ScriptValueType::kReal, kTrue}},
                              ScriptValueType::kNone,
                              kAppIdleScriptProviderBoss,
                              {kApplicationObjectScriptType}});
  def.scripting.push_back(set);
}

HostContribution gContribution(&Fill);

}  // namespace
