#include "ZendrelScriptedPlugin.h"

#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelScriptedPlugin, kZendrelScriptedPluginImpl, kPersistent);

// The parent is CScript's: the root object of the object's database, which
// for a scripted-plug-in object is its document.
ScriptID ZendrelScriptedPlugin::GetObjectType() const { return kZendrelScriptedPluginObjectType; }
