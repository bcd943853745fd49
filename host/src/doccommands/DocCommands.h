// DocCommands: makes, fills and processes the host's document commands, for
// the scripting providers, the app and tests. Each answers kSuccess, the
// command's failure code (with the reason in `error`), or kCommandHeldError
// when an interceptor held the command (it did not run; the holder may issue
// it again later). Documents answered are held by the host, not AddRef'ed.
#pragma once

#include <string>

#include "IDFile.h"
#include "ZZTypes.h"

class IDocument;

class DocCommands {
 public:
  static ErrorCode New(IDocument** made, std::string* error = nullptr);
  static ErrorCode Open(const IDFile& file, IDocument** opened, std::string* error = nullptr);
  static ErrorCode Save(IDocument* doc, std::string* error = nullptr);
  static ErrorCode SaveAs(IDocument* doc, const IDFile& file, std::string* error = nullptr);
  static ErrorCode SaveACopy(IDocument* doc, const IDFile& file, std::string* error = nullptr);
  static ErrorCode Close(IDocument* doc, std::string* error = nullptr);
  // `reverted` gets the reopened document.
  static ErrorCode Revert(IDocument* doc, IDocument** reverted, std::string* error = nullptr);
  static ErrorCode Quit(bool saveModified, std::string* error = nullptr);
};
