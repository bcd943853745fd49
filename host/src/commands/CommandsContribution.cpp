// The command area's classes: the session's command processor and undo history.
#include "HostIDs.h"
#include "commands/CommandAreaIDs.h"
#include "commands/CommandProcessor.h"
#include "commands/UndoHistory.h"
#include "objects/HostContribution.h"

namespace {

// Registers a factory for each implementation, then adds both interfaces to the session boss. The
// implementation IDs in the add-in must match those given to the factories, or the boss could not
// find them.
void Fill(PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<CommandProcessor>(kCommandProcessorImpl, "CommandProcessor"));
  def.factories.push_back(ZZMakeFactory<UndoHistory>(kUndoHistoryImpl, "UndoHistory"));
  def.addIns.push_back(AddInDefinition{
      kSessionBoss, {{IID_ICOMMANDPROCESSOR, kCommandProcessorImpl}, {IID_IUNDOHISTORY, kUndoHistoryImpl}}});
}

HostContribution gCommands(&Fill);

}  // namespace
