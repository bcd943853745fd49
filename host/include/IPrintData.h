// IPrintData: the settings of one print job as the print-setup stages see
// them: where the output goes and whether a book is printed. Owned by the
// job; valid while its stages run.
#pragma once

#include "IDFile.h"
#include "PMString.h"
#include "ZZTypes.h"

class IPrintData {
 public:
  virtual ~IPrintData() = default;
  // The file the job's output is written to.
  virtual const IDFile& GetOutputFile() const = 0;
  virtual bool16 IsBookJob() const = 0;
  // The job's name: the document's or the book's.
  virtual const PMString& GetJobName() const = 0;
};
