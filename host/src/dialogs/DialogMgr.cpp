/*
 * Tells whether a modal dialog holds the application, and builds dialogs from a plug-in's view
 * definitions. CreateNewDialog picks the view, creates its boss, sets the title and has the panel
 * build the widgets. Dialog::Open later brackets its run with BeginModal and EndModal, whose count
 * IsModalDialogOpen combines with that of the window model.
 */
#include "dialogs/DialogMgr.h"

#include "CreateObject.h"
#include "HostIDs.h"
#include "InterfacePtr.h"
#include "MLocaleSetting.h"
#include "StringTables.h"
#include "dialogs/DialogAreaIDs.h"
#include "dialogs/DialogParts.h"
#include "objects/HostContribution.h"
#include "objects/PlugInManager.h"
#include "platform/WindowModel.h"

bool16 DialogMgr::IsModalDialogOpen() const {
  return (fModalDepth > 0 || WindowModel::Instance().ModalDepth() > 0) ? kTrue : kFalse;
}

void DialogMgr::BeginModal() { ++fModalDepth; }

void DialogMgr::EndModal() {
  // An unmatched close must not leave the count negative: the next open
  // dialog would then not hold the application.
  if (fModalDepth > 0) --fModalDepth;
}

IDialog* DialogMgr::CreateNewDialog(const RsrcSpec& spec, IDialog::DialogType, bool16, bool16) {
  if (!spec.IsResourceSpec() || spec.GetType() != kViewRsrcType) return nil;
  const PlugInManager::Loaded* plugIn = PlugInManager::Get().Find(spec.GetPluginID());
  if (!plugIn || !plugIn->def) return nil;
  const ViewDefinition* view = nil;
  // A view of the requested locale ends the search; the first view without a locale is only held
  // as a fallback. An exact match therefore wins wherever it stands in the list.
  for (const ViewDefinition& v : plugIn->def->views) {
    if (v.id != spec.GetID()) continue;
    if (v.locale && spec.GetLocale() == v.locale) {
      view = &v;
      break;
    }
    if (!v.locale && !view) view = &v;
  }
  if (!view) return nil;
  InterfacePtr<IDialog> dialog(static_cast<IDialog*>(CreateObject(view->dialogBoss, IID_IDIALOG)));
  InterfacePtr<IWindow> window(dialog, IID_IWINDOW);
  InterfacePtr<IPanelControlData> panel(dialog, IID_IPANELCONTROLDATA);
  if (!dialog || !window || !panel) return nil;
  PMString title(view->title ? view->title : "");
  title.Translate();
  window->SetTitle(title);
  // Only the host's own panel, inherited from kDialogBoss, is built here.
  auto* own = dynamic_cast<DialogPanel*>(panel.get());
  if (!own || !own->Build(view->widgets)) return nil;
  // Hands the reference over to the caller. On the returns above, the InterfacePtr still owns the
  // dialog and releases it, with any widgets built so far.
  return dialog.forget();
}

std::string MLocaleSetting::GetLocale() { return StringTables::GetLocale(); }

namespace {

HostContribution gDialogs([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<DialogMgr>(kDialogMgrImpl, "DialogMgr"));
  def.addIns.push_back(AddInDefinition{kApplicationBoss, {{IID_IDIALOGMANAGER, kDialogMgrImpl}}});
});

}  // namespace
