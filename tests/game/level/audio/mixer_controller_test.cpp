/*
 * Checks how the mixer controller turns the profile's two switches and its own stored levels into
 * the mixer's exposed volumes. A switch moves its channel between the stored level, 5 dB by
 * default, and -80 dB, while a fade changes the stored level as well. Tests get a started
 * controller from Started, act on it, and compare both channels so that a change leaking into the
 * other one shows.
 */
#include "game/level/audio/mixer_controller.h"

#include <gtest/gtest.h>

#include "game/level/audio/audio_fixture.h"
#include "game/state/user_property.h"

namespace {

using game::MixerController;
using game::UserProperty;

class MixerControllerTest : public audio_test::GameAudioTest {
 protected:
  MixerController& Started() {
    MixerController& mixer = *MixerController::Ins();
    Frame();
    return mixer;
  }
};

TEST_F(MixerControllerTest, StartingAppliesTheSwitchesAtTheOnLevel) {
  UserProperty::SetSfxOn(false);
  // The initializer's values are in place before the controller starts. Starting replaces the -30
  // with soundOn, 2, and stores 2 for the effects too, though their switch keeps the audible
  // volume at -80.
  engine::World::Get().CreateObject("Mixer").AddComponent<MixerController>([](MixerController& mixer) {
    mixer.soundOn = 2;
    mixer.currentMusicVolume = -30;
  });
  MixerController& mixer = Started();
  EXPECT_FLOAT_EQ(mixer.currentMusicVolume, 2);
  EXPECT_FLOAT_EQ(mixer.currentSFXVolume, 2);
  EXPECT_FLOAT_EQ(MusicVolume(), 2);
  EXPECT_FLOAT_EQ(SfxVolume(), -80);
}

TEST_F(MixerControllerTest, EachSwitchIsSavedToTheProfileAndMovesOnlyItsChannel) {
  MixerController& mixer = Started();
  mixer.SetSfxVolume(false);
  EXPECT_FALSE(UserProperty::SfxOn());
  EXPECT_FLOAT_EQ(SfxVolume(), -80);
  EXPECT_FLOAT_EQ(MusicVolume(), 5);
  mixer.SetMusicVolume(false);
  EXPECT_FALSE(UserProperty::MusicOn());
  EXPECT_FLOAT_EQ(MusicVolume(), -80);
  mixer.SetSfxVolume(true);
  EXPECT_FLOAT_EQ(SfxVolume(), 5);
  EXPECT_FLOAT_EQ(MusicVolume(), -80);
}

TEST_F(MixerControllerTest, AFadeOfAChannelThatIsOnMovesLinearlyAndBecomesItsLevel) {
  MixerController& mixer = Started();
  int done = 0;
  mixer.SetMusicVolume(-15, 1, [&] { ++done; });
  EXPECT_FLOAT_EQ(mixer.currentMusicVolume, -15);
  RunFor(0.5);
  // Halfway from 5 to -15 is 5 - 20 * 0.5 = -5. One frame moves the volume by a third of a
  // decibel, which the tolerance covers.
  EXPECT_NEAR(MusicVolume(), -5, 0.5);
  RunFor(0.6);
  EXPECT_FLOAT_EQ(MusicVolume(), -15);
  EXPECT_EQ(done, 1);
  // The faded level is the channel's own from now on.
  mixer.SetMusicVolume(false);
  mixer.SetMusicVolume(true);
  EXPECT_FLOAT_EQ(MusicVolume(), -15);
}

TEST_F(MixerControllerTest, AFadeOfAChannelThatIsOffDoesNothingAtAll) {
  MixerController& mixer = Started();
  mixer.SetSfxVolume(false);
  int done = 0;
  mixer.SetSfxVolume(-20, 0.5f, [&] { ++done; });
  RunFor(1);
  EXPECT_EQ(done, 0);
  // The stored level must stay at 5 too, or switching the channel on again would bring it back at
  // -20.
  EXPECT_FLOAT_EQ(mixer.currentSFXVolume, 5);
  EXPECT_FLOAT_EQ(SfxVolume(), -80);
}

TEST_F(MixerControllerTest, ASwitchFlippedDuringAFadeWins) {
  MixerController& mixer = Started();
  mixer.SetSfxVolume(-40, 1);
  RunFor(0.3);
  // At 0.3 s the fade is near -8.5. If it ran on after the switch, the channel would end at -40
  // instead of -80.
  mixer.SetSfxVolume(false);
  RunFor(1);
  EXPECT_FLOAT_EQ(SfxVolume(), -80);
}

}  // namespace
