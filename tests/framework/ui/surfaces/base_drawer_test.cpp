/*
 * Tests opening a drawer by name, passing it parameters and its automatic close. The drawer sits
 * inactive in the loaded canvas, and a subclass registered for the test lets it refuse to close.
 */
#include "framework/ui/surfaces/base_drawer.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/surfaces/drawers.h"
#include "logged_errors.h"
#include "surfaces_fixture.h"

namespace {

using orvix::BaseDrawer;

// A drawer that may refuse its automatic close and notes its parameters.
class StubbornDrawer : public BaseDrawer {
 public:
  static void Reflect(engine::TypeInfo<StubbornDrawer>& type) { type.Base<BaseDrawer>(); }
  bool CheckWillClose() override { return willClose; }
  void SetParams(const orvix::PopupParams& params) override { given = static_cast<int>(params.size()); }
  bool willClose = true;
  int given = 0;
};

class BaseDrawerTest : public surfaces_test::SurfacesTest {
 protected:
  void SetUp() override {
    SurfacesTest::SetUp();
    // The canvas JSON names this type, so it must be registered before LoadCanvas builds the
    // object.
    engine::types::Register<StubbornDrawer>("StubbornDrawer");
    LoadCanvas("", R"({"name": "Notes", "active": false, "components": [{"type": "RectTransform"},
      {"type": "Drawer"}, {"type": "StubbornDrawer"}]})");
  }
  static bool IsOpen() { return engine::Drawers::Find("Notes")->IsVisible(); }
};

TEST_F(BaseDrawerTest, ClosesByItselfAfterItsDelayInRealTimeUnlessItDeclines) {
  // With game time stopped, a close can come only from real time.
  engine::time::SetScale(0);
  StubbornDrawer* drawer = BaseDrawer::OpenWithParams<StubbornDrawer>("Notes", {1, 2});
  ASSERT_NE(drawer, nullptr);
  EXPECT_EQ(drawer->given, 2);
  Settle();  // open, and half a second into the wait
  EXPECT_TRUE(IsOpen());
  Frame(60);
  EXPECT_TRUE(IsOpen());
  // The half second from Settle, one second and now one and a half bring the wait to 3 seconds; at
  // 1.5 the drawer was still open.
  Frame(60 + 30);
  EXPECT_FALSE(IsOpen());

  drawer->willClose = false;
  BaseDrawer::Open("Notes");
  // Longer than the wait that closed it before, so staying open is due to the refusal.
  Frame(200);
  EXPECT_TRUE(IsOpen());
}

TEST_F(BaseDrawerTest, AMissingDrawerIsLoggedAndOpensNothing) {
  testing_support::ExpectLoggedError("Drawer Nowhere does not exist!");
  EXPECT_EQ(BaseDrawer::Open<StubbornDrawer>("Nowhere"), nullptr);
}

}  // namespace
