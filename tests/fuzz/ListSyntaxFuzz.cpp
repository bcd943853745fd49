// List syntax and wildcard matching over texts that scripts and documents
// supply: splitting, joining, pattern matching, event filters with
// arguments and tag patterns, and string comparison. Inputs are bounded in
// size; libFuzzer's per-input time limit catches a match that does not end.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zzfuzz::StartHost();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 8 * 1024) return -1;
  InterfacePtr<IZendrelUtilities> utils = zzfuzz::Utilities();
  zzfuzz::Input input(data, size);
  const uint8_t op = input.Byte();
  const WideString a = input.Text();
  const WideString b = input.Text();
  switch (op % 6) {
    case 0: {
      K2Vector<WideString> items;
      utils->DelimitedListToList(a, items);
      WideString joined;
      utils->ListToDelimitedList(items, joined);
      break;
    }
    case 1:
      utils->WildCardMatch(a, b);
      break;
    case 2:
      utils->WildCardListMatch(a, b);
      break;
    case 3: {
      WideString argument;
      utils->WildCardEventFilterMatch(a, b, &argument, int16((op >> 3) & 1));
      break;
    }
    case 4:
      utils->IsStringEqual(a, b, int16((op >> 3) & 1), int16((op >> 4) & 1));
      break;
    default:
      utils->Trim(a);
      break;
  }
  return 0;
}
