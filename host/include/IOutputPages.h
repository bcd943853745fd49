// IOutputPages: the pages a print job prints, in output order, gathered
// after the stage before gathering. Owned by the job; valid while its stages
// run.
#pragma once

#include "UIDRef.h"
#include "ZZTypes.h"

class IOutputPages {
 public:
  virtual ~IOutputPages() = default;
  virtual int32 GetPageCount() const = 0;
  // The document (its root) and the page of the index-th output page.
  virtual UIDRef GetNthDocument(int32 index) const = 0;
  virtual UID GetNthPageUID(int32 index) const = 0;
};
