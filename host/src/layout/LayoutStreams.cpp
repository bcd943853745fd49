/*
 * Saves or restores a UID list as a count followed by that many references.
 */
#include "layout/LayoutStreams.h"

void LayoutStreams::XferUIDs(IPMStream* s, K2Vector<UID>& uids) {
  if (!s) return;
  if (s->IsReading()) {
    uids.clear();
    int32 n = 0;
    s->XferInt32(n);
    const int64 remaining = s->BytesRemaining();
    // At 4 bytes per reference, a count of 10 with 36 bytes left returns here; a negative
    // remainder skips that test.
    if (!Good(s) || n < 0 || (remaining >= 0 && int64(n) * 4 > remaining)) return;
    K2Vector<UID> read;
    read.reserve(n);
    for (int32 i = 0; i < n; ++i) {
      UID uid;
      s->XferReference(uid);
      if (!Good(s)) return;
      read.push_back(uid);
    }
    uids = read;
  } else {
    int32 n = uids.size();
    s->XferInt32(n);
    for (UID uid : uids) s->XferReference(uid);
  }
}
