// The suite templates of the abstract selection. An abstract suite (on the
// integrator boss) wraps each call of its interface into a callable object
// (std::function, typically made with std::bind) and hands it to one of
// these, which run it on the concrete suites of the selection (the concrete
// selection bosses that carry the interface `iid`), in the integrator's
// order:
//  - ApplyInSequence: one after another inside one unnamed command sequence
//    (one undo step); the first non-zero error code ends the walk and is
//    returned; kSuccess with no suite;
//  - AnyTrue: true when at least one concrete suite answers true;
//  - CallEach: on every concrete suite.
// `abstractSuite` is any interface of the integrator boss.
#pragma once

#include <functional>
#include <vector>

#include "CmdUtils.h"
#include "ErrorUtils.h"
#include "InterfacePtr.h"

namespace SelectionSuites {

// The concrete suites `iid` of the integrator that `abstractSuite` sits on,
// each AddRef'ed once (the caller releases them).
std::vector<IPMUnknown*> QueryConcreteSuites(const IPMUnknown* abstractSuite, PMIID iid);

template <class Suite>
std::vector<InterfacePtr<Suite>> ConcreteSuites(const IPMUnknown* abstractSuite, PMIID iid) {
  std::vector<InterfacePtr<Suite>> out;
  for (IPMUnknown* s : QueryConcreteSuites(abstractSuite, iid)) out.emplace_back(static_cast<Suite*>(s));
  return out;
}

template <class Suite>
ErrorCode ApplyInSequence(const IPMUnknown* abstractSuite, PMIID iid, const std::function<ErrorCode(Suite*)>& call) {
  std::vector<InterfacePtr<Suite>> suites = ConcreteSuites<Suite>(abstractSuite, iid);
  if (suites.empty()) return kSuccess;
  ICommandSequence* seq = CmdUtils::BeginCommandSequence();
  ErrorCode result = kSuccess;
  for (auto& s : suites) {
    result = call(s.get());
    if (result != kSuccess) break;
  }
  if (!seq) return result;
  const ErrorCode ended = CmdUtils::EndCommandSequence(seq);
  return result != kSuccess ? result : ended;
}

template <class Suite>
bool16 AnyTrue(const IPMUnknown* abstractSuite, PMIID iid, const std::function<bool16(Suite*)>& call) {
  for (auto& s : ConcreteSuites<Suite>(abstractSuite, iid))
    if (call(s.get())) return kTrue;
  return kFalse;
}

template <class Suite>
void CallEach(const IPMUnknown* abstractSuite, PMIID iid, const std::function<void(Suite*)>& call) {
  for (auto& s : ConcreteSuites<Suite>(abstractSuite, iid)) call(s.get());
}

}  // namespace SelectionSuites
