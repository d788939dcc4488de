/*
 * Loads a scene with two views, goes from the in-game view to the home view, and checks which
 * saved progress values this resets.
 */
#include "game/screens/views/main_view.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/surfaces/ui_events.h"
#include "engine/surfaces/view.h"
#include "game/game_test.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

class MainViewTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The in-game view is the initial one and MainView starts inactive, so the home view comes up
    // through the BackToMain route and not by loading the scene.
    WriteContent("scenes/views.json", R"({"objects": [{"name": "Canvas",
      "components": [{"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "ViewGraph", "initialView": "InGameView", "routes": [{"on": "BackToMain", "show": "MainView"}]}],
      "children": [
        {"name": "MainView", "active": false, "components": [{"type": "RectTransform"}, {"type": "View"}, {"type": "MainView"}]},
        {"name": "InGameView", "components": [{"type": "RectTransform"}, {"type": "View"}]}]}]})");
    ASSERT_TRUE(engine::scene::LoadScene("views"));
    Frame();
  }
};

TEST_F(MainViewTest, GoingHomeEndsTheRunOfWinsAndTheUnfinishedLevelsStreak) {
  UserProperty::SetUserContProgress(4);
  UserProperty::SetCurFortuneStreak(3);
  // Marks a level as begun. Nothing ends it before the home view is shown, which is what costs the
  // fortune streak of 3.
  UserSaveData::Ins()->EnterGame();
  MainView::Show();
  Frame(30);
  EXPECT_TRUE(engine::World::Get().FindComponent<MainView>() != nullptr);
  EXPECT_EQ(UserProperty::userContProgress().AsInt(), 0);
  EXPECT_EQ(UserProperty::curFortuneStreak().AsInt(), 0);  // the level left unfinished counts as lost
}

}  // namespace
}  // namespace game
