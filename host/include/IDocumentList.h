// The open documents in order of opening. Holds no references: a document is
// on the list from when it is made or opened until it is closed. The host's
// document operations keep it up to date; notifications about it (the front
// document) come from the subject other host areas add to its boss.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class IDocument;
class IDataBase;

class IDocumentList : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1A03 };
  virtual int32 GetDocCount() const = 0;
  // Not AddRef'ed; nil for an index out of range.
  virtual IDocument* GetNthDoc(int32 index) const = 0;
  // Index of the document whose database is `db`, or -1.
  virtual int32 FindDoc(const IDataBase* db) const = 0;
  // Adds at the end (no effect for a document already listed).
  virtual void AddDocument(IDocument* doc) = 0;
  virtual void RemoveDocument(IDocument* doc) = 0;
};
