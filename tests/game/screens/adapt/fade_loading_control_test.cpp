/*
 * Follows the loading curtain through time from the ChangeToMain event, for a returning player and
 * for a new one. The curtain appears and GoToMain goes out at once; with saved progress the
 * curtain then fades and the loading object is switched off, while a new player gets GoToInGame
 * and enters a level. Event names are collected in a list and level entries in a counter, so the
 * tests can check order as well as timing.
 */
#include "game/screens/adapt/fade_loading_control.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/canvas/canvas_group.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/surfaces/ui_events.h"
#include "framework/foundation/notify/observer.h"
#include "game/game_test.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/play/game_broker.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace {

using engine::SceneObject;
using engine::World;

// Counts the level entries the level event hub announces.
struct LevelWatch : orvix::IObserver {
  // The arguments can be ignored because the observer is subscribed to EnterLevel alone.
  void OnNotify(orvix::IObservable&, std::span<const std::string>) override { ++entries; }
  int entries = 0;
};

class FadeLoadingControlTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    WriteContent("scenes/loading.json", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Curtain", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]}]},
      {"name": "Loading", "components": [{"type": "FadeLoadingControl", "canvasGroupContainer": "/Canvas/Curtain:1"}]},
      {"name": "Level", "components": [{"type": "GameManager"}]}
    ]})");
    for (const char* name : {"GoToMain", "GoToInGame"}) {
      // The name is captured by value, since the loop variable is gone by the time an event
      // arrives.
      engine::UIEvents::Listen(name, [this, name] { heard.push_back(name); });
    }
  }
  void TearDown() override {
    // The observer is a member of this fixture, so it has to leave the static hub before the
    // fixture is destroyed.
    game::GameBroker::Unsubscribe(level);
    GameTest::TearDown();
  }
  void Load() {
    ASSERT_TRUE(engine::scene::LoadScene("loading"));
    curtain = World::Get().FindObject("Canvas/Curtain");
    loading = World::Get().FindObject("Loading");
    game::GameBroker::Subscribe(level, {"EnterLevel"});
    level.entries = 0;  // the hub tells a new observer once at once
  }
  // Converts seconds to frames at 60 a second, so 1.1 becomes 66. Adding 0.5 rounds to the nearest
  // frame, where the cast alone would cut a product just under a whole number.
  void RunFor(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }
  float Alpha() const { return curtain->GetComponent<engine::CanvasGroup>()->alpha; }

  std::vector<std::string> heard;
  LevelWatch level;
  SceneObject* curtain = nullptr;
  SceneObject* loading = nullptr;
};

TEST_F(FadeLoadingControlTest, AReturningPlayerSeesTheCurtainLiftOffTheMainScreen) {
  game::UserProperty::SetProgressLevel(12);
  Load();
  EXPECT_FALSE(curtain->ActiveSelf());
  Frame();
  engine::UIEvents::Send("ChangeToMain");
  EXPECT_TRUE(curtain->ActiveSelf());
  EXPECT_EQ(heard, std::vector<std::string>{"GoToMain"});
  // Counted from the event, the curtain is still opaque at 1.1 seconds, part way at 1.7 and clear
  // at 2.3. The loading object outlasts the fade and is off by 4.1.
  RunFor(1.1);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  RunFor(0.6);
  EXPECT_GT(Alpha(), 0);
  EXPECT_LT(Alpha(), 1);
  RunFor(0.6);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_TRUE(loading->ActiveSelf());
  RunFor(1.8);
  EXPECT_FALSE(loading->ActiveSelf());
  EXPECT_EQ(heard, std::vector<std::string>{"GoToMain"});
  EXPECT_FALSE(game::UserSaveData::Ins()->inGameOnExit);
  EXPECT_EQ(level.entries, 0);
}

TEST_F(FadeLoadingControlTest, ANewPlayerGoesFromTheCurtainStraightIntoANormalLevel) {
  // Switched on beforehand, so the false checked later shows that the way into the level resets
  // it.
  game::DailyPuzzleDefine::SetDPMode(true);
  Load();
  Frame();
  engine::UIEvents::Send("ChangeToMain");
  // At 0.1 seconds GoToMain stands alone; by 0.25 GoToInGame has followed, but the level is not
  // yet entered; by 0.5 the entry is counted and the save data marks the player as in a level.
  RunFor(0.1);
  EXPECT_EQ(heard, std::vector<std::string>{"GoToMain"});
  RunFor(0.15);
  EXPECT_EQ(heard, (std::vector<std::string>{"GoToMain", "GoToInGame"}));
  EXPECT_FALSE(game::DailyPuzzleDefine::DPMode());
  EXPECT_FALSE(game::UserSaveData::Ins()->inGameOnExit);
  EXPECT_EQ(level.entries, 0);
  RunFor(0.25);
  EXPECT_TRUE(game::UserSaveData::Ins()->inGameOnExit);
  EXPECT_EQ(level.entries, 1);
}

}  // namespace
