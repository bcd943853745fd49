// StreamBase: the common part of every host stream: reference counting, state,
// byte order and all typed transfers over two raw primitives that each medium
// provides. A stream that is not in the good state transfers nothing; a read
// that runs past the end puts it at its end (state 1) and answers zeros.
#pragma once

#include <atomic>

#include "IPMStream.h"

class StreamBase : public IPMStream {
 public:
  explicit StreamBase(bool16 reading);
  StreamBase(const StreamBase&) = delete;
  StreamBase& operator=(const StreamBase&) = delete;

  IPMUnknown* QueryInterface(PMIID iid) const override;
  void AddRef() const override;
  void Release() const override;

  bool16 IsReading() const override { return fReading; }
  bool16 IsWriting() const override { return !fReading; }
  int32 GetStreamState() const override { return fState; }
  void SetStreamState(int32 state) override { fState = state; }

  using IPMStream::XferInt16;
  using IPMStream::XferInt32;
  using IPMStream::XferInt64;
  void XferByte(uchar& b) override;
  int32 XferByte(uchar* buf, int32 n) override;
  void XferBool(bool16& b) override;
  void XferBool(bool8& b) override;
  void XferInt16(int16& v) override;
  void XferInt32(int32& v) override;
  void XferInt64(int64& v) override;
  void XferReal(PMReal& v) override;
  void XferReference(UID& uid) override;
  void XferObject(UID& uid) override;

  void SetSwapping(bool16 swap) override { fSwapping = swap ? kTrue : kFalse; }
  bool16 GetSwapping() const override { return fSwapping; }
  void Flush() override {}
  void Close() override;
  int64 GetPosition() const override { return fPosition; }

  // Whether transfers are currently little-endian (the build's default order,
  // flipped by swapping).
  bool LittleEndian() const;

 protected:
  ~StreamBase() override = default;
  // Reads up to n bytes into buf; answers how many (fewer only at the end or on
  // a medium error, which the medium reports through SetStreamState).
  virtual int32 ReadRaw(uchar* buf, int32 n) = 0;
  // Writes n bytes; answers false when the medium failed.
  virtual bool WriteRaw(const uchar* buf, int32 n) = 0;
  virtual void CloseMedium() {}
  bool IsClosed() const { return fClosed; }

 private:
  // Transfers an integer of `size` bytes in the stream's byte order.
  void XferUnsigned(uint64& v, int32 size);

  mutable std::atomic<int32> fRefCount{1};
  bool16 fReading;
  int32 fState = kStreamStateGood;
  bool16 fSwapping = kFalse;
  bool fClosed = false;
  int64 fPosition = 0;
};
