// ZendrelDocObserver: the document's observer of model changes, on the
// document boss. The responder attaches it to the document's subject for the
// change protocols the engine cares about and detaches it before the document
// goes; each notification becomes an item notification or a "modified" event
// of the document's monitor (found on the same boss). It keeps no state and
// never runs a script itself, except that an announced deletion makes the
// monitor run the items' "delete" events at once, inside the deleting
// command's notification. Host main thread only.
#pragma once

#include "CObserver.h"
#include "IZendrelMonitor.h"
#include "InterfacePtr.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelDocObserver : public CObserver {
 public:
  // The protocols this observer handles, in the order the responder attaches
  // them (and the reverse of the order it detaches them). The older host
  // (CS2) also has the generic item-change protocol 0x2C51 first.
  static constexpr uint32 kObservedProtocols[] = {
#if !ZZ_HOST_CS3
      0x2C51,
#endif
      0x1012,  0x90B50, 0x7703,  0x23A,   0x2C2A,  0x1560B, 0x1560C, 0x15619, 0x1560D, 0x2C1F, 0x2C20,
      0x2C46,  0x16FF,  0x1401B, 0xBB32,  0xBB33,  0x3711,  0x298,   0x2D5,   0x2D6,   0x2D7,  0x2D8,
      0x2D9,   0x2DB,   0x6E22,  0x6E23,  0x6E29,  0x1080F, 0x1450B, 0x1450C};
  static constexpr int32 kObservedProtocolCount = int32(sizeof(kObservedProtocols) / sizeof(kObservedProtocols[0]));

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
