// ICommandFileData: a command parameter holding one file.
#include "CPMUnknown.h"
#include "ICommandFileData.h"
#include "LayoutIDs.h"
#include "objects/HostContribution.h"

namespace {

class CommandFileData : public CPMUnknown<ICommandFileData> {
 public:
  explicit CommandFileData(IPMUnknown* boss) : CPMUnknown<ICommandFileData>(boss) {}
  void Set(const IDFile& file) override { fFile = file; }
  // Hands out the member itself: the reference is good only while this object lives, and a later
  // Set changes what it shows.
  const IDFile& GetFile() const override { return fFile; }

 private:
  IDFile fFile;
};

HostContribution gContribution([](PlugInDefinition& def) {
  // Makes the class available under kCommandFileDataImpl; no boss is extended here.
  def.factories.push_back(ZZMakeFactory<CommandFileData>(kCommandFileDataImpl, "CommandFileData"));
});

}  // namespace
