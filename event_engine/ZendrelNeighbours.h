// ZendrelNeighbours: how the plug-in's pieces reach the session-wide pieces
// they talk to: the session monitor, the host's document list, and the
// monitor of a document the host still has open. One place for these
// look-ups, so that every caller treats a missing session, application or
// document alike: the answer is nil and the caller does nothing.
#pragma once

#include "IDocumentList.h"
#include "IZendrelMonitor.h"
#include "IZendrelSessionMonitor.h"
#include "InterfacePtr.h"
#include "UIDRef.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelNeighbours {
 public:
  // The session's monitor, or nil without a session.
  static InterfacePtr<IZendrelSessionMonitor> QuerySessionMonitor();
  // The application's document list, or nil.
  static InterfacePtr<IDocumentList> QueryDocumentList();
  // Whether the host still has the document open.
  static bool IsOpen(const UIDRef& document);
  // The monitor of a document the host still has open. A reference whose
  // document has gone names nothing, so it is never followed into a closed
  // database.
  static InterfacePtr<IZendrelMonitor> QueryOpenDocumentMonitor(const UIDRef& document);
};
