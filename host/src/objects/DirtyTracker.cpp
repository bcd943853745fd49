/*
 * Holds one process-wide sink pointer and never deletes a replaced sink.
 */
#include "DirtyTracker.h"

namespace {
IDirtySink* gSink = nil;
}

void DirtyTracker::SetSink(IDirtySink* sink) { gSink = sink; }
IDirtySink* DirtyTracker::GetSink() { return gSink; }
