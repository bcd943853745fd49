// IDocumentCommandUtils on the utilities boss: the document command classes
// and the close and save commands for a document.
#include "CPMUnknown.h"
#include "CmdUtils.h"
#include "IDocumentCommandUtils.h"
#include "IUIFlagData.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "objects/HostContribution.h"

namespace {

// Keeps no state: the class tests compare IDs, and the two create methods share Make. Commands are
// prepared here but not processed; that is left to the caller.
class DocumentCommandUtils : public CPMUnknown<IDocumentCommandUtils> {
 public:
  explicit DocumentCommandUtils(IPMUnknown* boss) : CPMUnknown<IDocumentCommandUtils>(boss) {}

  // Matches the close class alone. Quit and revert also close documents through CloseNow, yet
  // answer false here.
  bool16 IsCloseCommand(ClassID cls) const override { return cls == kCloseDocCmdBoss; }
  bool16 IsSaveCommand(ClassID cls) const override { return cls == kSaveDocCmdBoss; }
  // Save, save as and save a copy are three distinct classes, so a caller interested in all saving
  // must ask all three questions.
  bool16 IsSaveAsCommand(ClassID cls) const override { return cls == kSaveAsDocCmdBoss; }
  bool16 IsSaveACopyCommand(ClassID cls) const override { return cls == kSaveACopyDocCmdBoss; }

  ICommand* CreateCloseCommand(const UIDRef& document, K2::UIFlags uiFlags) const override {
    return Make(kCloseDocCmdBoss, document, uiFlags);
  }
  ICommand* CreateSaveCommand(const UIDRef& document, K2::UIFlags uiFlags) const override {
    return Make(kSaveDocCmdBoss, document, uiFlags);
  }

 private:
  // The reference from CreateCommand passes to the caller, who must release it or hold the result
  // in an InterfacePtr.
  static ICommand* Make(ClassID cls, const UIDRef& document, K2::UIFlags uiFlags) {
    ICommand* cmd = CmdUtils::CreateCommand(cls);
    if (!cmd) return nil;
    // The reference becomes the sole item, which is where DocCommand::ItemDocument looks first.
    cmd->SetItemList(UIDList(document));
    // The caller's choice is stored as given, unlike DocCommands, which suppresses UI.
    if (InterfacePtr<IUIFlagData> flags(cmd, IID_IUIFLAGDATA); flags) flags->Set(uiFlags);
    return cmd;
  }
};

// Joins the existing utilities boss as an add-in, so no boss is defined here.
HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<DocumentCommandUtils>(kDocumentCommandUtilsImpl, "DocumentCommandUtils"));
  def.addIns.push_back(AddInDefinition{kUtilsBoss, {{IID_IDOCUMENTCOMMANDUTILS, kDocumentCommandUtilsImpl}}});
});

}  // namespace
