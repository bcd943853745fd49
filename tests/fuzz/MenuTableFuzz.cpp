// The script menu table's stream, which the workspace file carries: slot
// counts, stamps and texts come from the bytes; a damaged table leaves one
// that writes back and reads again.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zzfuzz::StartHost();
  return 0;
}

namespace {

void ReadWrite(IPMStream* stream) {
  InterfacePtr<IZendrelMenuData> table(
      static_cast<IZendrelMenuData*>(CreateObject(zzfuzz::kMenuTableBoss, IID_IZENDRELMENUDATA)));
  auto* impl = dynamic_cast<ImplBase*>(table.get());
  if (!impl) abort();
  impl->ReadWrite(stream, kZendrelMenuDataPersistImpl);
  InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryStreamWrite());
  impl->ReadWrite(out.get(), kZendrelMenuDataPersistImpl);
  InterfacePtr<IPMStream> again(StreamUtil::CreateMemoryStreamRead(StreamUtil::GetMemoryStreamBytes(out.get())));
  InterfacePtr<IZendrelMenuData> copy(
      static_cast<IZendrelMenuData*>(CreateObject(zzfuzz::kMenuTableBoss, IID_IZENDRELMENUDATA)));
  dynamic_cast<ImplBase*>(copy.get())->ReadWrite(again.get(), kZendrelMenuDataPersistImpl);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > zzfuzz::kMaxInput) return -1;
  InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(data, int32(size)));
  ReadWrite(in.get());
  return 0;
}
