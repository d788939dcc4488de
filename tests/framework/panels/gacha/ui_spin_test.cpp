/*
 * Spins a three-slot wheel with a fixed draw and checks what is charged, what is paid, where the
 * rotor stops and which point rewards open. SetUp writes the content and starts the day with a
 * free spin and 1000 coins, then Wheel builds the panel and hooks its stop events to the fixture.
 * A click starts a spin, Turn runs the frames it needs, and the tests then compare the recorded
 * stops with the balances and the player's wheel data.
 */
#include "framework/panels/gacha/ui_spin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/gatcha/user_gatcha.h"
#include "framework/player/player_fixture.h"

namespace orvix {
namespace {

constexpr int kCoin = 1001;
constexpr int kHint = 1004;

// Equal min and max make the reward a fixed amount, so balances can be checked exactly.
std::string Hints(int amount) {
  return R"({"currencies": [{"contentId": 1004, "amount": {"min": )" + std::to_string(amount) + R"(, "max": )" +
         std::to_string(amount) + "}}]}";
}

// A wheel of three slots weighted 0, 0 and 5 paying 1, 2 and 4 hints, at 10 coins a spin or 3 spins for 24, with
// point rewards at 10, 20 and 40 points.
std::string Asset() {
  return R"({"spinDuration": 2, "spins": [{"id": 6701, "name": "Wheel", "multiSpin": 3, "multiSpinDiscount": 0.8,
    "cost": {"currencyId": 1001, "value": 10}, "pointEnabled": true,
    "spinItems": [{"id": 6711, "weight": 0, "reward": )" +
         Hints(1) + R"(}, {"id": 6712, "weight": 0, "reward": )" + Hints(2) +
         R"(}, {"id": 6713, "weight": 5, "reward": )" + Hints(4) + R"(}],
    "pointRewards": [{"point": 10, "reward": )" +
         Hints(10) + R"(}, {"point": 20, "reward": )" + Hints(20) + R"(}, {"point": 40, "reward": )" + Hints(40) +
         "}]}]}";
}

// The path "../.." climbs from the slot past the rotor to the object that holds UISpin.
std::string Slot(const std::string& name, int degrees) {
  return R"({"name": ")" + name + R"(", "rotation": [0, 0, )" + std::to_string(degrees) +
         R"(], "components": [{"type": "RectTransform"}, {"type": "UISpinItem", "spinController": "../.."}]})";
}

std::string Panel() {
  return R"({"name": "Wheel", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]},
    {"type": "UISpin", "rotator": "Rotor", "progress": "Points", "price": "Price", "spinButton": "Spin",
     "multiSpinText": "Count", "multiSpinPrice": "MultiPrice", "multiSpinButton": "Multi", "rotateDuration": 1,
     "round": 2, "delayPerSpin": 0.5}],
   "children": [
    {"name": "Rotor", "components": [{"type": "RectTransform"}], "children": [)" +
         Slot("A", 0) + "," + Slot("B", 120) + "," + Slot("C", 240) + R"(]},
    {"name": "Price", "components": [{"type": "RectTransform"}, {"type": "UIPrice"}]},
    {"name": "MultiPrice", "components": [{"type": "RectTransform"}, {"type": "UIPrice"}]},
    {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "Spin", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "Multi", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "Points", "components": [{"type": "RectTransform", "sizeDelta": [400, 40]},
      {"type": "UISpinPointProgress", "rewardContainer": "Track"}],
     "children": [{"name": "Track", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                                    "sizeDelta": [0, 0]}],
       "children": [{"name": "Reward", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
                     {"type": "UISpinPointReward", "button": "."}]}]}]}]})";
}

class UISpinTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    WriteContent("GameAssets/GatchaAsset.json", Asset());
    WriteContent("templates/test/wheel.json", Panel());
    UserGatcha::Ins()->UpdateNewDayLogin();
    UserCurrency::Get(kCoin)->SetValue(1000);
    UserCurrency::Get(kHint)->SetValue(0);
  }
  // The draw is pinned to point 1, so each spin lands on C and pays 4 hints unless a test replaces
  // weightPoint. The listeners write into the fixture's stops and multiStops.
  UISpin& Wheel() {
    auto& panel = *engine::scene::Instantiate("test/wheel").GetComponent<UISpin>();
    Frame(2);
    panel.onSpinStop.Add([this](UISpinItem* item) { stops.push_back(item->Owner().Name()); });
    panel.onMultiSpinStop.Add([this] { ++multiStops; });
    // Inside the heaviest slot's share, away from the top end.
    panel.weightPoint = [](float) { return 1.f; };
    return panel;
  }
  // At 60 frames a second the default is 72 frames, which covers the one-second rotation with 0.2
  // s to spare.
  void Turn(float seconds = 1.2f) { Frame(static_cast<int>(seconds * 60)); }
  static double Coins() { return UserCurrency::Get(kCoin)->Value(); }
  static double HintCount() { return UserCurrency::Get(kHint)->Value(); }
  static std::shared_ptr<Spin> Wheel_() { return UserGatcha::Ins()->GetSpin(); }
  // Where the drawn slot ends up, in degrees from the pointer at the top.
  static float StopAngle(UISpin& panel, const std::string& slot) {
    float degrees = panel.rotator->LocalEulerAngles().z + panel.Owner().Find("Rotor/" + slot)->LocalEulerAngles().z;
    // The remainder lies between -180 and 180, so full rounds drop out and a stop just short of
    // the pointer stays small: 715 degrees gives -5, not 355.
    return std::remainder(degrees, 360.f);
  }

  std::vector<std::string> stops;
  int multiStops = 0;
};

