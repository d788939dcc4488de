/*
 * Checks which way the first level begins: with its items laid on the lesson's nine places, or
 * with a drop through the pipe. The choice depends on a tutorial controller in the scene, on
 * whether the lesson has been played and on the daily puzzle mode, so each test sets these up
 * before EnterLevel. The positions right after entry and the count of camera zooms half a second
 * later tell the two ways apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/player/tutorial/user_tutorial.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/play/level_fixture.h"
#include "game/level/tutorial/tutorial_triggers.h"
#include "game/state/currency_facade.h"
#include "game/state/user_property.h"

namespace tutorial_test {
namespace {

// The id under which a test reports the first level's lesson as finished.
constexpr int kLevel1Tutorial = 1001;

// The first level's entry, with the level tutorials' controller in the scene and the lesson's nine places.
class LevelEntryTest : public level_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // The one daily puzzle draws its pile from the first level's record.
    LoadLevel(level_test::Tuning("[" + level_test::Level(1, {{1, 3}, {2, 3}, {3, 3}}) + "]",
                                 R"(, "dailyPuzzleConfigs": [{"id": 1, "day": 1, "isRandom": true}])"));
    // Three kinds of three make nine items, one for each of these points, which are handed to the
    // manager in order.
    for (int i = 0; i < 9; ++i) {
      engine::SceneObject& point = engine::World::Get().CreateObject("Point" + std::to_string(i));
      point.SetPosition(Place(i));
      Manager().lsTutorial1Points.emplace_back(point);
    }
    game::UserProperty::SetLevel(1);
    game::Life::SetValue(5);
  }
  static glm::vec3 Place(int i) {
    // A grid of three by three, filled row by row: place 5 is column 2 of row 1, at x = 2.2 and z
    // = 1.5.
    return {-2.2f + 2.2f * static_cast<float>(i % 3), 0.4f, 3.6f - 2.1f * static_cast<float>(i / 3)};
  }
  bool OnLessonPlaces() {
    for (std::size_t i = 0; i < Manager().items.size(); ++i) {
      const glm::vec3 at = Manager().items[i]->Owner().Position();
      // Order counts: item i has to be on place i, within 0.05.
      if (glm::distance(at, Place(static_cast<int>(i))) > 0.05f) return false;
    }
    // Without this an empty list would pass, as the loop would find nothing wrong.
    return Manager().items.size() == 9;
  }
};

TEST_F(LevelEntryTest, TheFirstLevelLaysOutItsLessonUntilTheLessonIsPlayed) {
  MakeTutorialController();
  // Counts from before the entry, since the zoom may be asked for at once.
  level_test::ScopeCounter zoom("CameraAnimation");
  Manager().EnterLevel(false);
  EXPECT_TRUE(OnLessonPlaces()) << "each item lies on its place of the lesson";
  Frame(30);
  EXPECT_EQ(zoom.count, 1) << "the camera zooms in on the lesson";
  EXPECT_TRUE(Manager().ReadyToStart()) << "and play is offered without a drop";
}

TEST_F(LevelEntryTest, ADailyPuzzleOfANewPlayerIsNoLesson) {
  MakeTutorialController();
  // The puzzle mode is on before the lessons are asked about, so it alone makes them not due for a
  // player still on level 1.
  game::DailyPuzzleDefine::SetDPMode(true);
  game::DailyPuzzleDefine::SetLevel(1);
  EXPECT_FALSE(game::TutorialController::IsTutorialDue(game::Tutorial::level1));
  EXPECT_FALSE(game::TutorialController::IsTutorialDue(game::Tutorial::level3));
  level_test::ScopeCounter zoom("CameraAnimation");
  Manager().EnterLevel(false);
  // OnLessonPlaces is also false for a wrong number of items, so the count is settled first to
  // make the next check mean something.
  ASSERT_EQ(Manager().items.size(), 9u);
  EXPECT_FALSE(OnLessonPlaces()) << "the puzzle's pile comes down the pipe";
  Frame(30);
  EXPECT_EQ(zoom.count, 0);
  // The mode is set through static calls and not through the fixture, so it is turned off again at
  // the end.
  game::DailyPuzzleDefine::SetDPMode(false);
}

TEST_F(LevelEntryTest, APlayedLessonOrNoControllerDropsTheFirstLevelThroughThePipe) {
  // The round without a controller must come first, because the one made in the second round stays
  // in the scene.
  for (bool controller : {false, true}) {
    SCOPED_TRACE(controller);
    if (controller) {
      MakeTutorialController();
      // The lesson is marked as played before the level is entered, so here the controller is
      // present but has nothing to teach.
      orvix::UserTutorial::Ins()->OnTutorialEnd(kLevel1Tutorial);
    }
    // Made anew in each round, so the second does not inherit the first one's count.
    level_test::ScopeCounter zoom("CameraAnimation");
    Manager().EnterLevel(false);
    EXPECT_FALSE(OnLessonPlaces());
    Frame(30);
    EXPECT_EQ(zoom.count, 0);
  }
}

}  // namespace
}  // namespace tutorial_test
