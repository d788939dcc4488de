/*
 * Checks that icons flying to a counter report their arrival to the right listener, and that the
 * counter's pulse calls its callbacks in the right order. SetUp writes a small scene with one
 * flight for each end action, loads it, and counts in told_ what each target event hears. Tests
 * start flights with Collect and then run enough frames for the icons to land. The pulse test
 * needs no flight: it calls the static handler on two objects whose pulses overlap.
 */
#include "game/level/collect/anim_custom_config.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "game/screens/home/ui_coin_button.h"
#include "game/screens/home/ui_decor_button.h"
#include "game/state/set_health_protect.h"
#include "game/state/state_fixture.h"
#include "game/state/userdata_update_handler.h"

namespace game {
namespace {

// Four bursts of icons flying to a counter, one for each end action, beside the collector whose items event one
// of them tells.
class AnimCustomConfigTest : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    std::string flights;
    for (const char* action : kActions) {
      // Each entry opens with a comma because it follows the Counter in the children list. The
      // action serves as the object's name too, which lets Flight find it by that word.
      flights += std::string(R"(,{"name": ")") + action + R"(", "components": [{"type": "RectTransform"},
        {"type": "AnimCustomConfig", "target": "../Counter", "animAction": ")" +
                 action + R"("}]})";
    }
    WriteContent("scenes/flight.json", R"({"objects": [{"name": "Collector",
      "components": [{"type": "UserdataUpdateHandler"}]}, {"name": "Canvas",
      "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [750, 1334]}],
      "children": [{"name": "Counter", "components": [{"type": "RectTransform", "anchoredPosition": [0, 600]}]})" +
                                           flights + "]}]}");
    ASSERT_TRUE(engine::scene::LoadScene("flight"));
    Frame();
    // The listeners are added after the scene has loaded, because the items event belongs to the
    // handler that the Collector object brings.
    UserdataUpdateHandler::Ins()->onItemsCollectDone.Add([this] { ++told_["Items"]; });
    SetHealthProtect::onSetInfinityLive().Add([this] { ++told_["LiveInfinity"]; });
    UICoinButton::onCoinAnimDone().Add([this] { ++told_["Coin"]; });
    UIDecorButton::onDecorAnimDone().Add([this] { ++told_["Decor"]; });
  }
  static AnimCustomConfig& Flight(const std::string& action) {
    return *engine::World::Get().FindObject("Canvas/" + action)->GetComponent<AnimCustomConfig>();
  }

  static constexpr const char* kActions[] = {"Items", "LiveInfinity", "Coin", "Decor"};
  std::map<std::string, int> told_;
};

TEST_F(AnimCustomConfigTest, EachLandingUnitTellsTheTargetOfItsOwnAction) {
  int arrivals = 0;
  Flight("Coin").onAnimDone.Add([&arrivals](int, float) { ++arrivals; });
  // The flights get 1, 2, 3 and 4 units in the order of kActions, so Coin gets 3. With different
  // amounts, two targets that were swapped would show in the counts.
  for (int i = 0; i < 4; ++i) Flight(kActions[i]).Collect(i + 1);
  Frame(200);

  EXPECT_EQ(arrivals, 3) << "the flight's own listeners still hear each arrival";
  EXPECT_EQ(told_, (std::map<std::string, int>{{"Items", 1}, {"LiveInfinity", 2}, {"Coin", 3}, {"Decor", 4}}))
      << "once per landing unit, not only the last";
}

TEST_F(AnimCustomConfigTest, ADisabledFlightTellsNothing) {
  Flight("Coin").Collect(3);
  // The flight is disabled after its units were sent but before a frame has run, so none of them
  // has landed yet.
  Flight("Coin").SetEnabled(false);
  Frame(200);
  EXPECT_TRUE(told_.empty());
}

// The pulse grows to 1.2 in 0.2 s and is back at 1 after 0.5 s; only the pulse that leaves none running calls the
// last callback.
TEST_F(AnimCustomConfigTest, OnlyThePulseEndingLastOfAllCallsItsDoneAllCallback) {
  engine::SceneObject& coin = engine::World::Get().CreateObject("Coin");
  engine::SceneObject& decor = engine::World::Get().CreateObject("Decor");
  std::vector<std::string> calls;

  // The first callback is the one for the end of all pulses and the second is this pulse's own.
  AnimCustomConfig::ButtonAnimHandler(
      coin, [&calls] { calls.push_back("coin all"); }, [&calls] { calls.push_back("coin"); });
  Frame(12);
  EXPECT_NEAR(coin.LocalScale().x, 1.2f, 0.01f);
  // This brings the coin's pulse to 0.3 s. The decor's pulse starts with 0.2 s of it left, so the
  // two overlap and the count is 2.
  Frame(6);
  AnimCustomConfig::ButtonAnimHandler(
      decor, [&calls] { calls.push_back("decor all"); }, [&calls] { calls.push_back("decor"); });
  EXPECT_EQ(AnimCustomConfig::AnimCount(), 2);
  Frame(60);

  // The coin ends at 0.5 s while the decor still runs, so its done-all callback is skipped. The
  // decor ends at 0.8 s with none left and calls its own callback first, then the one for all.
  EXPECT_EQ(calls, (std::vector<std::string>{"coin", "decor", "decor all"}));
  EXPECT_EQ(AnimCustomConfig::AnimCount(), 0);
  EXPECT_NEAR(coin.LocalScale().x, 1, 1e-4f);
  EXPECT_NEAR(decor.LocalScale().y, 1, 1e-4f);
}

}  // namespace
}  // namespace game
