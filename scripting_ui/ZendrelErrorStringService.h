// ZendrelErrorStringService: the texts of the plug-in's own status codes
// (failure 0x90B50, differing values 0x90B51) for the host, which asks it when
// a script property or method of the plug-in ends with one of them and turns
// the status into a script error. The texts come from the plug-in's error
// string table 650; everything else is the host base's behaviour. Created by
// the host through the plug-in's factory list; keeps no state of its own.
#pragma once

#include "CErrorStringService.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelErrorStringService : public CErrorStringService {
 public:
  explicit ZendrelErrorStringService(IPMUnknown* boss);
};
