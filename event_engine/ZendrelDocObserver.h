// ZendrelDocObserver: the document's observer of model changes, on the
// document boss. The responder attaches it to the document's subject for the
// change protocols the engine cares about and detaches it before the document
// goes; each notification becomes an item notification or a "modified" event
// of the document's monitor (found on the same boss). It keeps no state and
// never runs a script itself, except that an announced deletion makes the
// monitor run the items' "delete" events at once, inside the deleting
// command's notification. Host main thread only.
#pragma once

#include <array>
#include <iterator>

#include "CObserver.h"
#include "IZendrelMonitor.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "ZendrelHostBindings.h"
#include "ZendrelID.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelDocObserver : public CObserver {
 public:
  // The protocols with a handler of their own, in attach order.
  static constexpr PMIID kHandledProtocols[] = {
#if !ZZ_HOST_CS3
    // The older host (CS2) also has the generic item-change protocol first.
    kZendrelHostGenericItemChangeProtocol,
#endif
    IID_IPAGEITEMCREATION,
    IID_IZENDRELDATA,
    IID_ISCRIPT,
    IID_ITEXT_DOCUMENT,
    IID_IHIERARCHY_DOCUMENT
  };
  static constexpr int32 kObservedProtocolCount =
      int32(std::size(kHandledProtocols) + std::size(kZendrelHostItemChangeProtocols));
  // The protocols this observer handles, in the order the responder attaches
  // them (and the reverse of the order it detaches them): the handled ones,
  // then those that only report their items as modified.
  static constexpr std::array<uint32, kObservedProtocolCount> kObservedProtocols = [] {
    std::array<uint32, kObservedProtocolCount> all{};
    size_t at = 0;
    for (PMIID p : kHandledProtocols) all[at++] = p.Get();
    for (PMIID p : kZendrelHostItemChangeProtocols) all[at++] = p.Get();
    return all;
  }();

  explicit ZendrelDocObserver(IPMUnknown* boss);

  void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;

  // Calls the handler (or handlers) of the protocol; other protocols do nothing.
  void TrackChanges(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy);

  void TrackZendrelData(const ClassID& theChange, void* changedBy);
  void TrackGuideGroupMultiColumnAddition(const ClassID& theChange, void* changedBy);
  void TrackDocumentHierarchyAdditionOrDeletion(const ClassID& theChange, void* changedBy);
  void TrackItemModification(void* changedBy);
  void TrackScriptTagChange(const ClassID& theChange, void* changedBy);
  void TrackTextChange(const ClassID& theChange, ISubject* theSubject, void* changedBy);

 private:
  // The monitor of this observer's document, or nil.
  InterfacePtr<IZendrelMonitor> QueryMonitor() const;
};
