// The temporary store's snapshot stream, which undo reads back: a damaged
// snapshot leaves a store that snapshots again.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zzfuzz::StartHost();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > zzfuzz::kMaxInput) return -1;
  InterfacePtr<IZendrelTempData> store(
      static_cast<IZendrelTempData*>(CreateObject(zzfuzz::kTempStoreBoss, IID_IZENDRELTEMPDATA)));
  auto* impl = dynamic_cast<ImplBase*>(store.get());
  if (!impl) abort();
  {
    InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(data, int32(size)));
    impl->SnapshotReadWrite(in.get(), kZendrelTempDataSnapshotImpl);
  }
  InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryStreamWrite());
  impl->SnapshotReadWrite(out.get(), kZendrelTempDataSnapshotImpl);
  return 0;
}
