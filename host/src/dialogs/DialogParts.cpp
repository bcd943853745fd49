/*
 * Holds a dialog's widgets and runs the dialog on standard output. DialogPanel::Build turns nested
 * definitions into one flat vector of nodes linked by indexes. Dialog::Open then has the
 * controller fill the fields, prints the title and the widget tree through the panel's queries,
 * and applies the fields if validation finds nothing invalid. All of this happens within the one
 * call, so the dialog is no longer open when it returns.
 */
#include "dialogs/DialogParts.h"

#include <cstdio>
#include <string>

#include "CreateObject.h"
#include "HostIDs.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "IDialogController.h"
#include "IDialogMgr.h"
#include "ISession.h"
#include "dialogs/DialogAreaIDs.h"
#include "objects/HostContribution.h"

// ---------------------------------------------------------------------------
// Panel

bool DialogPanel::Add(const WidgetDefinition& def, int depth, size_t* index) {
  // Top-level widgets come in at depth 1, so 64 levels pass and a 65th fails the whole build.
  if (depth > kMaxNesting) return false;
  InterfacePtr<IControlView> view(static_cast<IControlView*>(CreateObject(kWidgetBoss, IID_ICONTROLVIEW)));
  InterfacePtr<ITextControlData> text(view, PMIID(ITextControlData::kDefaultIID));
  if (!view || !text) return false;
  // The cast relies on kWidgetBoss carrying WidgetView as its IControlView, as registered at the
  // end of this file.
  static_cast<WidgetView*>(view.get())->Set(def.id, def.kind);
  PMString initial(def.text ? def.text : "");
  initial.Translate();
  text->SetString(initial);
  // An index, not a reference, because the recursive calls grow fNodes and may move its elements.
  // A parent precedes its children: A with children B and C gives nodes 0, 1 and 2, and node 0
  // lists 1 and 2.
  const size_t at = fNodes.size();
  fNodes.push_back(Node{std::move(view), {}});
  for (const WidgetDefinition& child : def.children) {
    size_t childIndex = 0;
    if (!Add(child, depth + 1, &childIndex)) return false;
    fNodes[at].children.push_back(childIndex);
  }
  *index = at;
  return true;
}

// A failure leaves the nodes made so far in place, so the caller has to drop the dialog, as
// CreateNewDialog does.
bool DialogPanel::Build(const std::vector<WidgetDefinition>& widgets) {
  for (const WidgetDefinition& def : widgets) {
    size_t index = 0;
    if (!Add(def, 1, &index)) return false;
    fRoots.push_back(index);
  }
  return true;
}

// Depth 1 looks at the top-level widgets only, and 0 or less finds nothing. If an ID occurs twice,
// the shallower widget wins, then the earlier one. The pointer is borrowed: the panel keeps the
// reference.
IControlView* DialogPanel::FindWidget(WidgetID id, int32 depth) const {
  // Breadth first, level by level, down to `depth` levels.
  std::vector<size_t> level = fRoots;
  for (int32 d = 1; d <= depth && !level.empty(); ++d) {
    std::vector<size_t> next;
    for (size_t i : level) {
      if (fNodes[i].view->GetWidgetID() == id) return fNodes[i].view.get();
      next.insert(next.end(), fNodes[i].children.begin(), fNodes[i].children.end());
    }
    level.swap(next);
  }
  return nil;
}

IControlView* DialogPanel::GetWidget(int32 index) const {
  return index >= 0 && size_t(index) < fRoots.size() ? fNodes[fRoots[size_t(index)]].view.get() : nil;
}

// Matches by address. A null widget or one of another panel has no node, which callers turn into
// no children.
const DialogPanel::Node* DialogPanel::NodeOf(const IControlView* widget) const {
  for (const Node& n : fNodes)
    if (n.view.get() == widget) return &n;
  return nil;
}

int32 DialogPanel::ChildCount(const IControlView* widget) const {
  const Node* n = NodeOf(widget);
  return n ? int32(n->children.size()) : 0;
}

