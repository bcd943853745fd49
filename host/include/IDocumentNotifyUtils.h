// IDocumentNotifyUtils (0x2C2F on the utilities boss): broadcasts a change on
// the subject of a database's root object (the document, or the workspace
// when its root carries a subject) to the observers of `protocol`, with
// `changedBy` (the command) as the originator. A database whose root has no
// subject, or nil, is accepted and nothing is sent.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class IDataBase;

class IDocumentNotifyUtils : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x2C2F };
#if ZZ_HOST_CS3
  virtual void NotifyDocumentObservers(IDataBase* db, const ClassID& change, const PMIID& protocol, void* changedBy,
                                       void* reserved = nil) = 0;
#else
  virtual void NotifyDocumentObservers(IDataBase* db, const ClassID& change, const PMIID& protocol,
                                       void* changedBy) = 0;
#endif
};
