/*
 * Checks what a VoiceTable asks of its AudioBackend while voices start, change, pause and end. A
 * recording backend takes the place of a sound device and writes each request into a DeviceState
 * owned by the fixture, where the tests read it back. A voice's own setters reach the backend at
 * once, while a changed group volume arrives with the table's next Update.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "audio_test_clips.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/mixer.h"
#include "engine/audio/voice_table.h"

namespace engine {
namespace {

using audio_test::MakeClip;

// What the voices have asked of a device so far.
struct DeviceState {
  struct Source {
    AudioBackend::BufferId buffer = 0;
    float gain = 0.f;
    float pitch = 0.f;
    bool loop = false;
    bool playing = false;
    double offset = 0.0;
  };
  // Holds the sources that have not been stopped. Ids only grow, so begin() is the oldest of them
  // and rbegin() the newest.
  std::map<AudioBackend::SourceId, Source> sources;
  std::set<AudioBackend::BufferId> buffers;
  // Never goes down, unlike the size of buffers, so a second upload of a clip shows even after a
  // release.
  int uploads = 0;
};

class RecordingBackend final : public AudioBackend {
 public:
  explicit RecordingBackend(DeviceState& state) : state_(state) {}

  bool HasDevice() const override { return true; }
  BufferId Upload(const AudioClip&) override {
    ++state_.uploads;
    state_.buffers.insert(++next_);
    return next_;
  }
  void Release(BufferId buffer) override { state_.buffers.erase(buffer); }
  SourceId Start(const SourceStart& start) override {
    state_.sources[++next_] = {start.buffer, start.gain, start.pitch, start.loop, !start.paused, start.offsetSeconds};
    return next_;
  }
  void Stop(SourceId source) override { state_.sources.erase(source); }
  // at() throws for an id that was never started or has been stopped, so a request for a dead
  // source fails the test, here and in the setters below.
  void Pause(SourceId source) override { state_.sources.at(source).playing = false; }
  void Resume(SourceId source) override { state_.sources.at(source).playing = true; }
  void Seek(SourceId source, double seconds, bool) override { state_.sources.at(source).offset = seconds; }
  void SetGain(SourceId source, float gain) override { state_.sources.at(source).gain = gain; }
  void SetPitch(SourceId source, float pitch) override { state_.sources.at(source).pitch = pitch; }
  void SetLooping(SourceId source, bool loop) override { state_.sources.at(source).loop = loop; }

 private:
  DeviceState& state_;
  // One counter numbers both buffers and sources. It is raised before use, so ids start at 1 and a
  // buffer never shares its id with a source.
  std::uint32_t next_ = 0;
};

class VoiceBackendTest : public testing::Test {
 protected:
  VoiceBackendTest() { mixer.AddGroup("SFX"); }

  DeviceState::Source& OnlySource() {
    EXPECT_EQ(device.sources.size(), 1u);
    return device.sources.begin()->second;
  }

  // Must stay declared before voices. Members are destroyed in reverse order, and the backend
  // inside the table still writes here while the table shuts down.
  DeviceState device;
  Mixer mixer;
  std::shared_ptr<VoiceTable> voices = std::make_shared<VoiceTable>(std::make_unique<RecordingBackend>(device), mixer);
};

TEST_F(VoiceBackendTest, TheDeviceGainIsTheVoiceVolumeTimesTheGroupGain) {
  Voice voice = voices->Start({.clip = MakeClip(1.0), .group = *mixer.FindGroup("SFX"), .volume = 0.5f});
  EXPECT_FLOAT_EQ(OnlySource().gain, 0.5f);
  // A change of -6.0206 dB is a factor of 10^(-6.0206/20), about 0.5, so the voice volume of 0.5
  // gives a device gain of 0.25.
  mixer.SetGroupVolume("SFX", -6.0206f);
  voices->Update(0.0);
  EXPECT_NEAR(OnlySource().gain, 0.25f, 1e-4f);
  voice.SetVolume(1.f);
  EXPECT_NEAR(OnlySource().gain, 0.5f, 1e-4f) << "a voice's own volume applies at once";
  voice.SetPitch(1.5f);
  voice.SetLooping(true);
  EXPECT_EQ(OnlySource().pitch, 1.5f);
  EXPECT_TRUE(OnlySource().loop);
}

TEST_F(VoiceBackendTest, TheDeviceFollowsPausesSeeksAndEnds) {
  Voice voice = voices->Start({.clip = MakeClip(1.0)});
  voice.SetPosition(0.5);
  EXPECT_EQ(OnlySource().offset, 0.5);
  voice.Pause();
  EXPECT_FALSE(OnlySource().playing);
  voices->PauseAll();
  // The returned handle is dropped at once and the voice still lives: a Voice refers to a sound
  // without keeping it going.
  voices->Start({.clip = MakeClip(1.0)});
  voices->ResumeAll();
  ASSERT_EQ(device.sources.size(), 2u);
  EXPECT_FALSE(device.sources.begin()->second.playing) << "paused on its own";
  EXPECT_TRUE(device.sources.rbegin()->second.playing) << "started while all were held";
  voice.Stop();
  // Stop ended the first voice; this second of time plays the other one's clip to its end.
  voices->Update(1.0);
  EXPECT_TRUE(device.sources.empty());
}

TEST_F(VoiceBackendTest, EachClipIsUploadedOnceAndReleasedWhenNobodyHoldsIt) {
  std::shared_ptr<const AudioClip> clip = MakeClip(1.0);
  voices->Start({.clip = clip});
  voices->Start({.clip = clip});
  EXPECT_EQ(device.uploads, 1);
  clip.reset();
  // Both voices finish within the 2 seconds, and the test has given up its own reference, so
  // nothing needs the first clip any more. After the next upload one buffer is left, so the first
  // has been released by then.
  voices->Update(2.0);
  voices->Start({.clip = MakeClip(1.0)});
  EXPECT_EQ(device.uploads, 2);
  EXPECT_EQ(device.buffers.size(), 1u);
  // Destroying the table has to stop its sources and release its buffers through the backend.
  voices.reset();
  EXPECT_TRUE(device.buffers.empty());
  EXPECT_TRUE(device.sources.empty());
}

}  // namespace
}  // namespace engine
