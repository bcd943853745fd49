// MLocaleSetting: the locale the application runs in ("enUS" unless the host
// was told otherwise), as resource names (RsrcSpec) and string tables use it.
#pragma once

#include <string>

class MLocaleSetting {
 public:
  static std::string GetLocale();
};
