// The About dialog: made by the host's dialog manager from the plug-in's
// view resource, its controller has the helper put the product name into
// the group title when it opens, and the opened dialog shows as text on
// standard output and closes as confirmed, changing nothing. A layout
// without the group title keeps what it has.
#include <gtest/gtest.h>

#include <string>

#include "IApplication.h"
#include "IControlView.h"
#include "IDialog.h"
#include "IDialogController.h"
#include "IDialogMgr.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "ITextControlData.h"
#include "IWindow.h"
#include "InterfacePtr.h"
#include "LinkedPlugInHost.h"
#include "MLocaleSetting.h"
#include "PlugInDefinition.h"
#include "ZendrelID.h"

namespace {

constexpr PluginID kLayoutsPlugIn = PluginID(0x7E0200);
constexpr RsrcID kBareLayout = 1;

class AboutDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A second layout for the plug-in's About boss, without a group title.
    fLayouts.pluginID = kLayoutsPlugIn;
    fLayouts.name = "Layouts";
    fLayouts.version = "1";
    fLayouts.views = {ViewDefinition{kBareLayout,
                                     nil,
                                     kZendrelAboutDialogBoss,
                                     "Bare",
                                     {WidgetDefinition{kZendrelAboutTextWidgetID, "text", "just text"}}}};
    std::string error;
    ASSERT_TRUE(zztest::LinkedPlugInHost::Start(&fLayouts, &error)) << error;
    InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
    fManager = InterfacePtr<IDialogMgr>(app, IID_IDIALOGMANAGER);
    ASSERT_TRUE(fManager);
  }
  void TearDown() override {
    fManager.reset();
    ZZHost::Shutdown();
  }

  InterfacePtr<IDialog> Make(PluginID plugIn, RsrcID id) {
    const RsrcSpec spec(MLocaleSetting::GetLocale(), plugIn, kViewRsrcType, id, kTrue);
    return InterfacePtr<IDialog>(fManager->CreateNewDialog(spec, IDialog::kMovableModal, kTrue, kTrue));
  }

  static std::string Text(const InterfacePtr<IDialog>& dialog, WidgetID id) {
    InterfacePtr<IPanelControlData> panel(dialog, IID_IPANELCONTROLDATA);
    IControlView* widget = panel ? panel->FindWidget(id, 9999) : nil;
    InterfacePtr<ITextControlData> text(widget, IID_ITEXTCONTROLDATA);
    return text ? text->GetString().GetUTF8String() : "(none)";
  }

  PlugInDefinition fLayouts{};
  InterfacePtr<IDialogMgr> fManager;
};

TEST_F(AboutDialogTest, OpeningPutsTheProductNameIntoTheGroupTitleAndShowsTheDialog) {
  InterfacePtr<IDialog> dialog = Make(kZendrelPluginID, kZendrelAboutDialogRsrcID);
  ASSERT_TRUE(dialog);
  InterfacePtr<IWindow> window(dialog, IID_IWINDOW);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->GetTitle().GetUTF8String(), "About ^1");
  EXPECT_EQ(Text(dialog, kZendrelAboutGroupTitleWidgetID), "^1");

  ::testing::internal::CaptureStdout();
  dialog->Open();
  const std::string shown = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(Text(dialog, kZendrelAboutGroupTitleWidgetID), "Zendrel Runtime");
  EXPECT_EQ(shown,
            "Dialog: About ^1\n"
            "  Zendrel Runtime\n"
            "    \n"
            "  [OK]\n");
  EXPECT_FALSE(dialog->IsOpen());
  EXPECT_EQ(dialog->GetOpenCount(), 1);
  EXPECT_FALSE(fManager->IsModalDialogOpen());

  InterfacePtr<IDialogController> controller(dialog, IID_IDIALOGCONTROLLER);
  ASSERT_TRUE(controller);
  EXPECT_EQ(controller->ValidateDialogFields(nil), kNoInvalidWidgets);
}

TEST_F(AboutDialogTest, ALayoutWithoutTheGroupTitleKeepsItsFields) {
  InterfacePtr<IDialog> dialog = Make(kLayoutsPlugIn, kBareLayout);
  ASSERT_TRUE(dialog);
  ::testing::internal::CaptureStdout();
  dialog->Open();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Dialog: Bare\n  just text\n");
  EXPECT_EQ(Text(dialog, kZendrelAboutTextWidgetID), "just text");
}

TEST_F(AboutDialogTest, OnlyAViewResourceOfALoadedPlugInMakesADialog) {
  const std::string locale = MLocaleSetting::GetLocale();
  struct Case {
    const char* what;
    RsrcSpec spec;
  } cases[] = {
      {"another resource ID", RsrcSpec(locale, kZendrelPluginID, kViewRsrcType, 4711, kTrue)},
      {"another type", RsrcSpec(locale, kZendrelPluginID, ZZ_FOURCC("MENU"), kZendrelAboutDialogRsrcID, kTrue)},
      {"a plug-in that is not loaded", RsrcSpec(locale, PluginID(0x123), kViewRsrcType, 20100, kTrue)},
      {"not a resource name", RsrcSpec(locale, kZendrelPluginID, kViewRsrcType, 20100, kFalse)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InterfacePtr<IDialog> dialog(fManager->CreateNewDialog(c.spec, IDialog::kMovableModal, kTrue, kTrue));
    EXPECT_FALSE(dialog);
  }
}

}  // namespace
