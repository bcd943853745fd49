// ZendrelLoadScriptedPluginsCmd: loads the scripted plug-ins of one folder
// into a document. The document's monitor processes it once, when the
// document first comes to the front. It hands every ".spln" file of the
// folder (the extension in any letter case; the folder only, never its
// subfolders) to the document's scripted-plug-in collection, lets the
// collection finish the scan, and broadcasts "docLoaded" to the document's
// items. It runs no script itself: the scripts run later from the queue.
//
// Parameters: the document in the item list (its first item), the folder in
// the host's file data. Without the document, its collection, its monitor or
// the folder the command fails with the global error code 1 and loads
// nothing. Its work never forms an undo step of its own: it joins the newest
// step of the document (the load is not something the user did), and Undo,
// Redo and DoNotify do nothing.
#pragma once

#include "ZendrelCommand.h"

class ZENDREL_LOCAL ZendrelLoadScriptedPluginsCmd : public ZendrelCommand {
 public:
  explicit ZendrelLoadScriptedPluginsCmd(IPMUnknown* boss);

  ~ZendrelLoadScriptedPluginsCmd() override;

 protected:
  void Do() override;
};
