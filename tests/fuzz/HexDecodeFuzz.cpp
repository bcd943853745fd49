// The hex text decoder over any text, lone surrogates included.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zzfuzz::StartHost();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > zzfuzz::kMaxInput) return -1;
  InterfacePtr<IZendrelUtilities> utils = zzfuzz::Utilities();
  zzfuzz::Input input(data, size);
  WideString text = input.Text();
  utils->HexDecodeString(text);
  return 0;
}
