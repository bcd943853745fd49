// ZendrelScriptedPluginCollectionHelper: static functions for the plug-in's
// scripted-plug-in files. GetPluginsFolder finds the folder that holds the
// plug-in's own file; the scripted-plug-in files and the menu name folder
// live there. No instances, no state: every function is re-entrant.
// Declared here because the document monitor (event engine) finds the folder
// through it when it loads a document's scripted plug-ins; the definition is
// the scripted-plug-in code's (scripting_ui).
#pragma once

#include "IDFile.h"
#include "ZZTypes.h"

class ZendrelScriptedPluginCollectionHelper {
 public:
  ZendrelScriptedPluginCollectionHelper() = delete;

  // The folder of the plug-in's file, as the session's plug-in list reports
  // that file: 0 with `folder` set on success; 1 (folder undefined) when
  // there is no session, no plug-in list, no known file for the plug-in, or
  // no existing folder above the file. Never shows a message.
  static int32 GetPluginsFolder(IDFile& folder);
};
