// ZendrelContextMenuRebuildCmd: rebuilds the context-menu entries of the one
// listed object (the action component boss) from the current selection. Its
// work never forms an undo step of its own. A list of other than one object
// fails the command; an object without the entries is passed over.
//
// The action component boss lies in no database, so it has no UID to stand
// in the item list: the list holds one entry without a database for it, and
// the object itself is handed over with SetObject.
#pragma once

#include "InterfacePtr.h"
#include "ZendrelCommand.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelContextMenuRebuildCmd : public ZendrelCommand {
 public:
  explicit ZendrelContextMenuRebuildCmd(IPMUnknown* boss);
  ~ZendrelContextMenuRebuildCmd() override;

  // The object the item list's one entry stands for (held until the
  // command goes).
  void SetObject(IPMUnknown* object);

 protected:
  void Do() override;

 private:
  InterfacePtr<IPMUnknown> fObject;
};
