// IZendrelScriptedPluginCollection: the scripted plug-ins of a document (the
// ".spln" files loaded into it and those embedded in it). Lives on the
// document boss and is saved with the document.
#pragma once

#include "IDFile.h"
#include "IPMUnknown.h"
#include "UIDList.h"
#include "ZendrelID.h"

class IZendrelScriptedPluginCollection : public IPMUnknown {
 public:
  enum { kDefaultIID = IID_IZENDRELSCRIPTEDPLUGINCOLLECTION.Get() };

  virtual UID AddScriptedPlugin(const IDFile& file) = 0;
  virtual UIDList& GetScriptedPluginList() = 0;
  virtual void LoadEmbeddedPlugins() = 0;
};
