/*
 * Drives the level timer through simulated seconds and checks its text, its warning animation, its
 * countdown sound and the popup at time up. Entering a level only shows the time, so each test
 * starts the count itself with ResumeTimerWith. Many waits run a little past a whole second, such
 * as 2.1 s, so that the check falls just after a tick and not right on it.
 */
#include "game/level/hud/ui_timer.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "game/level/audio/sound_manager.h"
#include "game/level/hud/level_ui_test.h"
#include "game/screens/popups/level_failed_popup.h"

namespace game {
namespace {

class UITimerTest : public testing_support::LevelUiTest {
 protected:
  std::string WarningState() { return Timer().timeOutAnimator->CurrentState(); }
  static LevelFailedPopup* FailedPopup() { return engine::World::Get().FindComponent<LevelFailedPopup>(); }
};

TEST_F(UITimerTest, ShowsTheLevelTimeAtEntryAndStandsStillUntilStarted) {
  EnterReadyLevel(60);
  EXPECT_EQ(TimerText(), "01:00");
  Seconds(3);
  EXPECT_EQ(TimerText(), "01:00");
  EXPECT_FALSE(Timer().timer->Counting());

  Timer().ResumeTimerWith(60);
  Seconds(2.1f);
  EXPECT_EQ(TimerText(), "00:58");
}

TEST_F(UITimerTest, WarnsAtFiveWholeSecondsAndHidesTheWarningAtZero) {
  EnterReadyLevel(6.5f);
  Timer().ResumeTimerWith(6.5f);
  Seconds(0.5f);
  EXPECT_EQ(WarningState(), "Idle");
  Seconds(1);  // 5.5 s left
  EXPECT_EQ(WarningState(), "TimeOut");
  Seconds(5);  // 0.5 s left
  EXPECT_EQ(WarningState(), "Idle");
}

TEST_F(UITimerTest, TimesUpOneTickAfterTheTextShowsZero) {
  EnterReadyLevel(3);
  Timer().ResumeTimerWith(3);
  // Three ticks take 3 s down to zero, so the text reads 00:00 at 3.1 s. The popup needs a fourth
  // tick, which the next second brings.
  Seconds(3.1f);
  EXPECT_EQ(TimerText(), "00:00");
  EXPECT_EQ(FailedPopup(), nullptr);
  Seconds(1);
  ASSERT_NE(FailedPopup(), nullptr);
  EXPECT_EQ(FailedPopup()->loseType, LevelLoseType::TimeUp);
}

TEST_F(UITimerTest, AContinueAfterTimeUpCountsOnFromTheBonusTime) {
  EnterReadyLevel(1);
  Timer().ResumeTimerWith(1);
  // The only second is gone at the first tick and time is up at the second, so 2.1 s is just past
  // the loss. The bonus then counts from 20 s, and one tick later shows 19.
  Seconds(2.1f);
  Timer().AddBonusTime(Level());
  EXPECT_EQ(TimerText(), "00:20");
  Seconds(1.1f);
  EXPECT_EQ(TimerText(), "00:19");
}

TEST_F(UITimerTest, TheCountdownSoundStartsOnceBelowTwoSecondsAndAgainAfterAContinue) {
  auto exclusive = [] { return SoundManager::Ins()->prevSound; };
  EnterReadyLevel(3.5f);
  Timer().ResumeTimerWith(3.5f);
  Seconds(1.1f);  // 2.5 s left
  EXPECT_FALSE(exclusive());
  Seconds(1);  // 1.5 s left
  engine::SoundController first = exclusive();
  ASSERT_TRUE(first.IsPlaying());
  Seconds(1);  // 0.5 s left: the one playing goes on
  EXPECT_TRUE(exclusive() == first);

  Seconds(1);  // time is up
  Timer().AddBonusTime(Level());
  EXPECT_FALSE(first.IsPlaying());
  // The 20 s bonus less 17.5 s leaves 2.5 s, still above the two-second bound, so the stored sound
  // is the old, stopped one. Another 1.5 s leaves about 1 s, and by then a new sound has taken its
  // place.
  Seconds(17.5f);  // more than 2 s left of the bonus
  EXPECT_TRUE(exclusive() == first);
  Seconds(1.5f);
  EXPECT_FALSE(exclusive() == first);
  EXPECT_TRUE(exclusive().IsPlaying());
}

TEST_F(UITimerTest, APauseHidesTheWarningAndTheResumeBringsItBackOnlyInTheLastFiveSeconds) {
  struct WarningCase {
    float left;
    const char* afterResume;
  };
  const WarningCase cases[] = {{30, "Idle"}, {6.5f, "TimeOut"}};
  for (const WarningCase& warning : cases) {
    SCOPED_TRACE(warning.left);
    EnterReadyLevel(warning.left);
    Timer().ResumeTimerWith(warning.left);
    Level().inGame = true;
    Seconds(2.1f);  // 4.5 s or 28 s left
    // The state before the pause is the same as the one after the resume, so one column of the
    // table serves both checks.
    EXPECT_EQ(WarningState(), warning.afterResume);
    GameBroker::PauseGame();
    Frame();
    EXPECT_EQ(WarningState(), "Idle");
    GameBroker::ResumeGame();
    Frame();
    EXPECT_EQ(WarningState(), warning.afterResume);
  }
}

TEST_F(UITimerTest, PauseHoldsTheCountAndResumeGoesOnFromWhereItStopped) {
  EnterReadyLevel(30);
  Timer().ResumeTimerWith(30);
  Seconds(2.1f);
  // Two ticks have taken 30 s down to 28. The 5 s of the pause take nothing off, and the first
  // tick after the resume gives 27.
  GameBroker::Notify({"Pause"});
  Seconds(5);
  EXPECT_EQ(TimerText(), "00:28");
  GameBroker::Notify({"Resume"});
  Seconds(1.1f);
  EXPECT_EQ(TimerText(), "00:27");
}

}  // namespace
}  // namespace game
