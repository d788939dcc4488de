/*
 * Pins down the life of a Voice, from Play through seeking, looping and pausing to its end.
 * VoiceClockTest runs its cases with silent and with device output and expects the same positions
 * from both, since the time passed to Update drives the clock. The VoiceTest cases cover dead
 * handles, a system destroyed before its voice, callbacks, and who gets the device. A voice's
 * handle goes dead as soon as it is stopped, whereas its end callback waits for Update, so tests
 * of callbacks call Update after the ending.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audio_test_clips.h"
#include "engine/audio/audio_system.h"
#include "logged_errors.h"

namespace engine {
namespace {

using audio_test::MakeClip;

// Every behaviour here must be the same whether or not a sound device renders the voices.
class VoiceClockTest : public testing::TestWithParam<AudioOutput> {
 protected:
  AudioSystem audio{GetParam()};
};

TEST_P(VoiceClockTest, PositionFollowsUpdateTimeAndPitchUntilTheEnd) {
  Voice voice = audio.Play(MakeClip(1.0));
  ASSERT_TRUE(voice);
  EXPECT_EQ(voice.Position(), 0.0);
  EXPECT_DOUBLE_EQ(voice.Duration(), 1.0);
  audio.Update(0.25);
  EXPECT_DOUBLE_EQ(voice.Position(), 0.25);
  // Pitch scales the clock: 0.25 s at pitch 2 moves the position by 0.5, from 0.25 to 0.75. The
  // last 0.125 s covers exactly the remaining 0.25, so reaching the duration already counts as the
  // end.
  voice.SetPitch(2.f);
  audio.Update(0.25);
  EXPECT_DOUBLE_EQ(voice.Position(), 0.75);
  EXPECT_TRUE(voice.IsPlaying());
  audio.Update(0.125);
  EXPECT_FALSE(voice);
  EXPECT_EQ(audio.VoiceCount(), 0);
}

TEST_P(VoiceClockTest, SeekingBackRepeatsTheMiddleOfASound) {
  // The drop sound is stretched by jumping from 0.8 s back to 0.6 s a set number of times.
  Voice voice = audio.Play(MakeClip(1.0));
  constexpr double kFrame = 1.0 / 64;
  int repeats = 2;
  int frames = 0;
  // The cap on frames ends the loop if the voice never does; the checks on the elapsed time then
  // fail instead of the test hanging.
  while (voice && frames < 1000) {
    audio.Update(kFrame);
    ++frames;
    if (repeats > 0 && voice.Position() >= 0.8) {
      voice.SetPosition(0.6);
      --repeats;
    }
  }
  EXPECT_EQ(repeats, 0);
  // The nominal length is 1 + 2 * 0.2 = 1.4 s. Each of the three stretches can overshoot by up to
  // a frame: they take 52, 13 and 26 frames, 91 in all or about 1.422 s, inside the upper bound of
  // about 1.447 s.
  EXPECT_GE(frames * kFrame, 1.4);
  EXPECT_LE(frames * kFrame, 1.4 + 3 * kFrame);
}

TEST_P(VoiceClockTest, SeekingClampsToTheClip) {
  Voice voice = audio.Play(MakeClip(1.0));
  voice.SetPosition(-3.0);
  EXPECT_EQ(voice.Position(), 0.0);
  voice.SetPosition(7.0);
  // The voice is still alive here, since a dead one would report position 0.
  EXPECT_EQ(voice.Position(), 1.0);
  audio.Update(0.0);
  EXPECT_FALSE(voice) << "a voice sought to its end ends at the next update";
}

TEST_P(VoiceClockTest, LoopingWrapsUntilSwitchedOff) {
  Voice voice = audio.Play(MakeClip(1.0), {.loop = true});
  // Nine steps of 0.5 s make 4.5 s, which is four full passes and a position of 0.5. Switching
  // looping off lets the current pass play out, so the voice lives at 0.75 and ends at 1.
  for (int i = 0; i < 9; ++i) audio.Update(0.5);
  ASSERT_TRUE(voice);
  EXPECT_DOUBLE_EQ(voice.Position(), 0.5);
  voice.SetLooping(false);
  audio.Update(0.25);
  EXPECT_TRUE(voice);
  audio.Update(0.25);
  EXPECT_FALSE(voice);
}

TEST_P(VoiceClockTest, PausedVoicesHoldTheirPlace) {
  Voice own = audio.Play(MakeClip(1.0));
  Voice other = audio.Play(MakeClip(1.0));
  // A voice's own pause and the hold on the whole system are separate states, and the position
  // moves only when neither applies. That is why this voice stays at 0 through ResumeAll until its
  // own Resume.
  own.Pause();
  audio.Update(0.25);
  EXPECT_EQ(own.Position(), 0.0);
  EXPECT_FALSE(own.IsPlaying());
  EXPECT_TRUE(own.IsPaused());

  audio.PauseAll();
  Voice late = audio.Play(MakeClip(1.0));
  audio.Update(0.25);
  EXPECT_DOUBLE_EQ(other.Position(), 0.25);
  EXPECT_EQ(late.Position(), 0.0) << "a voice started while all are held waits too";
  EXPECT_FALSE(late.IsPlaying());

  audio.ResumeAll();
  audio.Update(0.25);
  EXPECT_DOUBLE_EQ(other.Position(), 0.5);
  EXPECT_DOUBLE_EQ(late.Position(), 0.25);
  EXPECT_EQ(own.Position(), 0.0) << "resuming all leaves a voice paused on its own";
  own.Resume();
  audio.Update(0.25);
  EXPECT_DOUBLE_EQ(own.Position(), 0.25);
}

TEST_P(VoiceClockTest, EndCallbacksComeFromUpdateWithTheReason) {
  std::vector<VoiceEnd> ends;
  auto record = [&ends](VoiceEnd end) { ends.push_back(end); };
  Voice finishing = audio.Play(MakeClip(0.5));
  Voice stopped = audio.Play(MakeClip(1.0));
  finishing.SetOnEnd(record);
  stopped.SetOnEnd(record);
  // Stop kills the handle but leaves the callback pending. The next Update delivers it while the
  // other voice is halfway through its 0.5 s; the one after that finishes the other.
  stopped.Stop();
  EXPECT_FALSE(stopped);
  EXPECT_TRUE(ends.empty()) << "never from inside Stop";
  audio.Update(0.25);
  EXPECT_EQ(ends, std::vector{VoiceEnd::Stopped});
  audio.Update(0.25);
  EXPECT_EQ(ends, (std::vector{VoiceEnd::Stopped, VoiceEnd::Finished}));
}

// The function at the end names each run, so test names end in Silent or Device instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Outputs, VoiceClockTest, testing::Values(AudioOutput::Silent, AudioOutput::Device),
                         [](const auto& info) { return info.param == AudioOutput::Silent ? "Silent" : "Device"; });

TEST(VoiceTest, ADeadVoiceTestsFalseAndIgnoresEverything) {
  AudioSystem audio(AudioOutput::Silent);
  Voice stopped = audio.Play(MakeClip(1.0));
  stopped.Stop();
  // The slot is reused at once; the old id must not reach the new voice.
  Voice successor = audio.Play(MakeClip(2.0));
  // One handle never had a voice and the other had one that is gone; both must behave alike. The
  // setters are callable on a const handle because they change the voice, not the handle.
  for (const Voice& dead : {Voice{}, stopped}) {
    EXPECT_FALSE(dead);
    EXPECT_FALSE(dead == successor);
    dead.Stop();
    dead.Pause();
    dead.SetPosition(0.5);
    dead.SetVolume(0.1f);
    dead.SetPitch(3.f);
    dead.SetLooping(true);
    dead.SetOnEnd([](VoiceEnd) { FAIL() << "a dead voice has no end"; });
    EXPECT_FALSE(dead.IsPlaying());
    EXPECT_EQ(dead.Position(), 0.0);
    EXPECT_EQ(dead.Duration(), 0.0);
    EXPECT_EQ(dead.Volume(), 0.f);
  }
  audio.Update(0.25);
  ASSERT_TRUE(successor);
  EXPECT_DOUBLE_EQ(successor.Position(), 0.25);
  // The defaults are untouched, so the volume of 0.1, the pitch of 3 and the pause sent through
  // the old handle did not reach the voice in the reused slot.
  EXPECT_EQ(successor.Volume(), 1.f);
  EXPECT_EQ(successor.Pitch(), 1.f);
  EXPECT_FALSE(successor.IsPaused());
}

TEST(VoiceTest, AVoiceOutlivingItsSystemIsDead) {
  Voice voice;
  {
    // The system dies with this scope while the handle lives on, so both the test for life and the
    // later Stop must cope without it.
    AudioSystem audio(AudioOutput::Silent);
    voice = audio.Play(MakeClip(1.0));
    EXPECT_TRUE(voice);
  }
  EXPECT_FALSE(voice);
  voice.Stop();
}

TEST(VoiceTest, CallbacksMayPlayAndAFailingOneIsLoggedAlone) {
  AudioSystem audio(AudioOutput::Silent);
  Voice follower;
  Voice first = audio.Play(MakeClip(0.25));
  Voice second = audio.Play(MakeClip(0.25));
  first.SetOnEnd([](VoiceEnd) { throw std::runtime_error("broken handler"); });
  second.SetOnEnd([&](VoiceEnd) { follower = audio.Play(MakeClip(1.0)); });
  testing_support::ExpectLoggedError("broken handler");
  // Both clips end in this one Update. The exception from the first callback is logged and does
  // not keep the second from running, and that one starts a voice while ends are still being
  // delivered.
  audio.Update(0.5);
  EXPECT_TRUE(follower);
  EXPECT_EQ(audio.VoiceCount(), 1);
}

TEST(VoiceTest, OnlyOneSystemHoldsTheDevice) {
  AudioSystem first(AudioOutput::Device);
  AudioSystem second(AudioOutput::Device);
  // Also holds when neither system gets a device, as on a machine without sound hardware.
  EXPECT_FALSE(first.HasDevice() && second.HasDevice());
  EXPECT_TRUE(second.Play(MakeClip(1.0))) << "the other plays silently";
}

TEST(VoiceTest, StopAllEndsEveryVoice) {
  AudioSystem audio(AudioOutput::Silent);
  int ends = 0;
  // The handles are temporaries, so the callback must be kept with the voice for the count to
  // reach 3.
  for (int i = 0; i < 3; ++i) audio.Play(MakeClip(1.0)).SetOnEnd([&ends](VoiceEnd) { ++ends; });
  audio.StopAll();
  EXPECT_EQ(audio.VoiceCount(), 0);
  audio.Update(0.0);
  EXPECT_EQ(ends, 3);
}

}  // namespace
}  // namespace engine
