/*
 * Turns typed transfers into byte runs that pass through the block form of XferByte, which checks
 * the state, calls ReadRaw or WriteRaw and moves the position. The same Xfer call reads or writes
 * according to the stream's direction. Integers and reals go through XferUnsigned, which applies
 * the byte order.
 */
#include "streams/StreamBase.h"

#include <cstring>

StreamBase::StreamBase(bool16 reading) : fReading(reading ? kTrue : kFalse) {}

IPMUnknown* StreamBase::QueryInterface(PMIID iid) const {
  if (iid == IID_IPMSTREAM || iid == PMIID(IPMUnknown::kDefaultIID)) {
    AddRef();
    return const_cast<StreamBase*>(this);
  }
  return nil;
}

void StreamBase::AddRef() const { fRefCount.fetch_add(1, std::memory_order_relaxed); }

void StreamBase::Release() const {
  // Acquire-release order makes other threads' earlier work on the stream visible before the
  // delete.
  if (fRefCount.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

bool StreamBase::LittleEndian() const {
#if ZZ_HOST_CS3
  return !fSwapping;
#else
  return fSwapping;
#endif
}

// Flush needs the medium still open, so it goes first; later calls do nothing.
void StreamBase::Close() {
  if (fClosed) return;
  Flush();
  CloseMedium();
  fClosed = true;
}

int32 StreamBase::XferByte(uchar* buf, int32 n) {
  if (!buf || n <= 0) return 0;
  if (fReading) {
    if (fState != kStreamStateGood || fClosed) {
      std::memset(buf, 0, size_t(n));
      return 0;
    }
    const int32 got = ReadRaw(buf, n);
    // If 3 of 8 bytes arrive, the last 5 become zero. A failure already set by ReadRaw is not
    // overwritten with the end state.
    if (got < n) {
      std::memset(buf + got, 0, size_t(n - got));
      if (fState == kStreamStateGood) fState = kStreamStateEOF;
    }
    fPosition += got;
    return got;
  }
  if (fState != kStreamStateGood || fClosed) return 0;
  // After a failed write the position stays put, even if part of the bytes reached the medium.
  if (!WriteRaw(buf, n)) {
    fState = kStreamStateFailure;
    return 0;
  }
  fPosition += n;
  return n;
}

void StreamBase::XferByte(uchar& b) { XferByte(&b, 1); }

void StreamBase::XferBool(bool16& b) {
  uchar v = b ? 1 : 0;
  XferByte(v);
  if (fReading) b = v ? kTrue : kFalse;
}

void StreamBase::XferBool(bool8& b) {
  uchar v = b ? 1 : 0;
  XferByte(v);
  if (fReading) b = v ? 1 : 0;
}

void StreamBase::XferUnsigned(uint64& v, int32 size) {
  uchar bytes[8] = {};
  const bool little = LittleEndian();
  if (!fReading) {
    for (int32 i = 0; i < size; ++i) {
      // For size 4 the shifts run 0, 8, 16, 24 in little-endian order and 24, 16, 8, 0 otherwise,
      // so 0x01020304 becomes 04 03 02 01 or 01 02 03 04.
      const int32 shift = 8 * (little ? i : size - 1 - i);
      bytes[i] = uchar(v >> shift);
    }
    XferByte(bytes, size);
    return;
  }
  // A value cut off by the end of the stream reads as zero, not as a mix.
  if (XferByte(bytes, size) != size) {
    v = 0;
    return;
  }
  uint64 r = 0;
  for (int32 i = 0; i < size; ++i) {
    const int32 shift = 8 * (little ? i : size - 1 - i);
    r |= uint64(bytes[i]) << shift;
  }
  v = r;
}

void StreamBase::XferInt16(int16& v) {
  // Going through uint16 avoids sign extension: -2 is carried as 0xFFFE.
  uint64 u = uint16(v);
  XferUnsigned(u, 2);
  if (fReading) v = int16(uint16(u));
}

void StreamBase::XferInt32(int32& v) {
  uint64 u = uint32(v);
  XferUnsigned(u, 4);
  if (fReading) v = int32(uint32(u));
}

void StreamBase::XferInt64(int64& v) {
  uint64 u = uint64(v);
  XferUnsigned(u, 8);
  if (fReading) v = int64(u);
}

void StreamBase::XferReal(PMReal& v) {
  static_assert(sizeof(PMReal) == 8, "reals are 8-byte IEEE doubles");
  uint64 u = 0;
  std::memcpy(&u, &v, 8);
  XferUnsigned(u, 8);
  if (fReading) std::memcpy(&v, &u, 8);
}

void StreamBase::XferReference(UID& uid) { XferID(uid); }

void StreamBase::XferObject(UID& uid) { XferID(uid); }
