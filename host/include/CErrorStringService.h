// CErrorStringService: the implementation base of error string services. It
// answers from the plug-in's error string table `tableID` (the texts of
// PlugInDefinition::errorStringTables, current locale, then "enUS"); error
// descriptions come from table tableID + 1.
#pragma once

#include "CPMUnknown.h"
#include "IErrorStringService.h"

class CErrorStringService : public CPMUnknown<IErrorStringService> {
 public:
  CErrorStringService(IPMUnknown* boss, PluginID pluginID, RsrcID tableID)
      : CPMUnknown<IErrorStringService>(boss), fPluginID(pluginID), fTableID(tableID) {}

  PluginID GetPluginID() const override { return fPluginID; }
  bool16 HasUserErrorString(ErrorCode code) override;
  PMString GetUserErrorString(ErrorCode code) override;
  bool16 HasUserErrorDescription(ErrorCode code) override;
  PMString GetUserErrorDescription(ErrorCode code) override;

 private:
  PluginID fPluginID;
  RsrcID fTableID;
};
