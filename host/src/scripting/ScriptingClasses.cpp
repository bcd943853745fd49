// The scripting area's classes and the host's own scripting declarations:
// the JavaScript manager boss, the set-label command, the host's provider,
// the utilities on the utilities boss, IScript and the marker on the
// application boss (the `app` object), the marker on the workspace.
#include "HostIDs.h"
#include "ICommand.h"
#include "ScriptingIDs.h"
#include "objects/HostContribution.h"
#include "scripting/ScriptDeclarationRegistry.h"

namespace {

void Fill(PlugInDefinition& def) {
  // Only the address is passed here, before any declaration has been added, so the registry must
  // read the definition later and the definition must outlive that use.
  ScriptDeclarationRegistry::SetHostDefinition(&def);
  def.bosses.push_back(
      BossDefinition{kJavaScriptManagerBoss,
                     "kJavaScriptManagerBoss",
                     kInvalidClass,
                     {{IID_ISCRIPTMANAGER, kJavaScriptManagerImpl}, {IID_ISCRIPTRUNNER, kScriptRunnerImpl}}});
  // The command and its label data share one boss because SetScriptLabelCmd queries itself for
  // ILabelData; without that entry its Do returns before setting any label.
  def.bosses.push_back(BossDefinition{kSetScriptLabelCmdBoss,
                                      "kSetScriptLabelCmdBoss",
                                      kInvalidClass,
                                      {{IID_ICOMMAND, kSetScriptLabelCmdImpl}, {IID_ILABELDATA, kLabelDataImpl}}});
  // ScriptDispatcher creates this boss by class ID and asks it for IScriptProvider. All four
  // properties below name it, so they share one cached provider, which tells them apart by script
  // ID.
  def.bosses.push_back(BossDefinition{kHostScriptProviderBoss,
                                      "kHostScriptProviderBoss",
                                      kInvalidClass,
                                      {{IID_ISCRIPTPROVIDER, kHostScriptProviderImpl}}});
  def.addIns.push_back(AddInDefinition{kUtilsBoss,
                                       {{IID_ISCRIPTUTILS, kScriptUtilsImpl},
                                        {IID_ISCRIPTERRORUTILS, kScriptErrorUtilsImpl},
                                        {IID_IRUNSCRIPTUTILS, kRunScriptUtilsImpl}}});
  // ScriptSpecifier::Resolve answers "application" by querying the application object for
  // IID_ISCRIPT, the interface supplied here.
  def.addIns.push_back(
      AddInDefinition{kAppScriptingBoss, {{IID_ISCRIPT, kAppScriptImpl}, {IID_ISCRIPTMARKER, kScriptMarkerImpl}}});
  def.addIns.push_back(AddInDefinition{kWorkspaceBoss, {{IID_ISCRIPTMARKER, kScriptMarkerImpl}}});

  ScriptDeclarationSet set;
  set.objectTypes.push_back(ScriptObjectTypeDeclaration{kApplicationObjectScriptType, "Application", {}, {}});
  set.objectTypes.push_back(
      ScriptObjectTypeDeclaration{kDocumentObjectScriptType, "Document", {}, {kApplicationObjectScriptType}});
  // Declared for any object, so this is the last place a lookup reaches: a "label" declared for a
  // specific type is found before it. Not being read-only, it keeps the provider's own status when
  // a put is not handled.
  set.properties.push_back(ScriptPropertyDeclaration{"label",
                                                     kLabelPropertyScriptID,
                                                     ScriptValueType::kString,
                                                     kFalse,
                                                     kHostScriptProviderBoss,
                                                     {kAnyObjectScriptType}});
  // The read-only flag does not stop a put from reaching the provider; it makes the dispatcher
  // report an unhandled one as a read-only error.
  set.properties.push_back(ScriptPropertyDeclaration{"parent",
                                                     kParentPropertyScriptID,
                                                     ScriptValueType::kObject,
                                                     kTrue,
                                                     kHostScriptProviderBoss,
                                                     {kAnyObjectScriptType}});
  // Tied to the application type, unlike the two above, so "name" and "version" are found through
  // this declaration only for types whose lookup chain includes the application.
  set.properties.push_back(ScriptPropertyDeclaration{"name",
                                                     kNamePropertyScriptID,
                                                     ScriptValueType::kString,
                                                     kTrue,
                                                     kHostScriptProviderBoss,
                                                     {kApplicationObjectScriptType}});
  set.properties.push_back(ScriptPropertyDeclaration{"version",
                                                     kVersionPropertyScriptID,
                                                     ScriptValueType::kString,
                                                     kTrue,
                                                     kHostScriptProviderBoss,
                                                     {kApplicationObjectScriptType}});
  // The set is copied into the definition, so it has to be complete by now; later changes to the
  // local one would not reach the registry.
  def.scripting.push_back(set);
}

// Constructing this file-scope object hands Fill over to the host. Fill has internal linkage and
// nothing else here refers to it, so without this line none of the classes or declarations above
// would be added.
HostContribution gScripting(&Fill);

}  // namespace
