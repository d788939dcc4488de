#include "framework/startup/mixer/mixer_fader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/content_files.h"
#include "engine/audio/audio_content.h"
#include "engine/audio/audio_system.h"
#include "engine/runtime/services.h"
#include "framework/framework_test.h"

namespace {

using orvix::MixerFader;

class MixerFaderTest : public testing_support::FrameworkTest {
 protected:
  // The shipped mixer layout, which the settings' volume names must reach.
  void SetUp() override {
    FrameworkTest::SetUp();
    std::optional<std::filesystem::path> layout = engine::content::Find("sounds/library/mixer.json");
    ASSERT_TRUE(layout);
    engine::LoadMixerLayout(*layout, engine::Audio().GetMixer());
  }
  void RunFor(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }
};

TEST_F(MixerFaderTest, TheSettingsVolumesReachTheShippedMixer) {
  const engine::Mixer& mixer = engine::Audio().GetMixer();
  for (const std::string& name : {MixerFader::MusicParam(), MixerFader::SfxParam(), MixerFader::IngameSfxParam()}) {
    EXPECT_TRUE(mixer.HasParameter(name)) << name;
  }
  EXPECT_EQ(MixerFader::MusicParam(), "music");
  // The level's sounds sit under the sound effects, so muting those quietens the level too.
  MixerFader::SetVolume(MixerFader::SfxParam(), MixerFader::kMuted);
  EXPECT_LT(mixer.Gain("InGameSFX"), 1e-3f);
  EXPECT_FLOAT_EQ(mixer.Gain("Music"), 1);
}

TEST_F(MixerFaderTest, AZeroLengthMuteLandsOnSilenceAfterOneStep) {
  MixerFader::ToMute(MixerFader::MusicParam(), 0);
  EXPECT_FLOAT_EQ(MixerFader::GetVolume("music"), 0);
  Frame();
  EXPECT_FLOAT_EQ(MixerFader::GetVolume("music"), -80);
  EXPECT_FLOAT_EQ(MixerFader::GetVolume("nothing"), 0);
}

TEST_F(MixerFaderTest, ANewFadeTakesOverFromWhereTheOldOneHadGot) {
  MixerFader::ToMute("sfx", 1);
  RunFor(0.5);
  float halfway = MixerFader::GetVolume("sfx");
  EXPECT_NEAR(halfway, -40, 2);
  MixerFader::ToUnmute("sfx", 1);
  Frame();
  EXPECT_GT(MixerFader::GetVolume("sfx"), halfway);
  RunFor(0.6);
  // The mute fade would have been done by now; it no longer pulls the volume down.
  EXPECT_GT(MixerFader::GetVolume("sfx"), halfway / 2);
  RunFor(0.5);
  EXPECT_FLOAT_EQ(MixerFader::GetVolume("sfx"), 0);
}

TEST_F(MixerFaderTest, FadesOfDifferentVolumesRunSideBySide) {
  MixerFader::ToMute("music", 1);
  MixerFader::ToMute("ingame-sfx", 0.5f);
  RunFor(0.6);
  EXPECT_NEAR(MixerFader::GetVolume("music"), -48, 2);
  EXPECT_FLOAT_EQ(MixerFader::GetVolume("ingame-sfx"), -80);
  // A volume set outright is overtaken by the running fade's next step.
  MixerFader::SetVolume("music", -10);
  EXPECT_FLOAT_EQ(MixerFader::GetVolume("music"), -10);
  RunFor(0.5);
  EXPECT_FLOAT_EQ(MixerFader::GetVolume("music"), -80);
}

}  // namespace
