/*
 * Tests how toast requests share one live toast and when that toast goes away. Show creates the
 * toast or, while one is live, adds another item to it. With item animations the toast hides after
 * its last item has finished, and without them it hides after a fixed time. WriteToast chooses
 * between the two by the template it writes.
 */
#include "framework/ui/surfaces/base_toast.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/data/save/null_reference_error.h"
#include "surfaces_fixture.h"

namespace {

using orvix::BaseToast;

class BaseToastTest : public surfaces_test::SurfacesTest {
 protected:
  // Items fade out over half a second, or never end when `endless`.
  void WriteToast(bool animated) {
    // The animated item names itself as its completeAnimation, a half-second move. The other has
    // null there, and a further RectTransform takes the tween's place in the component list.
    std::string animation = animated ? R"({"type": "TweenAnimation", "realTime": true,
        "steps": [{"kind": "LocalMove", "to": [0, 40, 0], "duration": 0.5}]})"
                                     : R"({"type": "RectTransform"})";
    WriteContent("templates/toast.json", R"({"name": "Toast",
      "components": [{"type": "RectTransform"}, {"type": "Popup"},
                     {"type": "BaseToast", "toastContent": "Panel/Item", "maxContent": 3}],
      "children": [{"name": "Panel", "components": [{"type": "RectTransform"}], "children": [
        {"name": "Item", "components": [{"type": "RectTransform"}, )" +
                                             animation + R"(,
          {"type": "UIToastContent", "completeAnimation": )" +
                                             (animated ? std::string(R"(".")") : std::string("null")) + "}]}]}]}");
    LoadCanvas(R"({"name": "Toast", "template": "toast"})");
  }
  // Counts the active items only, so children of the panel that are switched off don't add to the
  // number.
  static int Items(BaseToast& toast) {
    int shown = 0;
    for (const auto& child : toast.Owner().Find("Panel")->Children()) shown += child->ActiveSelf() ? 1 : 0;
    return shown;
  }
};

TEST_F(BaseToastTest, RequestsStackItemsUpToTheLimitAndTheToastLeavesWithItsLastItem) {
  WriteToast(true);
  BaseToast* toast = BaseToast::Show("Toast");
  ASSERT_NE(toast, nullptr);
  Frame(2);
  EXPECT_EQ(BaseToast::Ins(), toast);
  EXPECT_EQ(Items(*toast), 1);
  EXPECT_EQ(BaseToast::Show("Toast"), toast);  // a live toast takes the request
  BaseToast::Show("Toast");
  BaseToast::Show("Toast");  // a fourth beyond the limit of three adds nothing
  EXPECT_EQ(Items(*toast), 3);
  // Just over the half second, or 30 frames, that the items added last need to finish.
  Frame(32);
  EXPECT_EQ(Items(*toast), 0);
  EXPECT_TRUE(toast->Hiding());
  // Hiding takes time of its own, so the live instance is cleared only after this.
  Settle();
  EXPECT_EQ(BaseToast::Ins(), nullptr);
}

TEST_F(BaseToastTest, AToastWithoutAnItemAnimationHidesAfterThreeSeconds) {
  WriteToast(false);
  int hidden = 0;
  BaseToast* toast = BaseToast::Show("Toast");
  toast->onHide = [&] { ++hidden; };
  // Not hidden after 180 frames, hidden once by 240: the toast goes between three and four seconds
  // after the request.
  Frame(60 * 3);
  EXPECT_EQ(hidden, 0);
  Frame(60);
  EXPECT_EQ(hidden, 1);
}

TEST_F(BaseToastTest, AnUnknownToastThrows) {
  LoadCanvas("");
  // Caught by hand because the message is checked too, which EXPECT_THROW would not do.
  try {
    BaseToast::Show("Nope");
    FAIL() << "expected an error";
  } catch (const orvix::NullReferenceError& error) {
    EXPECT_STREQ(error.what(), "Toast Nope does not exist!");
  }
}

}  // namespace
