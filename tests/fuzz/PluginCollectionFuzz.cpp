// The document's scripted-plug-in collection stream: a damaged stream leaves
// parallel lists of one length that write back and read again alike.
#include "FuzzSupport.h"
#include "ZendrelScriptedPluginCollection.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zzfuzz::StartHost();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > zzfuzz::kMaxInput) return -1;
  InterfacePtr<IZendrelScriptedPluginCollection> collection(static_cast<IZendrelScriptedPluginCollection*>(
      CreateObject(zzfuzz::kPluginCollectionBoss, IID_IZENDRELSCRIPTEDPLUGINCOLLECTION)));
  auto* impl = dynamic_cast<ZendrelScriptedPluginCollection*>(collection.get());
  if (!impl) abort();
  {
    InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(data, int32(size)));
    impl->ReadWrite(in.get(), kZendrelScriptedPluginCollectionImpl);
  }
  if (impl->GetScriptedPluginList().Length() != impl->Length()) abort();
  InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryStreamWrite());
  impl->ReadWrite(out.get(), kZendrelScriptedPluginCollectionImpl);
  const std::vector<uchar> written = StreamUtil::GetMemoryStreamBytes(out.get());
  const int32 length = impl->Length();
  InterfacePtr<IPMStream> again(StreamUtil::CreateMemoryStreamRead(written));
  impl->ReadWrite(again.get(), kZendrelScriptedPluginCollectionImpl);
  if (impl->Length() != length) abort();
  // Without a document the collection neither loads nor deletes anything.
  impl->LoadEmbeddedPlugins();
  return 0;
}
