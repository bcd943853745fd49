// Converts file names between the UTF-16 form the File Manager calls take and
// the UTF-8 bytes the file system stores, and decides whether a name can be
// used as one entry of a folder. Stateless; safe from any thread.
#pragma once

#include <string>

#include "OSServices.h"

class FileNameCodec {
 public:
  // A name that names exactly one entry inside a folder: not empty, no "/" and
  // no NUL, not "." or "..", well-formed UTF-16, and no longer than the file
  // system takes. Answers false (and leaves out alone) for any other name.
  static bool ToFileName(const UniChar* name, UniCharCount length, std::string* out);

  // The UTF-16 form of a stored name; bytes that are not UTF-8 become U+FFFD.
  // A name longer than 255 units is cut at a character boundary.
  static void ToUniStr(const std::string& name, HFSUniStr255* out);
};
