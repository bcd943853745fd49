// SelectionExt<Suite>: the selection extension a plug-in instantiates on its
// concrete suite class. It finds the suite on its own boss (under the
// suite's interface ID) and forwards every extension call to it; without the
// suite the calls do nothing. Suite is a CPMUnknown-derived implementation
// class with the six operations of ISelectionExtension.
#pragma once

#include "CPMUnknown.h"
#include "ISelectionExtension.h"
#include "InterfacePtr.h"

template <class Suite>
class SelectionExt : public CPMUnknown<ISelectionExtension> {
 public:
  explicit SelectionExt(IPMUnknown* boss) : CPMUnknown<ISelectionExtension>(boss) {}

  void Startup() override {
    Call([](Suite* s) { s->Startup(); });
  }
  void Shutdown() override {
    Call([](Suite* s) { s->Shutdown(); });
  }
  void SelectionChanged(SuiteBroadcastData* data, const PMIID& protocol,
                        const SelectionChangeMessage* message) override {
    Call([&](Suite* s) { s->SelectionChanged(data, protocol, message); });
  }
  void SelectionAttributeChanged(SuiteBroadcastData* data, const PMIID& protocol,
                                 const SelectionChangeMessage* message) override {
    Call([&](Suite* s) { s->SelectionAttributeChanged(data, protocol, message); });
  }
  void HandleIntegratorSuiteMessage(void* message, const ClassID& theChange, ISubject* subject, const PMIID& protocol,
                                    void* changedBy) override {
    Call([&](Suite* s) { s->HandleIntegratorSuiteMessage(message, theChange, subject, protocol, changedBy); });
  }
  K2Vector<PMIID>* CreateObserverProtocolCollection() override {
    K2Vector<PMIID>* out = nil;
    Call([&](Suite* s) { out = s->CreateObserverProtocolCollection(); });
    return out;
  }

 private:
  using Interface = typename Suite::InterfaceType;

  template <class F>
  void Call(F&& f) {
    InterfacePtr<Interface> suite(static_cast<Interface*>(QueryInterface(PMIID(Interface::kDefaultIID))));
    if (suite) f(static_cast<Suite*>(suite.get()));
  }
};
