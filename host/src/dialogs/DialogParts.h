// The host's dialog pieces on the dialog boss and its widget bosses: the
// dialog itself (IDialog), its window title (IWindow), its panel of widgets
// (IPanelControlData) built from a view resource, and each widget's view and
// text. Made by DialogMgr::CreateNewDialog; main thread only.
#pragma once

#include <vector>

#include "CPMUnknown.h"
#include "IControlView.h"
#include "IDialog.h"
#include "IPanelControlData.h"
#include "ITextControlData.h"
#include "IWindow.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "ViewDefinitions.h"

class DialogWindow : public CPMUnknown<IWindow> {
 public:
  explicit DialogWindow(IPMUnknown* boss) : CPMUnknown<IWindow>(boss) {}
  void SetTitle(const PMString& title) override { fTitle = title; }
  const PMString& GetTitle() const override { return fTitle; }

 private:
  PMString fTitle;
};

class WidgetView : public CPMUnknown<IControlView> {
 public:
  explicit WidgetView(IPMUnknown* boss) : CPMUnknown<IControlView>(boss) {}
  WidgetID GetWidgetID() const override { return fID; }
  const char* GetKind() const override { return fKind; }
  void Set(WidgetID id, const char* kind) {
    fID = id;
    fKind = kind ? kind : "widget";
  }

 private:
  WidgetID fID = kInvalidWidgetID;
  const char* fKind = "widget";
};

class WidgetText : public CPMUnknown<ITextControlData> {
 public:
  explicit WidgetText(IPMUnknown* boss) : CPMUnknown<ITextControlData>(boss) {}
  void SetString(const PMString& text, bool16, bool16, bool16) override { fText = text; }
  const PMString& GetString() const override { return fText; }

 private:
  PMString fText;
};

class DialogPanel : public CPMUnknown<IPanelControlData> {
 public:
  explicit DialogPanel(IPMUnknown* boss) : CPMUnknown<IPanelControlData>(boss) {}

  IControlView* FindWidget(WidgetID id, int32 depth) const override;
  int32 Length() const override { return int32(fRoots.size()); }
  IControlView* GetWidget(int32 index) const override;
  int32 ChildCount(const IControlView* widget) const override;
  IControlView* GetChild(const IControlView* widget, int32 index) const override;

  // Makes the widgets of a view, their texts translated. False when a
  // widget cannot be made.
  bool Build(const std::vector<WidgetDefinition>& widgets);

 private:
  struct Node {
    InterfacePtr<IControlView> view;
    std::vector<size_t> children;  // indexes into fNodes
  };
  // Views nest only as deep as this; a deeper layout is refused.
  static constexpr int kMaxNesting = 64;

  bool Add(const WidgetDefinition& def, int depth, size_t* index);
  const Node* NodeOf(const IControlView* widget) const;

  std::vector<Node> fNodes;
  std::vector<size_t> fRoots;
};

class Dialog : public CPMUnknown<IDialog> {
 public:
  explicit Dialog(IPMUnknown* boss) : CPMUnknown<IDialog>(boss) {}
  void Open() override;
  void Close() override { fOpen = false; }
  bool16 IsOpen() const override { return fOpen ? kTrue : kFalse; }
  int32 GetOpenCount() const override { return fOpenCount; }

 private:
  bool fOpen = false;
  int32 fOpenCount = 0;
};
