// ZendrelStringResources: the texts of the plug-in's translatable string keys
// (undo names, idle task names, menu keys, About box) and its error string
// table, in English ("enUS"). The host copies them when it loads the plug-in.
#pragma once

#include <vector>

#include "PlugInDefinition.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelStringResources {
 public:
  static std::vector<StringTable> StringTables();
  static std::vector<ErrorStringTable> ErrorStringTables();
};
