/*
 * Wraps a reading of SessionClock as the current time.
 */
#include "GlobalTime.h"

#include "SessionClock.h"

GlobalTime GlobalTime::CurrentTime() { return GlobalTime(SessionClock::Read()); }
