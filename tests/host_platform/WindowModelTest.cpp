// The window model: front window, and application-modal states that begin and
// end for a window (or for the application without one).
#include <gtest/gtest.h>

#include "OSServices.h"
#include "platform/WindowModel.h"

namespace {

TEST(WindowModelTest, FrontWindowIsTheNewestOrSelectedOpenWindow) {
  WindowModel model;
  EXPECT_EQ(model.Front(), nullptr);
  const WindowRef a = model.Create("A");
  const WindowRef b = model.Create("B");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a, b);
  EXPECT_EQ(model.Front(), b);
  EXPECT_EQ(model.Select(a), noErr);
  EXPECT_EQ(model.Front(), a);
  EXPECT_EQ(model.Title(a), "A");
  EXPECT_EQ(model.Close(a), noErr);
  EXPECT_EQ(model.Front(), b);
  EXPECT_EQ(model.Close(a), errInvalidWindowRef);
  EXPECT_EQ(model.Select(a), errInvalidWindowRef);
  EXPECT_EQ(model.Title(a), "");
  EXPECT_EQ(model.Close(b), noErr);
  EXPECT_EQ(model.Front(), nullptr);
  // References are never reused.
  EXPECT_NE(model.Create("C"), a);
}

TEST(WindowModelTest, ModalStateBeginsAndEndsForItsWindow) {
  WindowModel model;
  const WindowRef w = model.Create("doc");
  const WindowRef other = model.Create("palette");
  WindowRef newest = other;
  EXPECT_FALSE(model.IsModal(&newest));
  EXPECT_EQ(newest, nullptr);

  EXPECT_EQ(model.EndModal(w), errWindowNotInModalState);
  ASSERT_EQ(model.BeginModal(w), noErr);
  EXPECT_TRUE(model.IsModal(&newest));
  EXPECT_EQ(newest, w);
  EXPECT_EQ(model.EndModal(other), errWindowNotInModalState);
  EXPECT_EQ(model.ModalDepth(), 1u);
  EXPECT_EQ(model.EndModal(w), noErr);
  EXPECT_FALSE(model.IsModal(nullptr));
  EXPECT_EQ(model.EndModal(w), errWindowNotInModalState);
}

TEST(WindowModelTest, ModalStatesNestAndClosingAWindowEndsItsStates) {
  WindowModel model;
  const WindowRef w = model.Create("doc");
  ASSERT_EQ(model.BeginModal(nullptr), noErr);  // the application without a window
  ASSERT_EQ(model.BeginModal(w), noErr);
  ASSERT_EQ(model.BeginModal(w), noErr);
  EXPECT_EQ(model.ModalDepth(), 3u);
  EXPECT_EQ(model.EndModal(w), noErr);
  EXPECT_EQ(model.ModalDepth(), 2u);
  EXPECT_EQ(model.Close(w), noErr);
  WindowRef newest = w;
  EXPECT_TRUE(model.IsModal(&newest));
  EXPECT_EQ(newest, nullptr);
  EXPECT_EQ(model.EndModal(w), errWindowNotInModalState);
  EXPECT_EQ(model.EndModal(nullptr), noErr);
  EXPECT_FALSE(model.IsModal(nullptr));
}

TEST(WindowModelTest, ModalStateForAWindowThatIsNotOpenIsRefused) {
  WindowModel model;
  const WindowRef closed = model.Create("gone");
  ASSERT_EQ(model.Close(closed), noErr);
  EXPECT_EQ(model.BeginModal(closed), errInvalidWindowRef);
  EXPECT_EQ(model.BeginModal(reinterpret_cast<WindowRef>(uintptr_t(0xBAD0))), errInvalidWindowRef);
  EXPECT_FALSE(model.IsModal(nullptr));
}

// The calls a plug-in makes, as a modal lock uses them: save the front window,
// begin for it, later end for the saved window.
TEST(WindowModelTest, CarbonCallsDriveTheApplicationModel) {
  const WindowRef window = CreateHostWindow("layout");
  const WindowRef saved = FrontWindow();
  EXPECT_EQ(saved, window);
  ASSERT_EQ(BeginAppModalStateForWindow(saved), noErr);
  WindowRef modal = nullptr;
  EXPECT_TRUE(IsAppModalState(&modal));
  EXPECT_EQ(modal, window);
  EXPECT_EQ(EndAppModalStateForWindow(saved), noErr);
  EXPECT_FALSE(IsAppModalState());
  EXPECT_EQ(EndAppModalStateForWindow(saved), errWindowNotInModalState);
  EXPECT_EQ(SelectWindow(window), noErr);
  EXPECT_EQ(CloseHostWindow(window), noErr);
  EXPECT_EQ(FrontWindow(), nullptr);

  // Headless, with no window: the lock still works for the application.
  ASSERT_EQ(BeginAppModalStateForWindow(FrontWindow()), noErr);
  EXPECT_TRUE(IsAppModalState());
  EXPECT_EQ(EndAppModalStateForWindow(nullptr), noErr);
  EXPECT_FALSE(IsAppModalState());
}

}  // namespace
