/*
 * Covers a purchasable package, a notification drawer and an animated loading text on the canvas
 * the shops fixture provides. The package and the drawer come from templates written by the test,
 * in which fields name the child objects they refer to, while the loading text is put together in
 * code. Settle is used where a purchase or a drawer has to come to rest, and counted frames where
 * the timing itself matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/surfaces/drawers.h"
#include "game/game_test.h"
#include "game/meta/shops/shops_fixture.h"
#include "game/state/currency_facade.h"
#include "game/ui/widgets/notification_drawer.h"
#include "game/ui/widgets/ui_iap_package_ext.h"
#include "game/ui/widgets/ui_text_loading.h"

namespace game {
namespace {

class ShopWidgetsTest : public shops_test::ShopsTest {};

TEST_F(ShopWidgetsTest, APackageTellsItsScreenOfEachTapAfterTheBuyingHasBegun) {
  WriteContent("templates/test/package_ext.json", R"({"name": "Package",
    "components": [{"type": "RectTransform"}, {"type": "UIIAPPackageExt", "packageId": {"id": 5101}, "purchaseButton": "Buy"}],
    "children": [{"name": "Buy", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]})");
  engine::SceneObject& object = engine::scene::Instantiate("test/package_ext");
  object.SetParent(&testing_support::Find("Canvas"), false);
  auto& package = *object.GetComponent<UIIAPPackageExt>();
  Frame(4);
  // Starting from zero makes the balance at the end the payout of this one package.
  Coin::SetValue(0);
  std::vector<std::string> heard;
  package.onPerformPurchase = [&heard](orvix::UIIAPPackage&) { heard.emplace_back("purchase"); };
  package.OnIAPClick.Add([&heard] { heard.emplace_back("click"); });
  package.purchaseButton->Click();
  // Both callbacks write to one list, which shows their order: whoever listens to the click can
  // count on the purchase callback having run.
  EXPECT_EQ(heard, (std::vector<std::string>{"purchase", "click"}));
  // The purchase has to run to its end before the coins can be counted.
  Settle();
  EXPECT_EQ(Coin::Value(), 500);
}

TEST_F(ShopWidgetsTest, TheNotificationDrawerShowsItsTextsAndClosesByItself) {
  WriteContent("templates/test/notification.json", R"({"name": "Notification",
    "components": [{"type": "RectTransform"}, {"type": "Drawer"},
                   {"type": "NotificationDrawer", "titleText": "Title", "messText": "Message", "closeAfter": 1}],
    "children": [{"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                 {"name": "Message", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
  engine::SceneObject& object = engine::scene::Instantiate("test/notification");
  object.SetParent(&testing_support::Find("Canvas"), false);
  auto& drawer = *object.GetComponent<NotificationDrawer>();
  engine::SceneObject& second = engine::scene::Instantiate("test/notification");
  // The new name leaves the first instance as the one called Notification, which is the name
  // looked up below.
  second.SetName("Second");
  second.SetParent(&testing_support::Find("Canvas"), false);
  Frame();
  EXPECT_EQ(NotificationDrawer::Ins(), &drawer) << "the first one made";
  // Both drawers are closed first, so that being visible later can only come from Show.
  for (auto* made : {&drawer, second.GetComponent<NotificationDrawer>()}) made->Close();
  Settle();
  ASSERT_FALSE(engine::Drawers::Find("Notification")->IsVisible());

  NotificationDrawer::Ins()->Show("Lives", "Full again");
  EXPECT_EQ(drawer.titleText->GetText(), "Lives");
  EXPECT_EQ(drawer.messText->GetText(), "Full again");
  Settle();
  EXPECT_TRUE(engine::Drawers::Find("Notification")->IsVisible());
  // 120 frames are two seconds, enough for the one second of closeAfter and the closing move after
  // it.
  Frame(120);
  EXPECT_FALSE(engine::Drawers::Find("Notification")->IsVisible());
}

TEST_F(ShopWidgetsTest, TheLoadingDotsTypeInAndOutForAsLongAsTheTextShows) {
  engine::SceneObject& object = engine::World::Get().CreateObject("Loading");
  object.SetParent(&testing_support::Find("Canvas"), false);
  object.AddComponent<engine::RectTransform>();
  auto& text = object.AddComponent<engine::Text>();
  // The component is added and filled in while the object is inactive, since the typing starts
  // from loadingString on activation.
  object.SetActive(false);
  auto& loading = object.AddComponent<UITextLoading>();
  loading.loadingText = text;
  loading.loadingString = "Loading";
  loading.duration = 1;
  object.SetActive(true);
  EXPECT_EQ(text.GetText(), "Loading");
  EXPECT_TRUE(text.RichText());
  // Each second the dots type in up to their last one and out again, endlessly.
  const std::string dotted = "Loading  . . .";
  for (bool in : {true, false, true, false}) {
    bool reached = false;
    // 66 frames are 1.1 seconds, a little more than the one second a pass takes.
    for (int frame = 0; frame < 66 && !reached; ++frame) {
      Frame();
      const std::string& shown = text.GetText();
      // Searching backwards from position 0 can match only at the start, so this checks that the
      // shown text is a prefix of the fully dotted one.
      EXPECT_EQ(dotted.rfind(shown, 0), 0u) << shown;
      // The pass in counts as done one character early, at 13 of the 14, so the frame with the
      // very last dot need not be caught.
      reached = in ? shown.size() >= dotted.size() - 1 : shown == "Loading";
    }
    EXPECT_TRUE(reached) << (in ? "dots in" : "dots out");
    // These frames carry the text beyond the turning point before the opposite pass is awaited.
    Frame(10);
  }
}

}  // namespace
}  // namespace game