IControlView* DialogPanel::GetChild(const IControlView* widget, int32 index) const {
  const Node* n = NodeOf(widget);
  if (!n || index < 0 || size_t(index) >= n->children.size()) return nil;
  return fNodes[n->children[size_t(index)]].view.get();
}

// ---------------------------------------------------------------------------
// Dialog

namespace {

void ListWidget(const IPanelControlData& panel, IControlView* widget, int depth, std::string& out) {
  InterfacePtr<ITextControlData> text(widget, PMIID(ITextControlData::kDefaultIID));
  // A key shows as its translation, as a screen would show it.
  PMString shown = text ? text->GetString() : PMString();
  shown.Translate();
  const std::string value = shown.GetUTF8String();
  const std::string indent(size_t(depth) * 2, ' ');
  const std::string kind = widget->GetKind();
  // Every line of a text of several lines keeps the widget's indent.
  std::string lines = kind == "button" ? "[" + value + "]" : value;
  // The search resumes behind the inserted indent. At depth 1, "a\nb" has its break at 1, gets two
  // spaces at 2, and the search goes on at 4, on the b.
  for (size_t at = lines.find('\n'); at != std::string::npos; at = lines.find('\n', at + 1 + indent.size()))
    lines.insert(at + 1, indent);
  out += indent + lines + "\n";
  for (int32 i = 0; i < panel.ChildCount(widget); ++i) ListWidget(panel, panel.GetChild(widget, i), depth + 1, out);
}

}  // namespace

// Controller, window, panel and manager are each optional; a missing one just drops its step.
void Dialog::Open() {
  ISession* session = GetExecutionContextSession();
  IActiveContext* context = session ? session->GetActiveContext() : nil;
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nil);
  InterfacePtr<IDialogMgr> manager(app, IID_IDIALOGMANAGER);
  InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);

  fOpen = true;
  ++fOpenCount;
  // Counted before the controller runs, so its code already finds the application held. No return
  // lies between here and EndModal, which keeps the count balanced.
  if (manager) manager->BeginModal();
  // Has to come before the listing, which prints what the fields hold by then.
  if (controller) controller->InitializeDialogFields(context);

  std::string out;
  InterfacePtr<IWindow> window(this, IID_IWINDOW);
  out += "Dialog: " + (window ? window->GetTitle().GetUTF8String() : std::string()) + "\n";
  InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
  if (panel)
    for (int32 i = 0; i < panel->Length(); ++i) ListWidget(*panel, panel->GetWidget(i), 1, out);
  // Flushed before validation, so the listing is out before the controller's next code runs.
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);

  // Nobody can press a button here: the dialog is confirmed as shown.
  if (controller && controller->ValidateDialogFields(context) == kNoInvalidWidgets)
    controller->ApplyDialogFields(context, kOKButtonWidgetID);
  if (manager) manager->EndModal();
  fOpen = false;
}

namespace {

HostContribution gDialogParts([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<Dialog>(kDialogImpl, "Dialog"));
  def.factories.push_back(ZZMakeFactory<DialogWindow>(kDialogWindowImpl, "DialogWindow"));
  def.factories.push_back(ZZMakeFactory<DialogPanel>(kDialogPanelImpl, "DialogPanel"));
  def.factories.push_back(ZZMakeFactory<WidgetView>(kWidgetViewImpl, "WidgetView"));
  def.factories.push_back(ZZMakeFactory<WidgetText>(kWidgetTextImpl, "WidgetText"));
  def.bosses.push_back(BossDefinition{
      kDialogBoss,
      "kDialogBoss",
      kInvalidClass,
      {{IID_IDIALOG, kDialogImpl}, {IID_IWINDOW, kDialogWindowImpl}, {IID_IPANELCONTROLDATA, kDialogPanelImpl}}});
  def.bosses.push_back(BossDefinition{kWidgetBoss,
                                      "kWidgetBoss",
                                      kInvalidClass,
                                      {{IID_ICONTROLVIEW, kWidgetViewImpl}, {IID_ITEXTCONTROLDATA, kWidgetTextImpl}}});
});

}  // namespace
