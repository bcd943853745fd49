// The document command bosses with their parameter interfaces.
#include "HostIDs.h"
#include "LayoutIDs.h"
#include "doccommands/CloseDocCmd.h"
#include "doccommands/NewDocCmd.h"
#include "doccommands/OpenDocCmd.h"
#include "doccommands/QuitCmd.h"
#include "doccommands/RevertDocCmd.h"
#include "doccommands/SaveAsDocCmd.h"
#include "doccommands/SaveDocCmd.h"
#include "objects/HostContribution.h"

namespace {

// Factories come first, then the bosses that name the same implementation IDs for IID_ICOMMAND. A
// new command needs both entries, with matching IDs.
void Fill(PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<NewDocCmd>(kNewDocCmdImpl, "NewDocCmd"));
  def.factories.push_back(ZZMakeFactory<OpenDocCmd>(kOpenDocCmdImpl, "OpenDocCmd"));
  def.factories.push_back(ZZMakeFactory<SaveDocCmd>(kSaveDocCmdImpl, "SaveDocCmd"));
  def.factories.push_back(ZZMakeFactory<SaveAsDocCmd>(kSaveAsDocCmdImpl, "SaveAsDocCmd"));
  // The same C++ class as the line above under a second ID. SaveAsDocCmd tells the two apart by
  // the boss class it runs on, not by this ID.
  def.factories.push_back(ZZMakeFactory<SaveAsDocCmd>(kSaveACopyDocCmdImpl, "SaveAsDocCmd"));
  def.factories.push_back(ZZMakeFactory<CloseDocCmd>(kCloseDocCmdImpl, "CloseDocCmd"));
  def.factories.push_back(ZZMakeFactory<RevertDocCmd>(kRevertDocCmdImpl, "RevertDocCmd"));
  def.factories.push_back(ZZMakeFactory<QuitCmd>(kQuitCmdImpl, "QuitCmd"));

  // Parameter bindings shared by the bosses below. DocCommands fills a parameter only if the boss
  // has its interface, so leaving a binding out drops that parameter without an error.
  const InterfaceBinding uiFlags{IID_IUIFLAGDATA, kUIFlagDataImpl};
  const InterfaceBinding file{IID_ICOMMANDFILEDATA, kCommandFileDataImpl};
  const InterfaceBinding boolean{IID_IBOOLDATA, kBoolDataImpl};
  const InterfaceBinding integer{IID_IINTDATA, kIntDataImpl};
  def.bosses.push_back(
      BossDefinition{kNewDocCmdBoss, "kNewDocCmdBoss", kInvalidClass, {{IID_ICOMMAND, kNewDocCmdImpl}, uiFlags}});
  // The file binding is how the path given to DocCommands::Open reaches the command.
  def.bosses.push_back(BossDefinition{
      kOpenDocCmdBoss, "kOpenDocCmdBoss", kInvalidClass, {{IID_ICOMMAND, kOpenDocCmdImpl}, uiFlags, file}});
  // No file binding, because a plain save writes to the file the document already has.
  def.bosses.push_back(
      BossDefinition{kSaveDocCmdBoss, "kSaveDocCmdBoss", kInvalidClass, {{IID_ICOMMAND, kSaveDocCmdImpl}, uiFlags}});
  // DocCommands::SaveAs passes no flag, so the boolean is set to 0 on that route.
  def.bosses.push_back(BossDefinition{kSaveAsDocCmdBoss,
                                      "kSaveAsDocCmdBoss",
                                      kInvalidClass,
                                      {{IID_ICOMMAND, kSaveAsDocCmdImpl}, uiFlags, file, boolean}});
  def.bosses.push_back(BossDefinition{kSaveACopyDocCmdBoss,
                                      "kSaveACopyDocCmdBoss",
                                      kInvalidClass,
                                      {{IID_ICOMMAND, kSaveACopyDocCmdImpl}, uiFlags, file, boolean}});
  def.bosses.push_back(
      BossDefinition{kCloseDocCmdBoss, "kCloseDocCmdBoss", kInvalidClass, {{IID_ICOMMAND, kCloseDocCmdImpl}, uiFlags}});
  def.bosses.push_back(BossDefinition{
      kRevertDocCmdBoss, "kRevertDocCmdBoss", kInvalidClass, {{IID_ICOMMAND, kRevertDocCmdImpl}, uiFlags}});
  // There is no UI flag here, so the suppress-UI step in DocCommands does nothing for a quit. The
  // boolean carries the choice to save first.
  def.bosses.push_back(
      BossDefinition{kQuitCmdBoss, "kQuitCmdBoss", kInvalidClass, {{IID_ICOMMAND, kQuitCmdImpl}, boolean, integer}});
  // Runs the same QuitCmd, whose class check ignores the boolean for this boss, so nothing is
  // saved.
  def.bosses.push_back(BossDefinition{kQuitWithoutSaveCmdBoss,
                                      "kQuitWithoutSaveCmdBoss",
                                      kInvalidClass,
                                      {{IID_ICOMMAND, kQuitCmdImpl}, boolean, integer}});
}

// Nothing refers to this object by name; its constructor, run during static initialisation, is
// what hands Fill over.
HostContribution gDocCommands(&Fill);

}  // namespace
