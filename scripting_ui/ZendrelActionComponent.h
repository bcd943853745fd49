// ZendrelActionComponent: the plug-in's action component, on the plug-in's
// action component boss (beside the layout context menu and its entries).
// The host's action manager hands it three kinds of action:
//  - About (kZendrelAboutActionID), which opens the About box;
//  - the 51 script menu items (kZendrelFirstMenuActionID ..
//    kZendrelLastMenuActionID): choosing one runs its registered event code
//    at once: a code beginning with "menu" on every item of the front
//    document whose filter matches it, one beginning with "subject" on the
//    observers of the selected items, any other on the selected items;
//  - the 50 layout context-menu entries (kZendrelFirstContextMenuActionID ..
//    kZendrelLastContextMenuActionID): the entry's code runs on the
//    selection, or on its observers for a "subject" code.
// Before a menu shows, context-menu entries are enabled and a script menu
// item is enabled by the front document's items: by their filters and,
// where those accept "enableMenus", by asking their scripts (the
// "enableMenus" query, UpdateMenuListStates). Every run is direct: it does
// not pass the event queue. No state; main thread only. The scripts that
// run may change records, data stores and the selection before a call
// returns.
#pragma once

#include "CActionComponent.h"
#include "K2Vector.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelActionComponent : public CActionComponent {
 public:
  explicit ZendrelActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}

  using CActionComponent::DoAction;
  using CActionComponent::UpdateActionStates;
  void UpdateActionStates(IActiveContext* context, IActionStateList* states, ActionPoint mousePoint,
                          IPMUnknown* widget) override;
  void DoAction(IActiveContext* context, ActionID action, ActionPoint mousePoint, IPMUnknown* widget) override;
  ~ZendrelActionComponent() override;

 private:
  // The "enableMenus" query: sets states[i] to 1 for each script menu
  // action menuIDs[i] the front document's items enable; the caller presets
  // every state to 0.
  void UpdateMenuListStates(IActiveContext* context, K2Vector<ActionID>& menuIDs, K2Vector<int16>& states);
  void DoAbout() const;
  void DoHandleMenu(IActiveContext* context, ActionID action) const;
  void DoHandleContextMenu(IActiveContext* context, ActionID action) const;
};
