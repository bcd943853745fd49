// ZendrelMonitor: the event engine of one document, on the document boss. It
// owns the document's queue of scheduled events (filtered through each
// target's event filter, merged into equal entries, run in passes by priority
// and due time, one undo step per outermost pass), the registration of the
// document's scripted items, the transaction nesting that holds passes back,
// and the two stacks of running scripts and their component IDs.
//
// The queue keeps its scheduling order and, beside it, indexes that answer
// the two questions a pass and a scheduling ask without walking it: which
// entry runs next (highest priority, then queue order, among the due ones)
// and which queued entry an event merges into. A pass checks only the entry
// it is about to run; entries of items the monitor was told are deleted are
// dropped at the next pick, as a walk over the whole queue would drop them.
// The monitor is the only writer of its event records.
//
// Only the host's main thread enters it. Re-entrance is normal: a script run
// from a pass calls back into the monitor; nested passes do nothing while a
// script of the document runs, and only the outermost pass erases entries it
// marked stale.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "CPMUnknown.h"
#include "IZendrelMonitor.h"
#include "ZendrelLinkage.h"

class IDataBase;
class IZendrelData;
class IZendrelRepository;

class ZENDREL_LOCAL ZendrelMonitor : public CPMUnknown<IZendrelMonitor> {
 public:
  // A pass hands at most this many entries to their scripts; what is left
  // stays queued for the next pass. Two scripts that keep scheduling events
  // for each other would otherwise keep a forced pass running for ever.
  static constexpr int32 kMaxEventsPerPass = 10000;

  explicit ZendrelMonitor(IPMUnknown* boss);
  ~ZendrelMonitor() override;

  bool16 AccessAllowed(const UID& item) const override;
  void AddPendingPageItem(const UID& item) override;
  void BroadcastCloseEvent() override;
  void BroadcastEventID(int32 eventID, const WideString& suffix) override;
  void BroadcastSavedEvent(int16 saveAs) override;
  void BroadcastSaveEvent(int16 saveAs) override;
  void BroadcastToFrontEvent(int16 toFront) override;
  void CloseScheduler() override { fSchedulerClosed = 1; }
  void DeleteScheduledEvents() override;
  bool16 ScriptedPluginsLoaded() const override { return fScriptedPluginsState == 1; }
  const K2Vector<ScriptEventHandlerRecord>& GetActiveScriptEventHandlers() const override {
    return fActiveScriptEventHandlers;
  }
  int16 GetExpectAfterOpen() const override { return fExpectAfterOpen; }
  int16 GetExpectBeforeClose() const override { return fExpectBeforeClose; }
  const UIDList& GetFileCheckers() const override { return fFileCheckers; }
  const UIDList& GetIdleProcessors() const override { return fIdleProcessors; }
  int16 GetIdleTaskActive() const override { return fIdleTaskActive; }
  bool16 GetInsideCommand() const override { return fTransactionLevel > 0; }
  int32 GetTransactionLevel() const override { return fTransactionLevel; }
  void HandleEvent(InterfacePtr<IZendrelEventData> event) override;
  bool16 IsEventScheduled(const UID& target, const UID& source, int32 eventID,
                          const WideString& suffix) const override;
  bool16 IsIdle() const override;
  bool16 IsItemRegistered(const UID& item) const override;
  bool16 IsProcessingScheduledEvents() const override { return fProcessingDepth > 0; }
  void ItemAdded(const UID& item) override;
  void ItemDeleted(const UID& item) override;
  void ItemEventFilterChanged(const UID& item, ItemChange change) override;
  bool16 LoadScriptedPlugins() override;
  bool16 NoScheduledEvents() const override { return fQueue.empty(); }
  void NotifyBeginTransaction() override;
  void NotifyEndTransaction() override;
  void NotifyPageItemsScriptTagChanged(const UIDList& items, int16 fireEvents) override;
  void NotifyPageItemsAdded(const UIDList& items) override;
  void NotifyPageItemsEventFilterChanged(const UIDList& items) override;
  void NotifyPageItemsWillDelete(const UIDList& items) override;
  void NotifyPageItemsSubjectScriptTagExpressionChanged(const UIDList& items) override;
  void NotifySelectionEvent(const UID& item, int16 selected) override;
  void OpenScheduler() override { fSchedulerClosed = 0; }
  void PopComponentID(const WideString* componentID) override;
  void ProcessPendingPageItems() override;
  void ProcessScheduledEvents(int16 force) override;
  void PushComponentID(const WideString* componentID) override;
  void RebuildTables() override;
  void RegisterScriptEventHandler(const UID& target, const WideString& eventCode, const UIDList& sources,
                                  const ScriptData& eventData) override;
  void ScheduleEvent(const UID& target, const UID& source, int32 eventID, const WideString& suffix, uint32 delayMs,
                     int32 priority) override;
  void ScheduleItemEvent(const UID& item, int32 eventID, const WideString& suffix, uint32 delayMs,
                         int32 priority) override;
  void SetExpectAfterOpen(int16 expect) override { fExpectAfterOpen = expect; }
  void SetExpectBeforeClose(int16 expect) override { fExpectBeforeClose = expect; }
  void SetIdleTaskActive(int16 active) override { fIdleTaskActive = active; }
  void UnregisterScriptEventHandler(const UID& target, const WideString& eventCode, const UIDList& sources,
                                    const ScriptData& eventData) override;

