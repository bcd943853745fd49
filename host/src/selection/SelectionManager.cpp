// ISelectionManager on the integrator selection boss: a selection per open
// document, read for the front document; changes broadcast on the boss's
// subject. The boss also holds the layout concrete selection.
#include <iterator>
#include <map>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "IApplication.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "ISelectionManager.h"
#include "ISession.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "LayoutUtils.h"
#include "commands/CommandAreaIDs.h"
#include "doccommands/FrontDocument.h"
#include "objects/HostContribution.h"
#include "selection/SelectionReporter.h"

namespace {

// SelectItems, DeselectItems and DeselectAll each work out the old and the new list and leave
// saving and notifying to Store. Reads go through GetSelectedItems(db), which filters what was
// stored.
class SelectionManager : public CPMUnknown<ISelectionManager> {
 public:
  explicit SelectionManager(IPMUnknown* boss) : CPMUnknown<ISelectionManager>(boss) {}

  // Answers kTrue only when the selection really changed. With 5 and 7 selected, adding {7, 9}
  // gives 5, 7, 9, while any mode other than kAddTo starts from nothing and gives 7, 9. Duplicates
  // and UIDs that are not page items are skipped.
  bool16 SelectItems(const UIDList& items, SelectionMode mode) override {
    IDataBase* db = items.GetDataBase();
    if (!db) return kFalse;
    const UIDList before = GetSelectedItems(db);
    UIDList next = mode == kAddTo ? before : UIDList(db);
    for (UID uid : items)
      if (LayoutUtils::IsPageItem(db, uid) && !next.Contains(uid)) next.Append(uid);
    return Store(db, before, next);
  }

  bool16 DeselectItems(const UIDList& items) override {
    IDataBase* db = items.GetDataBase();
    if (!db) return kFalse;
    const UIDList before = GetSelectedItems(db);
    UIDList next(db);
    for (UID uid : before)
      if (!items.Contains(uid)) next.Append(uid);
    return Store(db, before, next);
  }

  // Clears the front document only; the other open documents keep their entries.
  void DeselectAll() override {
    IDataBase* db = FrontDataBase();
    if (db) Store(db, GetSelectedItems(db), UIDList(db));
  }

  UIDList GetSelectedItems() const override { return GetSelectedItems(FrontDataBase()); }

  UIDList GetSelectedItems(IDataBase* db) const override {
    UIDList out(db);
    // Prune erases map entries, so it has to run before the iterator below is taken.
    Prune();
    auto it = fSelections.find(db);
    if (!db || it == fSelections.end()) return out;
    // Items deleted since they were selected are still in the stored list and are left out here,
    // on reading.
    for (UID uid : it->second)
      if (LayoutUtils::IsPageItem(db, uid)) out.Append(uid);
    return out;
  }

  bool16 IsSelected(const UIDRef& item) const override {
    return GetSelectedItems(item.GetDataBase()).Contains(item.GetUID()) ? kTrue : kFalse;
  }

  void ForgetDataBase(IDataBase* db) override { fSelections.erase(db); }

  IPMUnknown* QueryLayoutSelection() const override {
    if (!fLayout) {
      // fLayout must be set before Start runs: Start asks this manager for its concrete selections
      // and so comes back into this method, which then finds the boss already made.
      fLayout.reset(CreateObject(kLayoutSelectionBoss));
      // The extensions start as soon as the concrete selection exists, so
      // they hear of every change from then on.
      if (SelectionReporter* reporter = Reporter()) reporter->Start();
    }
    if (fLayout) fLayout->AddRef();
    return fLayout.get();
  }

  int32 CountConcreteSelections() const override { return 1; }

  IPMUnknown* QueryConcreteSelection(int32 index) const override { return index == 0 ? QueryLayoutSelection() : nil; }

 private:
  static IDataBase* FrontDataBase() {
    IDocument* doc = FrontDocument::Get();
    return doc ? doc->GetDocumentDataBase() : nil;
  }

  // Documents closed without telling the selection (not through the close
  // command) are dropped, so a later database at the same address starts
  // with an empty selection.
  void Prune() const {
    InterfacePtr<IDocumentList> list = DocList();
    for (auto it = fSelections.begin(); it != fSelections.end();)
      it = list && list->FindDoc(it->first) >= 0 ? std::next(it) : fSelections.erase(it);
  }

  static InterfacePtr<IDocumentList> DocList() {
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> app(session ? session->QueryApplication() : nil);
    return InterfacePtr<IDocumentList>(app ? app->QueryDocumentList() : nil);
  }

  // Refuses a database that is not in the document list, so no entry is made that Prune would drop
  // again.
  bool16 Store(IDataBase* db, const UIDList& before, const UIDList& next) {
    Prune();
    if (!DocList() || DocList()->FindDoc(db) < 0) return kFalse;
    // Saved even when nothing visible changed, because `before` is already filtered. If the entry
    // holds 5 and a deleted 7, selecting 5 again rewrites it as 5 alone and sends no notice.
    fSelections[db] = next;
    if (before == next) return kFalse;
    // Called for its side effect: the first call starts the reporter, which ignores
    // ReportSelectionChanged until then.
    InterfacePtr<IPMUnknown> layout(QueryLayoutSelection());
    if (SelectionReporter* reporter = Reporter()) reporter->ReportSelectionChanged();
    InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
    // The pointer travels as void*, so the cast settles which type an observer has to cast it back
    // to.
    if (subject) subject->Change(kSelectionChangedMsg, IID_ISELECTIONCHANGE, static_cast<ISelectionManager*>(this));
    return kTrue;
  }

  SelectionReporter* Reporter() const {
    // The reporter sits on this boss, which holds it as long as we live.
    InterfacePtr<IObserver> reporter(this, IID_ISELECTIONREPORTER);
    // The downcast is unchecked and relies on the boss definition below, which puts a
    // SelectionReporter behind this IID.
    return static_cast<SelectionReporter*>(reporter.get());
  }

  // Mutable because const reads prune it.
  mutable std::map<IDataBase*, UIDList> fSelections;
  mutable InterfacePtr<IPMUnknown> fLayout;
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<SelectionManager>(kSelectionManagerImpl, "SelectionManager"));
  def.bosses.push_back(BossDefinition{kIntegratorSelectionBoss,
                                      "kIntegratorSelectionBoss",
                                      kInvalidClass,
                                      {{IID_ISELECTIONMANAGER, kSelectionManagerImpl},
                                       {IID_ISUBJECT, kHostSubjectImpl},
                                       {IID_ISELECTIONREPORTER, kSelectionReporterImpl}}});
});

}  // namespace
