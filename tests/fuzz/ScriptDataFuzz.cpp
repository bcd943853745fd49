// The tagged stream encoding of scripting values, in the record versions
// that use it and in the temporary store's own version: nesting, counts and
// string sizes come from the bytes and are never trusted.
#include "FuzzSupport.h"
#include "ScriptData.h"
#include "ZendrelScriptDataStream.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zzfuzz::StartHost();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > zzfuzz::kMaxInput) return -1;
  static const int16 kVersions[] = {1, 2, 3, 4, 5, 6, 7, 8, 0x7FFF};
  const int16 version = kVersions[data[0] % (sizeof(kVersions) / sizeof(kVersions[0]))];
  InterfacePtr<IZendrelData> owner(static_cast<IZendrelData*>(CreateObject(zzfuzz::kRecordBoss, IID_IZENDRELDATA)));
  ScriptData value;
  {
    InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(data + 1, int32(size - 1)));
    ZendrelScriptDataStream::ReadWrite(owner.get(), in.get(), value, version);
  }
  InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryStreamWrite());
  ZendrelScriptDataStream::ReadWrite(owner.get(), out.get(), value, version);
  return 0;
}
