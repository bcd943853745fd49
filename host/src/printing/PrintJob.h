// PrintJob: the host's printing. One job prints one document (a
// publication) or several documents as a book into one output file. It runs
// the print-setup stages of every provider of the print-setup service
// (0xA01) in order: the start stage, the stage before the print dialog, the
// stage before the pages are gathered and, for every provider whose start
// stage ran, EndPrint, also when a stage stopped the job. When no stage
// stops it, the job gathers the pages and writes its output: a text listing
// of the printed documents, their pages and the items on each page.
//
// A job that is stopped or fails sets the global error code while its end
// stage runs (kPrintStoppedError, or kFailure when the output could not be
// written), so that providers see how it ended; the code the caller had is
// back once the job returns. Main thread only; a job started from inside a
// stage of another one is an ordinary job (the providers decide whether it
// may print). Documents closed while the job runs are left out.
#pragma once

#include <string>

#include "IDFile.h"
#include "K2Vector.h"
#include "PMString.h"
#include "UIDRef.h"
#include "ZZTypes.h"

class IDocument;

class PrintJob {
 public:
  // The global error code of a job that a print-setup stage stopped.
  static constexpr ErrorCode kPrintStoppedError = 0x1EC0;

  enum class Outcome { kPrinted, kStopped, kFailed };

  // Prints one open document into `output` (a host path; an existing file
  // is replaced, anything but a plain file is refused).
  static Outcome PrintPublication(IDocument* doc, const IDFile& output, std::string* error = nullptr);
  // Prints the open documents, in order, as one book job named `bookName`.
  static Outcome PrintBook(const K2Vector<IDocument*>& documents, const PMString& bookName, const IDFile& output,
                           std::string* error = nullptr);
};
