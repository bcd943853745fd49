// IDocumentLayout: on a document's root object, the document's spreads and
// layers in order, and the layer new items go on. A new document gets one
// spread with one page and one layer (LayoutSetup in the host). Persistent
// with the document; the setters call PreDirty.
#pragma once

#include "IPMUnknown.h"
#include "K2Vector.h"
#include "LayoutIDs.h"

class IDocumentLayout : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1D03 };
  virtual int32 GetSpreadCount() const = 0;
  virtual UID GetNthSpreadUID(int32 index) const = 0;  // kInvalidUID out of range
  virtual int32 GetLayerCount() const = 0;
  virtual UID GetNthLayerUID(int32 index) const = 0;
  virtual UID GetActiveLayerUID() const = 0;  // the first layer unless set

  virtual void AddSpread(UID spread) = 0;
  virtual void AddLayer(UID layer) = 0;
  virtual void SetActiveLayerUID(UID layer) = 0;
};
