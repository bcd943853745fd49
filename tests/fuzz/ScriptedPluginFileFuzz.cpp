// The contents of a ".spln" file: one record stream in the files' own byte
// order (little-endian in both host versions), read as the loader reads a
// file's bytes into a record, then written back and read again.
#include "FuzzSupport.h"
#include "ZendrelScriptedPluginCollectionHelper.h"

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
    ZendrelScriptedPluginCollectionHelper::SetFileByteOrder(in.get());
    record->ReadWriteStream(in.get(), 0, 0, 0);
  }
  InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryStreamWrite());
  ZendrelScriptedPluginCollectionHelper::SetFileByteOrder(out.get());
  record->ReadWriteStream(out.get(), 1, 0, 0);
  InterfacePtr<IPMStream> again(StreamUtil::CreateMemoryStreamRead(StreamUtil::GetMemoryStreamBytes(out.get())));
  ZendrelScriptedPluginCollectionHelper::SetFileByteOrder(again.get());
  InterfacePtr<IZendrelData> copy(static_cast<IZendrelData*>(CreateObject(zzfuzz::kRecordBoss, IID_IZENDRELDATA)));
  copy->ReadWriteStream(again.get(), 0, 0, 0);
  return 0;
}
