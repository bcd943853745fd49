/*
 * Gives the sequence its own reference counting: QueryInterface adds a reference, and the last
 * Release deletes the object.
 */
#include "CommandSequence.h"

IPMUnknown* CommandSequence::QueryInterface(PMIID iid) const {
  if (iid == IID_ICOMMANDSEQUENCE || iid == PMIID(IPMUnknown::kDefaultIID)) {
    AddRef();
    return const_cast<CommandSequence*>(this);
  }
  return nil;
}

void CommandSequence::Release() const {
  if (--fRefCount == 0) delete this;
}
