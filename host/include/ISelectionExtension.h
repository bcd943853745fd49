// ISelectionExtension: what a plug-in adds to a concrete-selection boss to
// hear about its selection. The integrator calls it:
//  - Startup when the concrete selection is made (it lives as long as the
//    session; this host never calls Shutdown);
//  - SelectionChanged whenever the selection changes, the front document
//    included (protocol IID_ISELECTIONCHANGE);
//  - SelectionAttributeChanged when a command changes something on one of
//    the protocols CreateObserverProtocolCollection named, for the front
//    document (protocol kSelectionAttributeChangedProtocol, the message
//    names the change, its protocol and the command);
//  - HandleIntegratorSuiteMessage for messages between suites (this host
//    sends none).
// An extension marks a suite as changed by putting an entry under the
// suite's IID into the suite-data list (kept sorted by IID); the integrator
// then reports the list on its subject (kSelectionAttributesChangedMsg on
// IID_ISELECTIONCHANGE, changed-by the list).
#pragma once

#include "ICommand.h"
#include "IPMUnknown.h"
#include "K2Vector.h"
#include "KeyValuePair.h"
#include "LayoutIDs.h"

class ISubject;

// What a suite says about its change; nothing, in this host.
struct SuiteChangeData {};
using SuiteBroadcastData = K2Vector<KeyValuePair<PMIID, SuiteChangeData>>;

// The change message of SelectionAttributeChanged.
struct SelectionChangeMessage {
  ClassID change;
  PMIID changedProtocol;
  ICommand* command;  // the command that made the change; nil when none
};

constexpr PMIID kSelectionAttributeChangedProtocol = PMIID(0x2C62);
constexpr ClassID kSelectionAttributesChangedMsg = ClassID(0x1D01);

class ISelectionExtension : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1D09 };

  virtual void Startup() = 0;
  virtual void Shutdown() = 0;
  virtual void SelectionChanged(SuiteBroadcastData* suiteData, const PMIID& protocol,
                                const SelectionChangeMessage* message) = 0;
  virtual void SelectionAttributeChanged(SuiteBroadcastData* suiteData, const PMIID& protocol,
                                         const SelectionChangeMessage* message) = 0;
  virtual void HandleIntegratorSuiteMessage(void* message, const ClassID& theChange, ISubject* subject,
                                            const PMIID& protocol, void* changedBy) = 0;
  // A new list of the protocols to watch; the caller deletes it.
  virtual K2Vector<PMIID>* CreateObserverProtocolCollection() = 0;
};