TEST_F(UISpinTest, TheFreeSpinIsFreeAndTheNextPaysTheFullCostEachStoppingOnTheSlotItPays) {
  UISpin& panel = Wheel();
  // While the free spin lasts the displayed price is 0, but the cost in the wheel's details stays
  // at 10.
  EXPECT_EQ(panel.price->GetPriceConfig()->value, 0);
  EXPECT_EQ(panel.spinDetail->cost.value, 10);
  EXPECT_FALSE(panel.multiSpinButton->Owner().ActiveSelf());

  panel.spinButton->Click();
  EXPECT_TRUE(panel.Spinning());
  // The free spin is used up at the click, before the wheel has stopped.
  EXPECT_FALSE(Wheel_()->FreeSpin());
  EXPECT_FALSE(panel.spinButton->Owner().ActiveSelf());
  Turn();
  EXPECT_EQ(stops, std::vector<std::string>{"C"});
  EXPECT_EQ(HintCount(), 4);
  EXPECT_EQ(Coins(), 1000);
  EXPECT_LE(std::abs(StopAngle(panel, "C")), panel.anglePadding + 0.01f);
  EXPECT_EQ(Wheel_()->Point(), 1);
  EXPECT_TRUE(panel.multiSpinButton->Owner().ActiveSelf());
  EXPECT_EQ(panel.price->GetPriceConfig()->value, 10);

  panel.spinButton->Click();
  Turn();
  EXPECT_EQ(Coins(), 990);
  EXPECT_EQ(HintCount(), 8);
  // This turn started from where the first one left the rotor, so the old angle must not shift the
  // new stop.
  EXPECT_LE(std::abs(StopAngle(panel, "C")), panel.anglePadding + 0.01f);
}

TEST_F(UISpinTest, AWheelWithoutRotatorTakesNothing) {
  UISpin& panel = Wheel();
  panel.rotator = {};
  // One expected error for each attempt below: Spin with the free spin, Spin at the price, and
  // MultiSpin.
  for (int tap = 0; tap < 3; ++tap) testing_support::ExpectLoggedError("Rotator can not be null!!!");
  // Neither the day's free spin nor, once that is gone, the price.
  panel.Spin();
  EXPECT_TRUE(Wheel_()->FreeSpin());
  Wheel_()->SetFreeSpin(false);
  panel.UpdateUI();
  panel.Spin();
  panel.MultiSpin();
  Turn();
  EXPECT_EQ(Coins(), 1000);
  EXPECT_FALSE(panel.Spinning());
  EXPECT_TRUE(stops.empty());
}

TEST_F(UISpinTest, TheDrawTakesTheLightestSlotOnlyAtTheTopOfTheRange) {
  UISpin& panel = Wheel();
  // The weights sum to 5. C, though last in the list, takes the points from 0 up to but not
  // including 5; at 5 itself a slot of weight 0 is drawn.
  for (auto [point, slot] : {std::pair{0.f, "C"}, {4.99f, "C"}, {5.f, "A"}}) {
    panel.weightPoint = [point](float) { return point; };
    EXPECT_EQ(panel.CalculateSelectedItem()->Owner().Name(), slot) << point;
  }
}

TEST_F(UISpinTest, AMultiSpinPaysTheDiscountedPriceOnceAndEveryDraw) {
  UISpin& panel = Wheel();
  Wheel_()->SetFreeSpin(false);
  panel.UpdateUI();
  EXPECT_EQ(panel.MultiSpinCost().value, 24);
  panel.multiSpinButton->Click();
  // The whole 24 is taken at the click. The same 976 after the last stop shows that the single
  // draws charge nothing more.
  EXPECT_EQ(Coins(), 976);
  // Three one-second turns and two half-second pauses take 4 s, and the 4.4 s run here leave some
  // slack.
  Turn(1.2f + 2 * (0.5f + 1.1f));
  EXPECT_EQ(stops.size(), 3u);
  EXPECT_EQ(multiStops, 1);
  EXPECT_EQ(HintCount(), 12);
  EXPECT_EQ(Wheel_()->Point(), 3);
  EXPECT_EQ(Coins(), 976);
  EXPECT_TRUE(panel.spinButton->Owner().ActiveSelf());
}

TEST_F(UISpinTest, ThePointsTrackPlacesItsRewardsAndPaysEachOnce) {
  UISpin& panel = Wheel();
  std::vector<UISpinPointReward*> rewards;
  for (const auto& widget : panel.progress->listContainer.UIList()) rewards.push_back(widget.Get());
  ASSERT_EQ(rewards.size(), 3u);
  EXPECT_EQ(panel.progress->MaxRequired(), 40);
  // Offsets from the centre of a track 400 wide: 10 of 40 points is 100 from the left edge, or
  // -100; 20 is the centre, 0; 40 is the right end, 200.
  const float xs[] = {-100, 0, 200};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(rewards[i]->GetComponent<engine::RectTransform>()->AnchoredPosition().x, xs[i]) << i;
  }
  Wheel_()->AddPoint(20);
  EXPECT_TRUE(rewards[0]->Unlocked() && rewards[1]->Unlocked());
  EXPECT_FALSE(rewards[2]->Unlocked());
  EXPECT_FALSE(rewards[2]->button->interactable);

  // Calling the handler directly goes past the button, so the second call meets the handler's own
  // check. The 10-point step stays unclaimed, which is why the total is 20 and not 30.
  panel.progress->OnRewardClicked(*rewards[1]);
  panel.progress->OnRewardClicked(*rewards[1]);
  EXPECT_EQ(HintCount(), 20);
  EXPECT_FALSE(Wheel_()->CanClaim(20));
  EXPECT_FALSE(rewards[1]->button->interactable);
}

}  // namespace
}  // namespace orvix
