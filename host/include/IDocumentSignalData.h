// IDocumentSignalData (0xE1E): the document a document signal is about, on
// the signal manager's boss.
#pragma once

#include "IPMUnknown.h"
#include "UIDRef.h"

class IDocumentSignalData : public IPMUnknown {
 public:
  enum { kDefaultIID = 0xE1E };
  // The document's root object (database plus root UID).
  virtual UIDRef GetDocument() const = 0;
  virtual void SetDocument(const UIDRef& document) = 0;
};
