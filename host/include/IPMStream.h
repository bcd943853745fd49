// IPMStream: the host's byte stream, one interface for both directions. A
// persistent object's stream routine calls the same Xfer operations to read
// and to write; IsReading() tells which. Streams are standalone objects with
// their own reference count (StreamUtil creates them with count 1; Release at 0
// deletes).
//
// States: kStreamStateGood (0); kStreamStateEOF (1): a read ran past the end:
// that read and every later one give zero bytes / zero values and the state
// stays 1; kStreamStateFailure (2): the data is damaged or the medium failed;
// readers treat 2 like 1 and stop. Once not good, a stream transfers nothing.
//
// Byte order: the CS2 host writes big-endian by default and little-endian with
// swapping on; the CS3 host writes little-endian by default and big-endian with
// swapping on. ID types go through the 32-bit transfer, reals as 8-byte IEEE
// doubles, UIDs as 32-bit numbers.
#pragma once

#include "IPMUnknown.h"

// The interface ID of IPMStream (a host-own number).
constexpr PMIID IID_IPMSTREAM = PMIID(0x0000FE01);

class IPMStream : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x0000FE01 };
  enum StreamState : int32 { kStreamStateGood = 0, kStreamStateEOF = 1, kStreamStateFailure = 2 };

  virtual bool16 IsReading() const = 0;
  virtual bool16 IsWriting() const = 0;
  virtual int32 GetStreamState() const = 0;
  virtual void SetStreamState(int32 state) = 0;

  // One byte.
  virtual void XferByte(uchar& b) = 0;
  // Up to n bytes; answers how many were transferred (fewer than n at the end
  // of a read stream, which then is at its end; 0 when n <= 0 or buf is nil).
  virtual int32 XferByte(uchar* buf, int32 n) = 0;
  virtual void XferBool(bool16& b) = 0;  // one byte, read back as kTrue/kFalse
  virtual void XferBool(bool8& b) = 0;
  virtual void XferInt16(int16& v) = 0;
  virtual void XferInt32(int32& v) = 0;
  virtual void XferInt64(int64& v) = 0;
  virtual void XferReal(PMReal& v) = 0;
  // The UID of an object referred to, and the UID of an owned object.
  virtual void XferReference(UID& uid) = 0;
  virtual void XferObject(UID& uid) = 0;

  virtual void SetSwapping(bool16 swap) = 0;
  virtual bool16 GetSwapping() const = 0;
  virtual void Flush() = 0;
  // Flushes and closes the medium; later transfers do nothing.
  virtual void Close() = 0;
  // Bytes a read stream can still deliver; -1 when unknown or writing.
  virtual int64 BytesRemaining() const = 0;
  // Bytes transferred so far from the start.
  virtual int64 GetPosition() const = 0;

  // Unsigned forms and identifiers, through the signed transfers.
  void XferInt16(uint16& v) { XferAs<int16>(v); }
  void XferInt32(uint32& v) { XferAs<int32>(v); }
  void XferInt64(uint64& v) { XferAs<int64>(v); }
  template <class Tag>
  void XferID(IDType<Tag>& id) {
    uint32 n = id.Get();
    XferInt32(n);
    if (IsReading()) id = IDType<Tag>(n);
  }

 private:
  template <class S, class U>
  void XferAs(U& v) {
    S s = S(v);
    if (IsReading()) {
      s = 0;
      XferAsSigned(s);
      v = U(s);
    } else {
      XferAsSigned(s);
    }
  }
  void XferAsSigned(int16& s) { XferInt16(s); }
  void XferAsSigned(int32& s) { XferInt32(s); }
  void XferAsSigned(int64& s) { XferInt64(s); }
};
