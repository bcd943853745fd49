// ZendrelRunPageItemJavaScriptCmd: runs the scripts of the listed items at
// once for one event code, without the event queue (script menu items,
// context-menu entries, the selection suite's runs). Each item's script runs
// through its own script handler, which still applies the item's event
// filter, with the item itself as the only event source; so the record
// changes the scripts cause belong to this command's processing.
//
// Parameters on the command boss: the items in the item list, the event code
// in the host's string data, the skip-access flag in the host's 16-bit data
// (non-zero: items the component access rule refuses run too). Missing input
// fails the command with the global error code 1 and runs nothing. The
// command changes nothing itself: Undo, Redo and DoNotify do nothing, and its
// undoability is the host's default. Re-entrant: a script may process further
// commands, this one included.
#pragma once

#include "ZendrelCommand.h"

class ZENDREL_LOCAL ZendrelRunPageItemJavaScriptCmd : public ZendrelCommand {
 public:
  explicit ZendrelRunPageItemJavaScriptCmd(IPMUnknown* boss);

  ~ZendrelRunPageItemJavaScriptCmd() override;

 protected:
  void Do() override;
};
