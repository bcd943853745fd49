// IPlugInList on the session boss: the loaded plug-ins and their files. With
// a plug-ins folder given at start, every plug-in's file is reported inside
// that folder (under the module's file name, or the plug-in's name for a
// definition linked into the process), so that plug-ins find their folder
// there; otherwise a module's own path, and no file for a linked definition.
#include "CPMUnknown.h"
#include "HostSession.h"
#include "IPlugInList.h"
#include "objects/HostContribution.h"
#include "objects/PlugInManager.h"

namespace {

class PlugInListImpl : public CPMUnknown<IPlugInList> {
 public:
  explicit PlugInListImpl(IPMUnknown* boss) : CPMUnknown<IPlugInList>(boss) {}

  int32 GetPlugInCount() const override { return int32(PlugInManager::Get().GetLoaded().size()); }
  PluginID GetNthPlugInID(int32 index) const override {
    const auto& loaded = PlugInManager::Get().GetLoaded();
    return index >= 0 && index < int32(loaded.size()) ? loaded[size_t(index)].id : PluginID();
  }
  bool16 IsPlugInLoaded(PluginID id) const override { return PlugInManager::Get().Find(id) != nil; }
  bool16 GetPlugInFile(PluginID id, IDFile* file) const override {
    const PlugInManager::Loaded* p = PlugInManager::Get().Find(id);
    if (!p || !file) return kFalse;
    HostSession* host = HostSession::Get();
    std::string folder = host ? host->GetOptions().plugInsFolder : std::string();
    std::string base;
    if (!p->file.IsEmpty()) {
      const std::string& path = p->file.GetPath();
      size_t slash = path.rfind('/');
      base = slash == std::string::npos ? path : path.substr(slash + 1);
    } else {
      base = p->name;
    }
    if (!folder.empty() && !base.empty()) {
      while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
      *file = IDFile(folder + "/" + base);
      return kTrue;
    }
    if (p->file.IsEmpty()) return kFalse;
    *file = p->file;
    return kTrue;
  }
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<PlugInListImpl>(kPlugInListImpl, "PlugInListImpl"));
});

}  // namespace
