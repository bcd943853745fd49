// ZendrelObserverRunPageItemJavaScriptCmd: runs, at once and without the
// event queue, the scripts of the items that observe the listed items (the
// subjects) for one event code. Each observer runs once, with the listed
// subjects it observes as the event sources in the order they were listed,
// and observers run in ascending UID order. The component access rule is
// applied to the subjects only; whether an observer's script really runs is
// its script handler's decision (its event filter).
//
// Parameters on the command boss: the subjects in the item list, the event
// code in the host's string data. A missing list, code, database or document
// repository fails the command with the global error code 1 and runs
// nothing. Undo, Redo and DoNotify do nothing; the undoability is the host's
// default.
#pragma once

#include "ZendrelCommand.h"

class ZENDREL_LOCAL ZendrelObserverRunPageItemJavaScriptCmd : public ZendrelCommand {
 public:
  explicit ZendrelObserverRunPageItemJavaScriptCmd(IPMUnknown* boss);

  ~ZendrelObserverRunPageItemJavaScriptCmd() override;

 protected:
  void Do() override;
};
