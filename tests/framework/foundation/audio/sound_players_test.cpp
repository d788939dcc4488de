/*
 * Plays music and sound effects through the audio system and steps it frame by frame. The fixture
 * registers one looping music database and one of short effects, and each test builds players on
 * them and judges the outcome by controllers, the voice count and the log. The current and the
 * fading-out track are read through static calls on the music player, so a track begun by one
 * player can be kept, replaced or stopped by another. A stopped voice is gone only once a frame
 * has run, hence the Frame or RunFor call before a controller is expected to be false.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/audio_test_clips.h"
#include "engine/audio/sound_database.h"
#include "engine/core/time.h"
#include "engine/runtime/services.h"
#include "framework/foundation/audio/music_player.h"
#include "framework/foundation/audio/sound_data.h"
#include "framework/foundation/audio/sound_player.h"
#include "framework/framework_test.h"
#include "logged_errors.h"

namespace {

using engine::SoundController;
using orvix::MusicPlayer;
using orvix::SoundData;
using orvix::SoundPlayer;
using orvix::SoundSourceType;

// Differs from full volume, so a fade that ended at 1 instead of the sound's own volume would be
// noticed.
constexpr float kMusicVolume = 0.8f;

class SoundPlayersTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::Mixer& mixer = engine::Audio().GetMixer();
    mixer.AddGroup("Music");
    mixer.AddGroup("SFX");
    engine::SoundDatabase music;
    for (const char* name : {"home", "level"}) {
      // A looping track does not end by itself, so when a test finds one gone, something stopped
      // it.
      music.Add(name, {.clips = {audio_test::MakeClip(10)}, .volume = kMusicVolume, .group = "Music", .loop = true});
    }
    engine::Audio().AddDatabase("Music", std::move(music));
    engine::SoundDatabase sfx;
    // Short enough to be over within RunFor(0.1), which several tests use to get a finished sound.
    sfx.Add("coin", {.clips = {audio_test::MakeClip(0.05)}, .group = "SFX"});
    engine::Audio().AddDatabase("Sfx", std::move(sfx));
  }

  static SoundData Named(std::string database, std::string sound) {
    return {
        .sourceType = SoundSourceType::Database, .databaseName = std::move(database), .soundName = std::move(sound)};
  }
  static SoundData OfClip(std::shared_ptr<const engine::AudioClip> clip) {
    return {.sourceType = SoundSourceType::Clip, .clip = std::move(clip), .outputMixerGroup = "Music"};
  }

  // Automatic start is turned off so that a track begins exactly where the test calls Play. The
  // settings go in through the callback handed to AddComponent.
  MusicPlayer& MakeMusic(SoundData track, bool fading = true, float fadingDuration = 0.5f) {
    return engine::World::Get().CreateObject("Music").AddComponent<MusicPlayer>([&](MusicPlayer& player) {
      player.musicData = std::move(track);
      player.playOnStart = false;
      player.playWithFading = fading;
      player.fadingDuration = fadingDuration;
    });
  }
  SoundPlayer& MakeSound(bool singleChannel = false, SoundData sound = Named("Sfx", "coin")) {
    return engine::World::Get().CreateObject("Sound").AddComponent<SoundPlayer>([&](SoundPlayer& player) {
      player.soundData = std::move(sound);
      player.singleChannel = singleChannel;
    });
  }
  // Converts seconds to frames at 60 a second. Adding 0.5 rounds to the nearest frame, so 0.07
  // gives 4.2, then 4.7, and runs 4 frames; without it a product just under a whole number would
  // lose a frame.
  void RunFor(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }
};

TEST_F(SoundPlayersTest, TheSameTrackOfASecondPlayerLeavesTheFirstPlaying) {
  MusicPlayer& first = MakeMusic(Named("Music", "home"));
  MusicPlayer& second = MakeMusic(Named("Music", "home"));
  first.Play();
  RunFor(1);
  SoundController playing = MusicPlayer::PlayingMusicController();
  ASSERT_TRUE(playing);
  // Taken before the second Play, so a restart would show up as a smaller position afterwards.
  double position = playing.Position();
  second.Play();
  Frame();
  EXPECT_EQ(MusicPlayer::PlayingMusicController(), playing);
  EXPECT_FLOAT_EQ(playing.Volume(), kMusicVolume);
  EXPECT_GT(playing.Position(), position);
  // One voice shows that the second player did not start a copy beside the first.
  EXPECT_EQ(engine::Audio().VoiceCount(), 1);
}

TEST_F(SoundPlayersTest, AFadingSwitchCrossFadesOverTheNewPlayersDuration) {
  MakeMusic(Named("Music", "home")).Play();
  RunFor(1);
  SoundController home = MusicPlayer::PlayingMusicController();
  // The first player keeps the default 0.5 seconds and this one takes 1, so the volumes halfway
  // through tell whose duration is used: with 0.5 the old track would already be silent.
  MusicPlayer& level = MakeMusic(Named("Music", "level"), true, 1.f);
  level.Play();
  SoundController started = MusicPlayer::PlayingMusicController();
  EXPECT_EQ(MusicPlayer::FadingOutMusicController(), home);
  EXPECT_FLOAT_EQ(started.Volume(), 0);
  RunFor(0.5);
  // Over one second a frame changes the volume by 0.8 / 60, about 0.013, so the tolerance allows
  // for roughly two frames.
  EXPECT_NEAR(home.Volume(), kMusicVolume / 2, 0.03f);
  EXPECT_NEAR(started.Volume(), kMusicVolume / 2, 0.03f);
  // Brings the total to 1.1 seconds, just past the end of the fade.
  RunFor(0.6);
  EXPECT_FALSE(home);
  EXPECT_FLOAT_EQ(started.Volume(), kMusicVolume);

  level.Stop(false);
  Frame();
  EXPECT_FALSE(started);
  // Stopping must also clear the current track data; otherwise the Play below would take the same
  // track for one already playing.
  EXPECT_FALSE(MusicPlayer::PlayingMusicData());
  level.Play();
  EXPECT_TRUE(MusicPlayer::PlayingMusicController());
}

TEST_F(SoundPlayersTest, ASwitchWithoutFadingCutsOverAtOnce) {
  MakeMusic(Named("Music", "home"), false).Play();
  SoundController home = MusicPlayer::PlayingMusicController();
  MakeMusic(Named("Music", "level"), false).Play();
  SoundController level = MusicPlayer::PlayingMusicController();
  // Checked before any frame has run: without fading the new track starts at its full volume.
  EXPECT_FLOAT_EQ(level.Volume(), kMusicVolume);
  Frame();
  EXPECT_FALSE(home);
  EXPECT_TRUE(level);

  // Any player stops the current track; once it has gone, stopping changes nothing.
  MusicPlayer& other = MakeMusic(Named("Music", "home"));
  // This player has never played and its own track is another one, so the stop acts on the shared
  // current track and not on the player's data.
  other.Stop(false);
  Frame();
  EXPECT_FALSE(level);
  EXPECT_EQ(MusicPlayer::PlayingMusicData(), std::nullopt);
  // Kept for comparison: a fading stop with nothing playing must not put another controller in
  // this place.
  SoundController fading = MusicPlayer::FadingOutMusicController();
  other.Stop(true);
  EXPECT_EQ(MusicPlayer::FadingOutMusicController(), fading);
}

TEST_F(SoundPlayersTest, TracksDifferByKindAndClipAsWellAsByName) {
  auto calm = audio_test::MakeClip(10, "calm");
  auto brisk = audio_test::MakeClip(10, "brisk");
  // Tracks made by OfClip set neither a database name nor a sound name, so only the clip tells
  // calm from brisk.
  MakeMusic(OfClip(calm), false).Play();
  SoundController first = MusicPlayer::PlayingMusicController();
  MakeMusic(OfClip(brisk), false).Play();
  SoundController second = MusicPlayer::PlayingMusicController();
  ASSERT_TRUE(second);
  EXPECT_FALSE(second == first);
  Frame();
  EXPECT_FALSE(first);

  // A player of the same clip keeps it going.
  MakeMusic(OfClip(brisk), false).Play();
  EXPECT_EQ(MusicPlayer::PlayingMusicController(), second);
}

TEST_F(SoundPlayersTest, ATrackThatDidNotStartIsNotCurrentAndIsTriedAgain) {
  MusicPlayer& outside = MakeMusic({.sourceType = SoundSourceType::OutsidePackage, .soundName = "theme"});
  // An outside sound is only logged and starts no voice. Were it recorded as current all the same,
  // the second Play would count as the same track and the log would stay at one entry instead of
  // two.
  outside.Play();
  EXPECT_FALSE(MusicPlayer::PlayingMusicData());
  std::vector<std::string> infos = testing_support::LoggedInfos();
  EXPECT_EQ(std::ranges::count(infos, "Play sound theme from an outside package"), 1);
  outside.Play();
  EXPECT_EQ(std::ranges::count(testing_support::LoggedInfos(), "Play sound theme from an outside package"), 2);

  MusicPlayer& unknown = MakeMusic({.sourceType = static_cast<SoundSourceType>(7)});
  unknown.Play();
  EXPECT_FALSE(MusicPlayer::PlayingMusicData());

  // After one that played out, the same track starts afresh.
  MusicPlayer& home = MakeMusic(Named("Music", "home"), false);
  home.Play();
  // The track is stopped through its controller and not through a player, so the next Play has to
  // notice for itself that the voice has gone.
  MusicPlayer::PlayingMusicController().Stop();
  Frame();
  home.Play();
  EXPECT_TRUE(MusicPlayer::PlayingMusicController());
}

TEST_F(SoundPlayersTest, AutomaticStartsWaitRealTimeAndComeAgainOnReEnable) {
  // With game time at a standstill, a delay counted in game time would never run out.
  engine::time::SetScale(0);
  SoundPlayer& sound = engine::World::Get().CreateObject("Delayed").AddComponent<SoundPlayer>([](SoundPlayer& player) {
    player.soundData = Named("Sfx", "coin");
    player.playOnStart = true;
    player.delayOnStart = 0.5f;
  });
  RunFor(0.45);
  EXPECT_EQ(engine::Audio().VoiceCount(), 0);
  // Four more frames make 31, or about 0.517 seconds: past the delay of 0.5, yet early enough for
  // the 0.05-second coin to be still sounding.
  RunFor(0.07);
  EXPECT_EQ(engine::Audio().VoiceCount(), 1);
  engine::time::SetScale(1);
  RunFor(0.2);
  // The first coin must be over here, or the single voice counted after re-enabling would prove
  // nothing.
  ASSERT_EQ(engine::Audio().VoiceCount(), 0);

  sound.delayOnStart = 0;
  sound.SetEnabled(false);
  // With no delay the sound starts within this call; no frame is needed before the count.
  sound.SetEnabled(true);
  EXPECT_EQ(engine::Audio().VoiceCount(), 1);

  // playOnStart keeps its default here, and the track begins with the next frame instead of at
  // creation.
  MusicPlayer& music = engine::World::Get().CreateObject("Theme").AddComponent<MusicPlayer>(
      [](MusicPlayer& player) { player.musicData = Named("Music", "home"); });
  EXPECT_FALSE(MusicPlayer::PlayingMusicData());
  Frame();
  EXPECT_TRUE(music.initialized);
  EXPECT_TRUE(MusicPlayer::PlayingMusicController());
}

TEST_F(SoundPlayersTest, APlayerDoesNotRestartWhileItsSoundPlays) {
  SoundPlayer& sound = MakeSound();
  sound.Play();
  sound.Play();
  EXPECT_EQ(engine::Audio().VoiceCount(), 1);
  RunFor(0.1);
  // The controller turns false once the sound has ended, and from then on Play starts it again.
  EXPECT_FALSE(sound.soundController);
  sound.Play();
  EXPECT_EQ(engine::Audio().VoiceCount(), 1);
  sound.Stop();
  Frame();
  EXPECT_FALSE(sound.soundController);
  EXPECT_EQ(engine::Audio().VoiceCount(), 0);
}

TEST_F(SoundPlayersTest, SingleChannelPlayersHoldTheSameSoundBackForSkipDuration) {
  struct Case {
    double gap;
    int voices;
  };
  // Three frames after the first play the key is still held; after nine it is free.
  for (const Case c : {Case{0.05, 1}, Case{0.15, 2}}) {
    SoundPlayer& first = MakeSound(true);
    SoundPlayer& second = MakeSound(true);
    first.Play();
    RunFor(c.gap);
    second.Play();
    // Counts plays, not just live voices: a first coin that has ended is added back. At 0.15 that
    // is one live voice plus one finished, making 2.
    EXPECT_EQ(engine::Audio().VoiceCount() + (first.soundController ? 0 : 1), c.voices) << c.gap;
    EXPECT_EQ(static_cast<bool>(second.soundController), c.voices == 2) << c.gap;
    engine::Audio().StopAll();
    // Lets the key run out, so the next round does not begin with it held.
    RunFor(0.2);
  }

  // Game time holds the key while it stands still.
  SoundPlayer& held = MakeSound(true);
  held.Play();
  engine::time::SetScale(0);
  // Far longer than the 0.15 seconds that freed the key above, but none of it is game time.
  RunFor(0.5);
  EXPECT_TRUE(SoundPlayer::CheckSingleChannel(held.GetId()));
  engine::time::SetScale(1);
  RunFor(0.15);
  EXPECT_FALSE(SoundPlayer::CheckSingleChannel(held.GetId()));
}

TEST_F(SoundPlayersTest, AKeyIsFreedEvenWhenItsPlayerGoesAwayFirst) {
  // Both ways of losing the player are tried, since the release must not depend on its object
  // still being there or active. The later player has the same sound and so needs the same key.
  for (bool destroy : {false, true}) {
    SoundPlayer& first = MakeSound(true);
    first.Play();
    Frame();
    if (destroy) {
      first.Owner().Destroy();
    } else {
      first.Owner().SetActive(false);
    }
    RunFor(0.15);
    SoundPlayer& later = MakeSound(true);
    later.Play();
    EXPECT_TRUE(later.soundController) << (destroy ? "destroyed" : "switched off");
    engine::Audio().StopAll();
    RunFor(0.2);
  }
}

TEST_F(SoundPlayersTest, KeysFollowTheSoundsNames) {
  auto clip = audio_test::MakeClip(1, "chime");
  SoundPlayer& coin = MakeSound(true, Named("Sfx", "coin"));
  SoundPlayer& sameCoin = MakeSound(true, Named("Sfx", "coin"));
  SoundPlayer& swapped = MakeSound(true, Named("coin", "Sfx"));
  SoundPlayer& chime = MakeSound(true, OfClip(clip));
  // A different clip with the same name gets the same id, so the two hold each other back on a
  // single channel.
  SoundPlayer& otherChime = MakeSound(true, OfClip(audio_test::MakeClip(2, "chime")));
  SoundPlayer& outside = MakeSound(true, {.sourceType = SoundSourceType::OutsidePackage, .soundName = "coin"});
  EXPECT_EQ(coin.GetId(), sameCoin.GetId());
  // The two names are summed, so their order does not matter.
  EXPECT_EQ(coin.GetId(), swapped.GetId());
  EXPECT_EQ(chime.GetId(), otherChime.GetId());
  EXPECT_NE(coin.GetId(), chime.GetId());
  EXPECT_EQ(outside.GetId(), -1);

  // A sound that did not start takes no key.
  outside.Play();
  EXPECT_FALSE(SoundPlayer::CheckSingleChannel(-1));
}

}  // namespace
