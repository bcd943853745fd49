// Stream helpers shared by the layout's persistent implementations: a UID
// list read or written through one routine, with its count checked against
// what the stream still holds so that a damaged stream never makes a reader
// allocate or loop beyond its data.
#pragma once

#include "IPMStream.h"
#include "K2Vector.h"
#include "ZZTypes.h"

class LayoutStreams {
 public:
  // Reads into (or writes) `uids`. On a read that runs short or finds an
  // impossible count the list ends up empty.
  static void XferUIDs(IPMStream* s, K2Vector<UID>& uids);
  // True while the stream can still be read from (or is writing).
  static bool Good(IPMStream* s) { return s && s->GetStreamState() == IPMStream::kStreamStateGood; }
};
