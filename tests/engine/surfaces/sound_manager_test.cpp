/*
 * Plays named sounds and music through SoundManager and checks the controllers it hands back, the
 * fades and the mute switches. The fixture builds what the names refer to: two mixer groups with
 * an exposed volume each, and the databases "Sfx" and "Music" whose sounds play into those groups.
 * A controller tests false once its sound has ended, and the tests use that to tell when a sound
 * is over.
 */
#include "engine/surfaces/sound_manager.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_test_clips.h"
#include "engine/audio/sound_database.h"
#include "engine/runtime/services.h"
#include "logged_errors.h"
#include "scene_fixture.h"

namespace {

using engine::SoundController;
using engine::SoundManager;

class SoundManagerTest : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Mixer& mixer = engine::Audio().GetMixer();
    mixer.AddGroup("Music");
    mixer.AddGroup("SFX");
    // The group has to be there before a parameter can be tied to it by name.
    mixer.ExposeParameter("musicVolume", "Music");
    mixer.ExposeParameter("sfxVolume", "SFX");
    engine::SoundDatabase sfx;
    sfx.Add("tap", {.clips = {audio_test::MakeClip(0.1)}, .group = "SFX"});
    engine::Audio().AddDatabase("Sfx", std::move(sfx));
    engine::SoundDatabase music;
    // The 0.8 is the level a fade rises to, so half a fade is 0.4 and not 0.5.
    music.Add("home", {.clips = {audio_test::MakeClip(4)}, .volume = 0.8f, .group = "Music", .loop = true});
    music.Add("level", {.clips = {audio_test::MakeClip(4)}, .volume = 0.8f, .group = "Music", .loop = true});
    engine::Audio().AddDatabase("Music", std::move(music));
  }
};

TEST_F(SoundManagerTest, NamedSoundPlaysSeeksAndCallsItsStopCallbackOnce) {
  int stops = 0;
  SoundController tap = SoundManager::Play("Sfx", "tap");
  ASSERT_TRUE(tap);
  tap.SetOnStop([&] { ++stops; });
  // Leaves 0.05 s of the 0.1 s clip, three frames at 60 a second: still playing after two frames,
  // over after four.
  tap.SetPosition(0.05);
  EXPECT_NEAR(tap.Position(), 0.05, 1e-3);
  Frame(2);
  EXPECT_EQ(stops, 0);
  Frame(2);  // past the clip's end
  EXPECT_FALSE(tap);
  EXPECT_EQ(stops, 1);

  SoundController stopped = SoundManager::Play("Sfx", "tap");
  stopped.SetOnStop([&] { ++stops; });
  // Stopping by hand calls the callback too, and the ten frames that follow must not call it
  // again.
  stopped.Stop();
  Frame(10);
  EXPECT_EQ(stops, 2);

  // The expected error is announced before the call that logs it.
  testing_support::ExpectLoggedError("Cannot play the unknown sound Sfx/missing");
  EXPECT_FALSE(SoundManager::Play("Sfx", "missing"));
}

TEST_F(SoundManagerTest, MusicCrossFadesAndKeepsATrackThatAlreadyPlays) {
  SoundController home = SoundManager::PlayMusic("Music", "home", 0.5f);
  EXPECT_FLOAT_EQ(home.Volume(), 0);
  Frame(35);
  EXPECT_FLOAT_EQ(home.Volume(), 0.8f);
  // Asking for the track that already plays returns the same controller and starts no second copy.
  EXPECT_EQ(SoundManager::PlayMusic("Music", "home", 0.5f), home);

  SoundController level = SoundManager::PlayMusic("Music", "level", 0.5f);
  // 15 frames are half of the 0.5 s fade at 60 a second, so one track has fallen to 0.4 while the
  // other has risen to 0.4.
  Frame(15);
  EXPECT_NEAR(home.Volume(), 0.4f, 0.05f);
  EXPECT_NEAR(level.Volume(), 0.4f, 0.05f);
  Frame(20);
  EXPECT_FALSE(home);
  EXPECT_FLOAT_EQ(level.Volume(), 0.8f);
  EXPECT_EQ(SoundManager::Music(), level);

  SoundManager::StopMusic(0);
  Frame();
  EXPECT_FALSE(level);
  EXPECT_FALSE(SoundManager::Music());
}

TEST_F(SoundManagerTest, MuteSwitchesHoldTheLevelTheyGiveBack) {
  const engine::Mixer& mixer = engine::Audio().GetMixer();
  ASSERT_TRUE(SoundManager::SetLevel("sfxVolume", -6));
  SoundManager::SetMuted("sfxVolume", true);
  EXPECT_EQ(mixer.Parameter("sfxVolume"), SoundManager::kMutedDecibels);
  // While muted, a new level is only remembered: the mixer stays at the muted value, Level()
  // reports -3, and unmuting applies -3 and not the earlier -6.
  ASSERT_TRUE(SoundManager::SetLevel("sfxVolume", -3));
  EXPECT_EQ(mixer.Parameter("sfxVolume"), SoundManager::kMutedDecibels);
  EXPECT_EQ(SoundManager::Level("sfxVolume"), -3);
  EXPECT_EQ(mixer.Parameter("musicVolume"), 0);

  SoundManager::SetMuted("sfxVolume", false);
  EXPECT_EQ(mixer.Parameter("sfxVolume"), -3);
  EXPECT_FALSE(SoundManager::IsMuted("sfxVolume"));
  // No parameter was exposed under this name, so there is nothing to set.
  EXPECT_FALSE(SoundManager::SetLevel("voiceVolume", 0));
}

}  // namespace
