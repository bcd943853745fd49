// SelectionReporter: on the integrator selection boss, tells the selection
// extensions of the concrete selections what changed (ISelectionExtension).
// Started by the selection manager when it makes its concrete selections: it
// starts the extensions, gathers the protocols they watch, and observes the
// document list for front-document changes and the front document's subject
// for those protocols. A change of the front document counts as a change of
// the selection. Host-internal.
#pragma once

#include <vector>

#include "CObserver.h"
#include "ISelectionExtension.h"
#include "InterfacePtr.h"

class IDataBase;

class SelectionReporter : public CObserver {
 public:
  explicit SelectionReporter(IPMUnknown* boss);
  ~SelectionReporter() override;

  // Once, after the concrete selections are made.
  void Start();
  // The selection of some document changed.
  void ReportSelectionChanged();

  void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;

 private:
  std::vector<InterfacePtr<ISelectionExtension>> Extensions() const;
  // Moves the protocol observation to the current front document.
  void WatchFrontDocument();
  void DetachFromDocument();

  bool fStarted = false;
  std::vector<PMIID> fProtocols;
  IDataBase* fWatched = nullptr;  // the document whose subject we observe
  InterfacePtr<ISubject> fDocList;
};
