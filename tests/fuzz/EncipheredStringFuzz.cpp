// The enciphered string forms: the word form, its stream form, and the
// base-85 and plain text forms that carry it.
#include "FuzzSupport.h"

// Feeds arbitrary bytes to the string deciphering calls of the running host. The first byte picks
// the form and the remaining bytes are its payload; results are dropped, so a run shows just
// whether the calls survive the input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zzfuzz::StartHost();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > zzfuzz::kMaxInput) return -1;
  InterfacePtr<IZendrelUtilities> utils = zzfuzz::Utilities();
  zzfuzz::Input input(data, size);
  switch (input.Byte() % 4) {
    case 0:
    case 1: {
      // Reads the byte that chose the case, so the two agree: 4 lands in case 0 with base85 0, 5
      // in case 1 with base85 1.
      const int16 base85 = int16(data[0] % 2);
      const WideString text = input.Text();
      utils->DecryptString(text, base85);
      break;
    }
    case 2: {
      std::vector<uchar> bytes = input.Rest();
      // Up to three trailing bytes that fill no word are dropped.
      std::vector<uint32> words(bytes.size() / 4);
      for (size_t i = 0; i < words.size(); ++i)
        words[i] = uint32(bytes[4 * i]) | uint32(bytes[4 * i + 1]) << 8 | uint32(bytes[4 * i + 2]) << 16 |
                   uint32(bytes[4 * i + 3]) << 24;
      utils->DecryptString(words.data(), int32(words.size()));
      break;
    }
    default: {
      std::vector<uchar> bytes = input.Rest();
      InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(bytes));
      WideString text;
      utils->ReadWriteEncryptedString(in.get(), text);
      break;
    }
  }
  return 0;
}
