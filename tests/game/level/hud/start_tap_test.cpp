#include <gtest/gtest.h>

#include <vector>

#include "game/level/hud/level_hud_test.h"
#include "game/level/hud/ui_group_button.h"
#include "game/state/user_property.h"

namespace game {
namespace {

class StartTapTest : public testing_support::LevelHudTest {
 protected:
  // A fresh level of 24 items at the player's level, started by its tap; the tray as the start handlers find it.
  std::size_t TrayAtStart(int level, int tutorial3) {
    UserProperty::SetLevel(level);
    UserProperty::SetIsTutorial3(tutorial3);
    std::vector<int> kinds;
    for (int i = 0; i < 24; ++i) kinds.push_back(i % 8 + 1);
    ReadyLevel(kinds);
    std::size_t atStart = 99;
    UIGroupButton::onStart().Add([this, &atStart] { atStart = Manager().itemBox.size(); },
                                 engine::ListenerOwner::Key(this));
    TapStart();
    Settle(1);
    UIGroupButton::onStart().RemoveOwner(this);
    return atStart;
  }
};

TEST_F(StartTapTest, LevelThreeBeforeItsLessonHasThreeItemsInTheTrayBeforeTheStartHandlersRun) {
  EXPECT_EQ(TrayAtStart(3, 0), 3u);
  EXPECT_TRUE(Manager().inGame);
}

TEST_F(StartTapTest, LevelThreeAfterItsLessonStartsOnAnEmptyTray) { EXPECT_EQ(TrayAtStart(3, 1), 0u); }

TEST_F(StartTapTest, NoOtherLevelFillsTheTray) { EXPECT_EQ(TrayAtStart(4, 0), 0u); }

}  // namespace
}  // namespace game
