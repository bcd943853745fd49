// The script record's stream form in every layout version: a damaged stream
// leaves a record that writes back and reads again.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zzfuzz::StartHost();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > zzfuzz::kMaxInput) return -1;
  InterfacePtr<IZendrelData> record(static_cast<IZendrelData*>(CreateObject(zzfuzz::kRecordBoss, IID_IZENDRELDATA)));
  if (!record) abort();
  {
    InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(data, int32(size)));
    record->ReadWriteStream(in.get(), 0, 0, 0);
  }
  InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryStreamWrite());
  record->ReadWriteStream(out.get(), 0, 0, 0);
  const std::vector<uchar> written = StreamUtil::GetMemoryStreamBytes(out.get());
  InterfacePtr<IZendrelData> copy(static_cast<IZendrelData*>(CreateObject(zzfuzz::kRecordBoss, IID_IZENDRELDATA)));
  InterfacePtr<IPMStream> again(StreamUtil::CreateMemoryStreamRead(written));
  copy->ReadWriteStream(again.get(), 0, 0, 0);
  return 0;
}
