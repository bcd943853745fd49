// ZendrelResponder: answers the host's document signals. A document that
// becomes available (new, open, revert) is wired: the document observer is
// attached to its subject for every observed protocol, the monitor rebuilds
// its tables, the database observer is registered, the idle task starts and
// the session monitor counts the document as open. Before the document goes
// (close, revert) it is unwired in the mirror order and its queue emptied.
// After a save the monitor broadcasts "docSaved". The document's monitor
// holds the two flags that make a second wire or unwire do nothing.
//
// The host makes the responder once (on the responder service boss) and calls
// it on the main thread from its signal dispatch.
#pragma once

#include "CResponder.h"
#include "K2Vector.h"
#include "UIDRef.h"
#include "ZendrelLinkage.h"

class IZendrelMonitor;

class ZENDREL_LOCAL ZendrelResponder : public CResponder {
 public:
  explicit ZendrelResponder(IPMUnknown* boss);

  void Respond(ISignalMgr* signalMgr) override;

  // Attaches (attach non-zero) or detaches the document's observer to or
  // from the document's subject for `protocol`; nothing when either is
  // missing.
  void ManageDocumentSubjectToObserverConnection(const UIDRef& document, int16 attach, PMIID protocol);
  // Installs the document's idle task (first run at once) unless the
  // monitor says it is already active.
  void StartIdleTask(const UIDRef& document);
  // Uninstalls it when the monitor says it is active.
  void StopIdleTask(const UIDRef& document);

  // The observed protocols in attaching order.
  const K2Vector<PMIID>& GetObservedProtocols() const { return fObservedProtocols; }

 private:
  void WireDocument(const UIDRef& document, IZendrelMonitor* monitor);
  void UnwireDocument(const UIDRef& document, IZendrelMonitor* monitor);

  K2Vector<PMIID> fObservedProtocols;
};
