/*
 * Checks how sounds registered by name in databases become voices: which clip is picked, which
 * volume, pitch, group and looping it gets, and which voice gives way when a limit is reached. The
 * fixture builds a silent AudioSystem with two databases and replaces its random source, so a test
 * can queue the draws it wants and read back the ranges that were asked for. Play takes a database
 * name and a sound name and returns a Voice handle, which tests false when nothing was started.
 */
#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

#include "audio_test_clips.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/decibels.h"
#include "logged_errors.h"

namespace engine {
namespace {

using audio_test::MakeClip;

class SoundDatabaseTest : public testing::Test {
 protected:
  SoundDatabaseTest() {
    audio.GetMixer().AddGroup("SFX");
    audio.GetMixer().AddGroup("Music");
    // Records each requested range, then hands out the queued draws from the front. With nothing
    // queued it returns the range's minimum, so such a test gets the first clip and the lowest
    // pitch.
    audio.SetRandom([this](float min, float max) {
      ranges.emplace_back(min, max);
      float value = draws.empty() ? min : draws.front();
      if (!draws.empty()) draws.pop_front();
      return value;
    });
    SoundDatabase sfx;
    // The clips differ in length, so a voice's duration tells which one was picked.
    sfx.Add("tap", {.clips = {MakeClip(1.0), MakeClip(2.0), MakeClip(3.0)},
                    .volume = 0.6f,
                    .pitchMin = 0.9f,
                    .pitchMax = 1.1f,
                    .group = "SFX"});
    sfx.Add("match", {.clips = {MakeClip(1.0)}, .group = "SFX", .maxVoices = 2});
    // The mixer has no group "Voices". Adding the sound is accepted; it is playing it that must
    // fail.
    sfx.Add("stray", {.clips = {MakeClip(1.0)}, .group = "Voices"});
    audio.AddDatabase("Sfx", std::move(sfx));
    SoundDatabase music;
    music.Add("home", {.clips = {MakeClip(8.0)}, .group = "Music", .loop = true, .priority = 10});
    audio.AddDatabase("Music", std::move(music));
  }

  AudioSystem audio{AudioOutput::Silent};
  std::deque<float> draws;
  std::vector<std::pair<float, float>> ranges;
};

TEST_F(SoundDatabaseTest, PicksAClipAndAppliesTheSoundsSettings) {
  struct Case {
    float clipDraw;
    float pitchDraw;
    double duration;
  };
  // Draws at or beyond the top of the range still name the last clip.
  for (Case c : {Case{0.f, 0.9f, 1.0}, Case{1.5f, 1.f, 2.0}, Case{3.f, 1.1f, 3.0}, Case{-1.f, 1.f, 1.0}}) {
    // The clip draw is taken first and the pitch draw second. With three clips the clip range is 0
    // to 3, so a draw of 1.5 means index 1 and the clip of 2 seconds, 3 is held to the last index,
    // 2, and -1 to index 0.
    draws = {c.clipDraw, c.pitchDraw};
    ranges.clear();
    Voice voice = audio.Play("Sfx", "tap");
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice.Duration(), c.duration);
    EXPECT_EQ(voice.Pitch(), c.pitchDraw);
    EXPECT_EQ(voice.Volume(), 0.6f);
    EXPECT_FALSE(voice.Looping());
    EXPECT_EQ(ranges, (std::vector<std::pair<float, float>>{{0.f, 3.f}, {0.9f, 1.1f}}));
  }
  ranges.clear();
  Voice music = audio.Play("Music", "home");
  EXPECT_TRUE(music.Looping());
  EXPECT_EQ(music.Pitch(), 1.f);
  // The one range left is the clip draw, which is made even though this sound has a single clip.
  EXPECT_EQ(ranges.size(), 1u) << "a fixed pitch draws nothing";
}

TEST_F(SoundDatabaseTest, TheSoundsGroupSetsItsGain) {
  Voice voice = audio.Play("Sfx", "tap");
  audio.GetMixer().SetGroupVolume("SFX", kSilentDecibels);
  EXPECT_TRUE(voice) << "a silenced group keeps its voices running";
  audio.Update(0.5);
  // Nothing is queued here, so the pitch is 0.9 and half a second moves the position to about
  // 0.45.
  EXPECT_DOUBLE_EQ(voice.Position(), 0.5 * voice.Pitch());
}

TEST_F(SoundDatabaseTest, UnknownNamesLogOnceAndPlayNothing) {
  // Five failing plays log three errors: the second "nothing" adds none, and neither does the
  // direct Play into the group that stray has already named.
  testing_support::ExpectLoggedError("Sfx/nothing");
  testing_support::ExpectLoggedError("Ui/tap");
  testing_support::ExpectLoggedError("mixer group Voices");
  EXPECT_FALSE(audio.Play("Sfx", "nothing"));
  EXPECT_FALSE(audio.Play("Sfx", "nothing"));
  EXPECT_FALSE(audio.Play("Ui", "tap"));
  EXPECT_FALSE(audio.Play("Sfx", "stray"));
  EXPECT_FALSE(audio.Play(MakeClip(1.0), {.group = "Voices"})) << "reported once already";
  EXPECT_EQ(audio.VoiceCount(), 0);
}

TEST_F(SoundDatabaseTest, ASoundsOwnLimitEndsItsOldestVoice) {
  // This is the oldest voice of all. It has to survive, which shows that maxVoices counts voices
  // of the same sound.
  Voice tap = audio.Play("Sfx", "tap");
  Voice first = audio.Play("Sfx", "match");
  std::vector<VoiceEnd> ends;
  first.SetOnEnd([&ends](VoiceEnd end) { ends.push_back(end); });
  Voice second = audio.Play("Sfx", "match");
  Voice third = audio.Play("Sfx", "match");
  EXPECT_FALSE(first);
  EXPECT_TRUE(second && third && tap);
  // The evicted handle is dead at once, but its callback waits for an Update; one of zero seconds
  // is enough to deliver it.
  audio.Update(0.0);
  EXPECT_EQ(ends, std::vector{VoiceEnd::Evicted});
}

TEST_F(SoundDatabaseTest, TheVoiceLimitEndsTheOldestOfTheLowestPriority) {
  audio.SetMaxVoices(3);
  Voice music = audio.Play("Music", "home");
  std::vector<Voice> taps;
  // The music and two taps fill the three places, so the third tap ends taps[0] and the fourth
  // ends taps[1]. The whole loop lasts 0.5 s, too short for a one-second clip to finish, so those
  // handles can have died by eviction alone.
  for (int i = 0; i < 4; ++i) {
    taps.push_back(audio.Play("Sfx", "tap"));
    audio.Update(0.125);
  }
  EXPECT_EQ(audio.VoiceCount(), 3);
  EXPECT_TRUE(music);
  EXPECT_FALSE(taps[0]);
  EXPECT_FALSE(taps[1]);
  EXPECT_TRUE(taps[2] && taps[3]);

  audio.SetMaxVoices(1);
  Voice song = audio.Play("Music", "home");
  EXPECT_TRUE(song) << "an equal priority makes room";
  EXPECT_FALSE(music);
  EXPECT_FALSE(audio.Play("Sfx", "tap")) << "no room under a higher priority";
  EXPECT_TRUE(song);
}

}  // namespace
}  // namespace engine
