// ILayerData: a layer's name. Persistent with the layer.
#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"
#include "PMString.h"

class ILayerData : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1D08 };
  virtual PMString GetName() const = 0;
  virtual void SetName(const PMString& name) = 0;
};
