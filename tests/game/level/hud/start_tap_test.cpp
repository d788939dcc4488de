/*
 * Checks what the start tap does for different player levels and lesson records. Both are set
 * before the level is entered, and the tap then goes through the view like a player's. The tray is
 * read from inside a start handler, because its content at that moment is what matters; the first
 * level's tests look instead at whether play begins with the tap or only after a wait.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/player/tutorial/user_tutorial.h"
#include "game/level/hud/level_hud_test.h"
#include "game/level/hud/ui_group_button.h"
#include "game/level/tutorial/tutorial_triggers.h"
#include "game/state/user_property.h"

namespace game {
namespace {

constexpr int kLevel1Tutorial = 1001;
constexpr int kLevel3Tutorial = 1003;

class StartTapTest : public testing_support::LevelHudTest {
 protected:
  void SetUp() override {
    LevelHudTest::SetUp();
    tutorial_test::MakeTutorialController();
  }
  static void SetPlayed(int tutorial, bool played) {
    if (played) {
      orvix::UserTutorial::Ins()->OnTutorialEnd(tutorial);
    } else {
      orvix::UserTutorial::Ins()->ResetTutorial(tutorial);
    }
  }
  static std::vector<int> Kinds() {
    std::vector<int> kinds;
    // Runs through kinds 1 to 8 three times, since i = 8 gives kind 1 again, so that each kind has
    // a full triple.
    for (int i = 0; i < 24; ++i) kinds.push_back(i % 8 + 1);
    return kinds;
  }
  // A fresh level of 24 items at the player's level, started by its tap; the tray as the start handlers find it.
  std::size_t TrayAtStart(int level, bool lessonPlayed) {
    UserProperty::SetLevel(level);
    SetPlayed(kLevel3Tutorial, lessonPlayed);
    ReadyLevel(Kinds());
    // Stays 99 if the handler never runs, which matches neither expected size, 3 nor 0.
    std::size_t atStart = 99;
    UIGroupButton::onStart().Add([this, &atStart] { atStart = Manager().itemBox.size(); },
                                 engine::ListenerOwner::Key(this));
    TapStart();
    Settle(1);
    // The handler holds a reference to the local atStart, so it must be removed before this method
    // returns.
    UIGroupButton::onStart().RemoveOwner(this);
    return atStart;
  }
};

TEST_F(StartTapTest, LevelThreeBeforeItsLessonHasThreeItemsInTheTrayBeforeTheStartHandlersRun) {
  EXPECT_EQ(TrayAtStart(3, false), 3u);
  EXPECT_TRUE(Manager().inGame);
}

TEST_F(StartTapTest, LevelThreeAfterItsLessonStartsOnAnEmptyTray) {
  // Sets the stat against the record, so an empty tray can only come from the record.
  UserProperty::SetIsTutorial3(0);
  EXPECT_EQ(TrayAtStart(3, true), 0u) << "the lesson's own record decides, not the stat it sets";
}

// The level 3 lesson is left unplayed here, so only the level number keeps the tray empty.
TEST_F(StartTapTest, NoOtherLevelFillsTheTray) { EXPECT_EQ(TrayAtStart(4, false), 0u); }

TEST_F(StartTapTest, TheFirstLessonStartsAtOnceOnItsUprightLayout) {
  UserProperty::SetLevel(1);
  SetPlayed(kLevel1Tutorial, false);
  ReadyLevel(Kinds());
  TapStart();
  EXPECT_TRUE(Manager().inGame) << "the start handlers run with the tap";
}

TEST_F(StartTapTest, AfterTheFirstLessonTheFirstLevelsStartTurnsThePileFirst) {
  UserProperty::SetLevel(1);
  SetPlayed(kLevel1Tutorial, true);
  ReadyLevel(Kinds());
  TapStart();
  EXPECT_FALSE(Manager().inGame) << "the pile turns upright before the start handlers run";
  // Gives the turn time to end; only then do the start handlers put the level in play.
  Settle(1);
  EXPECT_TRUE(Manager().inGame);
}

}  // namespace
}  // namespace game
