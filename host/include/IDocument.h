// The document: carried by the root object of a document database.
#pragma once

#include "HostIDs.h"
#include "IDFile.h"
#include "IPMUnknown.h"
#include "PMString.h"

class IDataBase;

class IDocument : public IPMUnknown {
 public:
  enum { kDefaultIID = 0xE02 };
  // The name shown to the user: the file's name, or "Untitled-N" before the
  // first save.
  virtual void GetName(PMString& name) const = 0;
  virtual void SetName(const PMString& name) = 0;
  virtual IDataBase* GetDocumentDataBase() const = 0;
  // The file the document was opened from or last saved to; false for a
  // document never saved.
  virtual bool16 GetDocumentFile(IDFile& file) const = 0;
};
