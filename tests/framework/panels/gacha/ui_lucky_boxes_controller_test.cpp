/*
 * Clicks through the lucky box panel and the gacha entry button and checks balances, node states
 * and callbacks. Prepare writes the content and templates as JSON, and it has to run before a test
 * builds either widget. The clicks act on the player's shared currency and gacha data, and the
 * results are read both from the widgets and from those balances. No frame runs between a click
 * and its checks, so the effects must be in place when Click returns.
 */
#include "framework/panels/gacha/ui_lucky_boxes_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "framework/panels/gacha/ui_gatcha_button.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/gatcha/user_gatcha.h"
#include "framework/player/player_fixture.h"

namespace orvix {
namespace {

constexpr int kCoin = 1001;
constexpr int kHint = 1004;

// Two boxes of 1 and 2 hints at 30 coins an opening; a wheel only when asked for.
std::string Asset(bool wheel) {
  // The fragment carries its own trailing comma, so the object stays valid JSON both with it and
  // with the empty string.
  std::string spins = wheel ? R"("spins": [{"id": 6701, "name": "Wheel", "spinItems": [{"id": 6711}]}],)" : "";
  return "{" + spins + R"("luckyBoxDuration": 1, "luckyBoxes": [{"id": 6721, "name": "Two",
    "cost": {"currencyId": 1001, "value": 30},
    "boxes": [{"id": 6731, "reward": {"currencies": [{"contentId": 1004, "amount": {"min": 1, "max": 1}}]}},
              {"id": 6732, "reward": {"currencies": [{"contentId": 1004, "amount": {"min": 2, "max": 2}}]}}]}]})";
}

// The single Box child is the pattern for a list that must come out with two entries. Closed is
// both the button and the node for the unopened state. Opened starts inactive, so finding it
// active later proves the opening.
constexpr const char* kPanel = R"({"name": "Boxes", "components": [{"type": "RectTransform"},
    {"type": "UILuckyBoxesController", "price": "Price"}],
   "children": [
    {"name": "Price", "components": [{"type": "RectTransform"}, {"type": "UIPrice"}]},
    {"name": "Box", "components": [{"type": "RectTransform"},
      {"type": "UILuckyBox", "openButton": "Closed", "closeNode": "Closed", "openedNode": "Opened"}],
     "children": [{"name": "Closed", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
                  {"name": "Opened", "active": false, "components": [{"type": "RectTransform"}]}]}]})";

constexpr const char* kButton = R"({"name": "Entry", "components": [{"type": "RectTransform"}, {"type": "Image"},
    {"type": "Button"}, {"type": "UIGatchaButton", "button": ".", "countDownTime": "Time", "spinNode": "Spin",
                         "luckyBoxesNode": "Lucky"}],
   "children": [{"name": "Time", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "UICountDownTime", "timeText": "."}]},
                {"name": "Spin", "components": [{"type": "RectTransform"}]},
                {"name": "Lucky", "components": [{"type": "RectTransform"}]}]})";

class LuckyBoxPanelTest : public player_test::PlayerTest {
 protected:
  void Prepare(bool wheel) {
    WriteContent("GameAssets/GatchaAsset.json", Asset(wheel));
    WriteContent("templates/test/boxes.json", kPanel);
    WriteContent("templates/test/entry.json", kButton);
    UserGatcha::Ins()->UpdateNewDayLogin();
    // Hints start at zero so that the tests can compare the whole balance with what the boxes
    // paid.
    UserCurrency::Get(kHint)->SetValue(0);
  }
  UILuckyBoxesController& Panel() {
    auto& panel = *engine::scene::Instantiate("test/boxes").GetComponent<UILuckyBoxesController>();
    Frame(2);
    return panel;
  }
  static UILuckyBox& Box(UILuckyBoxesController& panel, int index) {
    return *panel.listContainer.UIList()[static_cast<std::size_t>(index)];
  }
  static double Value(int currency) { return UserCurrency::Get(currency)->Value(); }
};

TEST_F(LuckyBoxPanelTest, AnOpeningIsPaidForAndGrantsWhatTheBoxHeld) {
  Prepare(false);
  UserCurrency::Get(kCoin)->SetValue(40);
  UILuckyBoxesController& panel = Panel();
  ASSERT_EQ(panel.listContainer.UIList().size(), 2u);

  Box(panel, 1).openButton->Click();
  EXPECT_TRUE(Box(panel, 1).LuckyBox()->Opened());
  EXPECT_TRUE(Box(panel, 1).openedNode->ActiveSelf());
  EXPECT_FALSE(Box(panel, 1).openButton->interactable);
  EXPECT_EQ(Value(kCoin), 10);
  // Which reward sits at position 1 is not assumed: the box's id tells whether 1 or 2 hints are
  // due.
  const int held = Box(panel, 1).LuckyBox()->Id() == 6731 ? 1 : 2;
  EXPECT_EQ(Value(kHint), held);

  // Ten coins do not pay for the last box.
  Box(panel, 0).openButton->Click();
  EXPECT_FALSE(Box(panel, 0).LuckyBox()->Opened());
  EXPECT_EQ(Value(kCoin), 10);

  // A balance of exactly the price is enough. Both boxes are open after this click, so the hints
  // total 1 + 2 = 3 whichever came first.
  UserCurrency::Get(kCoin)->SetValue(30);
  Box(panel, 0).openButton->Click();
  EXPECT_EQ(Value(kHint), 3);
  EXPECT_EQ(Value(kCoin), 0);
}

TEST_F(LuckyBoxPanelTest, TheEntryButtonOffersTheWheelFirst) {
  Prepare(true);
  auto& entry = *engine::scene::Instantiate("test/entry").GetComponent<UIGatchaButton>();
  Frame(2);
  int spins = 0;
  int boxes = 0;
  entry.onSpinClick.Add([&spins] { ++spins; });
  entry.onLuckyBoxClick.Add([&boxes] { ++boxes; });
  EXPECT_TRUE(entry.spinNode->ActiveSelf() && entry.luckyBoxesNode->ActiveSelf());
  EXPECT_TRUE(entry.countDownTime->Counting());
  entry.button->Click();
  EXPECT_EQ(spins, 1);

  // A period without a wheel: the boxes are what the button opens.
  UserGatcha::Ins()->spin = nullptr;
  // The member was replaced directly, so listeners learn of it through Notify. No frame runs
  // before the next check, so the entry must refresh inside this call.
  UserGatcha::Ins()->Notify();
  EXPECT_FALSE(entry.spinNode->ActiveSelf());
  entry.button->Click();
  EXPECT_EQ(spins, 1);
  EXPECT_EQ(boxes, 1);
}

}  // namespace
}  // namespace orvix
