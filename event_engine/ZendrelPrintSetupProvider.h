// ZendrelPrintSetupProvider: the print hooks. At four stages of a print job
// it runs the scripts of the printed documents' items directly (never
// through the event queue) for one event code each: "docPrint" when
// printing starts, "docPrintConfigure" before the print dialog,
// "docPrintConfigured" before the pages are gathered and "docPrinted" (data
// "success" or "fail", from the host's global error code) when the job has
// ended. At the first three stages a script stops the job by leaving true in
// its item's temporary record under the empty key; that record is reset to
// 0 before each item's run, so an earlier answer never carries over, and the
// first item that votes ends the walk.
//
// The provider answers the reference operations for the boss that carries
// it (it is not counted on its own). A print job started while another one
// runs (from inside a hook's script) is stopped at its start stage and
// raises nothing; its end leaves the outer job's documents alone. Every
// start stage raises the session monitor's print nesting level and EndPrint,
// which the host calls after every start stage, lowers it again. Main thread
// only; scripts run synchronously inside the host's print calls.
#pragma once

#include "CPrintSetupProvider.h"
#include "K2Vector.h"
#include "UIDRef.h"
#include "WideString.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelPrintSetupProvider : public CPrintSetupProvider {
 public:
  explicit ZendrelPrintSetupProvider(IPMUnknown* boss) : CPrintSetupProvider(boss), fOwnerBoss(boss) {}
  ~ZendrelPrintSetupProvider() override;

  IPMUnknown* QueryInterface(PMIID iid) const override;
  void AddRef() const override { fOwnerBoss->AddRef(); }
  void Release() const override { fOwnerBoss->Release(); }

  void StartPrintPub(bool16& continuePrinting, IDocument* doc, IPrintData* printData) override;
  void StartPrintBook(bool16& continuePrinting, IBook* book, K2Vector<UIDRef>* documents,
                      IPrintData* printData) override;
  void BeforePrintUI(bool16& continuePrinting, IPrintData* printData) override;
  void BeforePrintGatherCmd(bool16& continuePrinting, IPrintData* printData, IOutputPages* outputPages) override;
  void EndPrint() override;

  // Runs the scripts of the document's items whose event filter accepts the
  // code, in the repository's order, until one votes to cancel; true when
  // one did.
  static bool16 CallPrintHandler(const WideString& eventCode, const WideString& eventData, IDocument* doc);

  // The documents of the current job, for the host's diagnostics and tests.
  const K2Vector<UIDRef>& GetPrintedDocuments() const { return fPrintedDocuments; }

 private:
  // The common start: false (and printing stops) without a session monitor
  // or when this job is nested in another one.
  static bool StartJob();
  // Runs one stage's code on the listed documents until one cancels.
  bool16 RunOnPrintedDocuments(const WideString& eventCode) const;

  IPMUnknown* fOwnerBoss;  // not owned
  K2Vector<UIDRef> fPrintedDocuments;
};