  // The position of the first entry equal to the arguments (a kInvalidUID
  // source matches any source list), else -1. Stale entries count. Counting
  // the position walks the queue: for diagnostics; scheduling uses the index.
  int32 ScheduledEventLocation(const UID& target, const UID& source, int32 eventID, const WideString& suffix) const;
  // The queue in scheduling order, read only (diagnostics and tests). The
  // list is a snapshot, valid until the queue next changes.
  const K2Vector<InterfacePtr<IZendrelEventData>>& GetScheduledEvents() const;

 private:
  // Queue order: entries are numbered as they are appended.
  using Seq = uint64;
  // The equal-entry key: target, event ID and suffix.
  struct MergeKey {
    uint32 target;
    int32 eventID;
    std::u16string suffix;
    bool operator==(const MergeKey& o) const {
      return target == o.target && eventID == o.eventID && suffix == o.suffix;
    }
  };
  struct MergeKeyHash {
    size_t operator()(const MergeKey& k) const;
  };
  // The entries of one merge key in queue order, all and by source.
  struct MergeBucket {
    std::set<Seq> all;
    std::unordered_map<uint32, std::set<Seq>> bySource;
  };
  // Pick order: highest priority first, then queue order.
  using PickKey = std::pair<int64, Seq>;
  using DueKey = std::pair<uint64, Seq>;
  struct Entry {
    InterfacePtr<IZendrelEventData> data;
    MergeKey key;
    // Filed in the pick indexes (not stale) under these values.
    bool pickable = false;
    bool ready = false;
    int32 priority = 0;
    uint64 due = 0;
  };

  IDataBase* Database() const;
  // The item's script record (its IScript asked for the record), or nil.
  static InterfacePtr<IZendrelData> QueryRecord(IDataBase* db, UID item);
  bool16 IsValid(IDataBase* db, UID item) const;
  // Registered and reported valid by the database.
  bool16 IsLive(IDataBase* db, UID item) const;
  static bool16 IsLiveIn(IDataBase* db, const IZendrelRepository* repository, UID item);

  // The first entry, in queue order, equal to the arguments (a kInvalidUID
  // source matches any source list), or nullptr. Stale entries count.
  const Entry* FindEqual(const UID& target, const UID& source, int32 eventID, const WideString& suffix,
                         Seq* seq) const;
  Seq Append(InterfacePtr<IZendrelEventData> data);
  void Erase(Seq seq);
  // Erases the queue entry that is this record, wherever it stands now.
  void EraseEntry(const IZendrelEventData* entry);
  void ClearQueue();
  void IndexSource(Seq seq, const MergeKey& key, UID source);
  void UnindexSource(Seq seq, const MergeKey& key, UID source);
  void IndexItem(UID item, Seq seq);
  void UnindexItem(UID item, Seq seq);
  // Files / unfiles a non-stale entry under its priority and due time.
  void FilePick(Seq seq, Entry& e);
  void UnfilePick(Seq seq, Entry& e);
  // The pick and due orders of the ready or the waiting half.
  std::pair<std::set<PickKey>&, std::set<DueKey>&> Half(bool ready);
  // Marks the entry stale for good; the outermost pass erases it.
  void MarkStale(Seq seq, Entry& e);
  // Moves entries between ready and waiting so that exactly the entries due
  // at `now` are ready.
  void MakeReadyThrough(uint64 now);
  // The next entry a pass would run, before its validity is checked.
  bool NextCandidate(bool force, uint64 now, Seq* seq);
  // What one walk of the pass does to one entry: drops a target or sources
  // that are gone. kFalse when the entry was erased.
  bool16 CheckEntry(Seq seq, IDataBase* db, const IZendrelRepository* repository);
  // The part of a walk that depends on the pass: stale entries (outermost
  // pass only) and entries of items reported deleted since the last walk.
  void ApplyWalk(IDataBase* db, const IZendrelRepository* repository);
  void NoteItemGone(UID item);
  K2Vector<ScriptEventHandlerRecord> fActiveScriptEventHandlers;
  UIDList fIdleProcessors;
  UIDList fFileCheckers;
  int32 fProcessingDepth = 0;
  // The queue in scheduling order, and its indexes.
  std::map<Seq, Entry> fQueue;
  Seq fNextSeq = 1;
  std::unordered_map<const IZendrelEventData*, Seq> fSeqOfRecord;
  std::unordered_map<MergeKey, MergeBucket, MergeKeyHash> fByKey;
  // Entries naming an item as target or source.
  std::unordered_map<uint32, std::set<Seq>> fByItem;
  // Due entries (due <= fReadyThrough) and the others, each in pick and due order.
  std::set<PickKey> fReadyPick;
  std::set<DueKey> fReadyDue;
  std::set<PickKey> fWaitingPick;
  std::set<DueKey> fWaitingDue;
  uint64 fReadyThrough = 0;
  // Entries marked stale by a cancel while a pass runs, to be erased.
  std::vector<Seq> fStaleToErase;
  // Items reported deleted whose entries the next walk drops; all entries
  // after the repository's tables were rebuilt.
  std::unordered_set<uint32> fGoneItems;
  bool fCheckAll = false;
  mutable K2Vector<InterfacePtr<IZendrelEventData>> fQueueView;
  mutable bool fQueueViewValid = false;
  int16 fExpectAfterOpen = 1;
  int16 fExpectBeforeClose = 0;
  int16 fIdleTaskActive = 0;
  int16 fSchedulerClosed = 0;
  K2Vector<const WideString*> fComponentIDStack;
  UIDList fPendingPageItems;
  int32 fTransactionLevel = 0;
  int16 fTransactionTracking = 0;
  int32 fScriptedPluginsState = 0;
  int16 fCloseEventSent = 0;
};
