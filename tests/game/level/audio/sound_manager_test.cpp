/*
 * Checks how the sound manager starts and stops the level music and which effects may sound
 * together. Music goes through the mixer controller's fades of about one second, so the tests
 * sample the volume at half a second and again after 1.1 s. A SoundController tests false once its
 * sound is stopped, and the audio system's voice count shows what is left. The manager, the mixer
 * controller and the saved music switch share state, so the order in which they are set up is part
 * of several tests.
 */
#include "game/level/audio/sound_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/time.h"
#include "engine/surfaces/sound_controller.h"
#include "game/level/audio/audio_fixture.h"
#include "game/level/audio/mixer_controller.h"
#include "game/state/user_property.h"

namespace {

using engine::SoundController;
using game::MixerController;
using game::SoundManager;
using game::UserProperty;

class SoundManagerTest : public audio_test::GameAudioTest {};

TEST_F(SoundManagerTest, MusicRisesFromSilenceOnceAndPlaysOnThroughLaterStarts) {
  SoundManager& sound = MakeSoundManager();
  sound.PlayBGMusic();
  EXPECT_TRUE(sound.isPlaying);
  EXPECT_TRUE(sound.bgSound->loop);
  SoundController music = sound.bgSound->soundController;
  ASSERT_TRUE(music);
  // The drop to silence happens within the call, before a frame has run, so the track is not heard
  // at full level first.
  EXPECT_FLOAT_EQ(MusicVolume(), MixerController::Ins()->soundOff);
  RunFor(0.5);
  EXPECT_GT(MusicVolume(), -80);
  EXPECT_LT(MusicVolume(), 5);
  RunFor(0.6);
  EXPECT_FLOAT_EQ(MusicVolume(), 5);

  // Another view asks again: the track carries on where it was, and nothing else is stopped.
  SoundController effect = SoundManager::Ins()->PlaySoundSfxReturn("hint");
  double position = music.Position();
  sound.PlayBGMusic();
  Frame();
  EXPECT_TRUE(effect);
  EXPECT_TRUE(music == sound.bgSound->soundController);
  EXPECT_GT(music.Position(), position);
  EXPECT_FLOAT_EQ(MusicVolume(), 5);
}

TEST_F(SoundManagerTest, AMixerThatStartsAfterTheMusicLetsItRiseAllTheSame) {
  SoundManager& sound = MakeSoundManager(false);
  sound.PlayBGMusic();
  Frame();
  ASSERT_TRUE(MixerController::Ins());
  // One frame into the rise the volume is still low. A mixer that simply applied its on level when
  // it started would already stand at 5.
  EXPECT_LT(MusicVolume(), 0);
  RunFor(1.1);
  EXPECT_FLOAT_EQ(MusicVolume(), 5);
}

TEST_F(SoundManagerTest, MusicSwitchedOffStillStartsSilentAndTurningItOnGivesItsLevelAtOnce) {
  UserProperty::SetMusicOn(false);
  SoundManager& sound = MakeSoundManager();
  sound.PlayBGMusic();
  RunFor(1.2);
  // The track has a live controller although nothing is heard, which is why turning the switch on
  // needs no new start.
  EXPECT_TRUE(sound.bgSound->soundController);
  EXPECT_FLOAT_EQ(MusicVolume(), -80);
  MixerController::Ins()->SetMusicVolume(true);
  EXPECT_FLOAT_EQ(MusicVolume(), MixerController::Ins()->currentMusicVolume);
  EXPECT_TRUE(UserProperty::MusicOn());
}

TEST_F(SoundManagerTest, NoMusicPlayerMeansNoMusicAndNoSoundStopped) {
  // The manager comes from Ins and not from MakeSoundManager, so its bgSound is not set.
  SoundManager& sound = *SoundManager::Ins();
  SoundController tap = sound.PlaySoundSfxReturn("hint");
  sound.PlayBGMusic();
  EXPECT_FALSE(sound.isPlaying);
  EXPECT_TRUE(tap);
}

TEST_F(SoundManagerTest, OnlyTheLatestOfTheExclusiveSoundsPlaysAndOneShotsAreLeftAlone) {
  SoundManager& sound = MakeSoundManager();
  sound.PlayOneShot("tap_object");
  sound.PlayOneShot("match3");
  EXPECT_EQ(engine::Audio().VoiceCount(), 2);
  // The exclusive sounds share prevSound. Starting the hint stops returnToStack, so the count is
  // the two one-shots plus the hint, 3.
  sound.PlaySoundSfx("returnToStack");
  SoundController earlier = sound.prevSound;
  SoundController hint = sound.PlaySoundSfxReturn("hint");
  EXPECT_FALSE(earlier);
  EXPECT_TRUE(hint);
  EXPECT_TRUE(hint == sound.prevSound);
  EXPECT_EQ(engine::Audio().VoiceCount(), 3);
  // A caller that stopped its own sound leaves nothing for the next to stop.
  hint.Stop();
  // Stopping the hint left 2 voices and Countdown makes 3 again; a one-shot stopped by mistake
  // would leave 2.
  sound.PlaySoundSfx("Countdown");
  EXPECT_EQ(engine::Audio().VoiceCount(), 3);
}

TEST_F(SoundManagerTest, ADelayedOneShotWaitsRealSecondsEvenWhileTheGameIsStopped) {
  SoundManager& sound = MakeSoundManager();
  // With a scale of 0 game time stands still, so a delay counted in it would not end. The checks
  // fall at 0.4 s and 0.6 s, either side of the 0.5 s delay, and the 0.2 s clip is still sounding
  // at the second.
  engine::time::SetScale(0);
  sound.PlayOneShot("match3", 0.5f);
  RunFor(0.4);
  EXPECT_EQ(engine::Audio().VoiceCount(), 0);
  RunFor(0.2);
  EXPECT_EQ(engine::Audio().VoiceCount(), 1);
}

TEST_F(SoundManagerTest, StoppingTheMusicFadesItOutThenSilencesEverything) {
  SoundManager& sound = MakeSoundManager();
  sound.PlayBGMusic();
  RunFor(1.1);
  // The hint would last 3 s, so a count of 0 after 1.1 s shows that the stop reached the effects
  // and not just the music.
  sound.PlayOneShot("hint");
  sound.StopBGMusic();
  RunFor(0.5);
  EXPECT_LT(MusicVolume(), 5);
  EXPECT_GT(MusicVolume(), -80);
  // The music counts as playing until its fade has ended, not from the moment the stop was asked
  // for.
  EXPECT_TRUE(sound.isPlaying);
  RunFor(0.6);
  EXPECT_FLOAT_EQ(MusicVolume(), -80);
  EXPECT_FALSE(sound.isPlaying);
  EXPECT_EQ(engine::Audio().VoiceCount(), 0);
  // Stopped, it may start again.
  sound.PlayBGMusic();
  EXPECT_TRUE(sound.isPlaying);
}

// Whatever ends the fade early, the stop still comes, so the music can start again later.
TEST_F(SoundManagerTest, TheStopComesEvenWhenItsFadeIsCutShort) {
  struct Case {
    const char* name;
    std::function<void()> cut;
  };
  const Case cases[] = {
      {"music switched off", [] { MixerController::Ins()->SetMusicVolume(false); }},
      {"another music fade", [] { MixerController::Ins()->SetMusicVolume(0.f, 0.2f); }},
  };
  SoundManager& sound = MakeSoundManager();
  sound.PlayBGMusic();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case leaves the music switched off, so each pass turns it on again and then waits
    // for the rise to finish before stopping.
    MixerController::Ins()->SetMusicVolume(true);
    RunFor(1.1);
    sound.PlayOneShot("hint");
    sound.StopBGMusic();
    // The cut comes at 0.3 s, in the middle of the fade, and the 0.8 s after it go past the end
    // that the fade would have had.
    RunFor(0.3);
    c.cut();
    RunFor(0.8);
    EXPECT_FALSE(sound.isPlaying);
    EXPECT_EQ(engine::Audio().VoiceCount(), 0);
    // This also leaves the music playing, which the next case needs as its starting point.
    sound.PlayBGMusic();
    EXPECT_TRUE(sound.isPlaying);
  }
}

}  // namespace
