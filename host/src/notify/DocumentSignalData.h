// DocumentSignalData: the host's IDocumentSignalData (0xE1E) on the document
// signal boss: the document the signal is about.
#pragma once

#include "CPMUnknown.h"
#include "IDocumentSignalData.h"

class DocumentSignalData final : public CPMUnknown<IDocumentSignalData> {
 public:
  explicit DocumentSignalData(IPMUnknown* boss) : CPMUnknown<IDocumentSignalData>(boss) {}
  UIDRef GetDocument() const override { return fDocument; }
  void SetDocument(const UIDRef& document) override { fDocument = document; }

 private:
  UIDRef fDocument;
};
