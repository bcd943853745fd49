// IPrintSetupProvider (IID 0x132): what a print-setup service provider is
// told at each stage of a print job. The host's print job finds every
// provider of the print-setup service (0xA01) and calls, in order: one start
// stage (a publication or a book), the stage before the print dialog, the
// stage before the pages are gathered, and EndPrint. Each stage but the last
// gets the job's continue flag, true when the stage is called: a provider
// sets it to false to stop the job. EndPrint is called for every provider
// whose start stage ran, also when a start stage stopped the job.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "K2Vector.h"
#include "UIDRef.h"

class IDocument;
class IBook;
class IPrintData;
class IOutputPages;

class IPrintSetupProvider : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x132 };

  // One document is printed.
  virtual void StartPrintPub(bool16& continuePrinting, IDocument* doc, IPrintData* printData) = 0;
  // A book is printed: its documents in book order. Each host document is a
  // database of its own, so the list holds one reference per document.
  virtual void StartPrintBook(bool16& continuePrinting, IBook* book, K2Vector<UIDRef>* documents,
                              IPrintData* printData) = 0;
  // Before the print dialog would be shown.
  virtual void BeforePrintUI(bool16& continuePrinting, IPrintData* printData) = 0;
#if ZZ_HOST_CS3
  // After the print dialog was closed with its settings taken.
  virtual void AfterPrintUI(bool16& continuePrinting, IPrintData* printData) = 0;
#endif
  // After the dialog, before the pages to print are gathered into outputPages.
  virtual void BeforePrintGatherCmd(bool16& continuePrinting, IPrintData* printData, IOutputPages* outputPages) = 0;
#if ZZ_HOST_CS3
  // After the pages were gathered, before the output is written.
  virtual void AfterPrintGatherCmd(bool16& continuePrinting, IPrintData* printData, IOutputPages* outputPages) = 0;
#endif
  // The job has ended, printed or not.
  virtual void EndPrint() = 0;
};
