// The clean-up and compression of script texts: control characters and the
// compressor's tokenizer over any text, lone surrogates included.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zzfuzz::StartHost();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > zzfuzz::kMaxInput) return -1;
  InterfacePtr<IZendrelUtilities> utils = zzfuzz::Utilities();
  zzfuzz::Input input(data, size);
  const uint8_t op = input.Byte();
  WideString text = input.Text();
  switch (op % 2) {
    case 0:
      utils->CleanUpControlChars(text);
      break;
    default:
      utils->CompressJavaScript(text);
      break;
  }
  return 0;
}
