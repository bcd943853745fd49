// ISelectionManager: the layout selection of the front document, on the
// session's integrator selection boss (reached from the active context with
// QueryActiveSelectionManager). Each open document keeps its own selection;
// the manager shows the front document's. Items that are deleted drop out of
// the selection when it is read. A change broadcasts kSelectionChangedMsg on
// protocol IID_ISELECTIONCHANGE of the selection boss's subject. The boss
// also holds the layout concrete selection (ILayoutTarget), to which
// plug-ins add their suites and selection extensions (ISelectionExtension):
// the extensions hear of every change of the selection or of the front
// document, and of the changes of the front document on the protocols they
// ask for.
#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"
#include "UIDList.h"

class IDataBase;

class ISelectionManager : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1D05 };
  enum SelectionMode : int32 { kReplace = 0, kAddTo = 1 };

  // Selects page items of one open document (the list's database); kReplace
  // replaces that document's selection. Items that are not page items of
  // the database are left out. Answers whether the selection changed.
  virtual bool16 SelectItems(const UIDList& items, SelectionMode mode = kReplace) = 0;
  virtual bool16 DeselectItems(const UIDList& items) = 0;
  virtual void DeselectAll() = 0;
  // The front document's selected items, in selection order (an empty list
  // without a front document).
  virtual UIDList GetSelectedItems() const = 0;
  virtual UIDList GetSelectedItems(IDataBase* db) const = 0;
  virtual bool16 IsSelected(const UIDRef& item) const = 0;
  // The document goes away: forget its selection.
  virtual void ForgetDataBase(IDataBase* db) = 0;
  // The layout concrete selection boss, AddRef'ed.
  virtual IPMUnknown* QueryLayoutSelection() const = 0;
  // The concrete selection bosses, in the order the suite templates walk
  // them (this host has one: the layout selection). AddRef'ed.
  virtual int32 CountConcreteSelections() const = 0;
  virtual IPMUnknown* QueryConcreteSelection(int32 index) const = 0;
};

// The session's selection manager, AddRef'ed; nil without a running host.
ISelectionManager* QueryActiveSelectionManager();
