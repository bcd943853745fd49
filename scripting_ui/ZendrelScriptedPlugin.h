// ZendrelScriptedPlugin: the scripting object of a scripted-plug-in object
// (kZendrelScriptedPluginBoss) in a document: scripts see it as an object of
// type 'ZDpl' whose parent is the document, and its script label (its script
// tag, the lower-cased base name of the file it was loaded from) is saved
// with it. Everything else is the host's CScript.
#pragma once

#include "CScript.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelScriptedPlugin : public CScript {
 public:
  explicit ZendrelScriptedPlugin(IPMUnknown* boss) : CScript(boss) {}

  ScriptID GetObjectType() const override;
};
