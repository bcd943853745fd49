// ZendrelSuiteLayoutCSB: the selection suite of the layout selection, on
// the host's layout concrete-selection boss. Its target is the layout
// target's item list with standoffs stripped and the items of locked
// parents kept. The same class serves the boss's selection extension
// (ZendrelSuiteLayoutSelectionExt).
#pragma once

#include "SelectionExt.h"
#include "ZendrelSuiteCSB.h"

class ZENDREL_LOCAL ZendrelSuiteLayoutCSB : public ZendrelSuiteCSB {
 public:
  explicit ZendrelSuiteLayoutCSB(IPMUnknown* boss) : ZendrelSuiteCSB(boss) {}
  ~ZendrelSuiteLayoutCSB() override;

 protected:
  UIDList GetTarget() override;
};

// The layout selection boss's extension: forwards to the suite on its boss.
using ZendrelSuiteLayoutSelectionExt = SelectionExt<ZendrelSuiteLayoutCSB>;
