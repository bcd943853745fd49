// Base of print-setup provider implementations: every stage keeps the
// continue flag as the job hands it over and does nothing, so a provider
// overrides only the stages it takes part in. The reference operations are
// left to the provider, which answers them for the boss that carries it.
#pragma once

#include "CPMUnknown.h"
#include "IPrintSetupProvider.h"

class CPrintSetupProvider : public IPrintSetupProvider, public ImplBase {
 public:
  explicit CPrintSetupProvider(IPMUnknown* boss) : ImplBase(boss) {}

  void StartPrintPub(bool16&, IDocument*, IPrintData*) override {}
  void StartPrintBook(bool16&, IBook*, K2Vector<UIDRef>*, IPrintData*) override {}
  void BeforePrintUI(bool16&, IPrintData*) override {}
#if ZZ_HOST_CS3
  void AfterPrintUI(bool16&, IPrintData*) override {}
#endif
  void BeforePrintGatherCmd(bool16&, IPrintData*, IOutputPages*) override {}
#if ZZ_HOST_CS3
  void AfterPrintGatherCmd(bool16&, IPrintData*, IOutputPages*) override {}
#endif
  void EndPrint() override {}

  IPMUnknown* AsInterface() override { return static_cast<IPrintSetupProvider*>(this); }
};
