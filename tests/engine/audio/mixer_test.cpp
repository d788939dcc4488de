/*
 * Checks the conversion between decibels and gain, and a mixer whose groups form a tree under
 * Master. Volumes are set in decibels on a group directly or through an exposed parameter, and
 * Gain multiplies them along the path to the root. Setup mistakes throw, while later use of an
 * unknown name is reported through the return value.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/audio_error.h"
#include "engine/audio/decibels.h"

namespace engine {
namespace {

TEST(DecibelsTest, ConvertToGain) {
  struct Case {
    float decibels;
    float gain;
  };
  // Gain is 10^(dB/20), so -20 dB gives 0.1. Input is capped at the top: 100 dB gives the 15.849
  // that belongs to 24 dB. NaN comes out as silence instead of spreading.
  for (Case c : {Case{0.f, 1.f}, Case{-6.0206f, 0.5f}, Case{-20.f, 0.1f}, Case{5.f, 1.7783f}, Case{-80.f, 0.f},
                 Case{-200.f, 0.f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.f}, Case{100.f, 15.849f}}) {
    EXPECT_NEAR(DecibelsToGain(c.decibels), c.gain, 1e-3f) << c.decibels << " dB";
  }
  // The logarithm of zero has no finite value, so silence maps to a fixed floor.
  EXPECT_EQ(GainToDecibels(0.f), kSilentDecibels);
  EXPECT_NEAR(GainToDecibels(0.5f), -6.0206f, 1e-3f);
}

class MixerTest : public testing::Test {
 protected:
  void SetUp() override {
    mixer.AddGroup("Music");
    mixer.AddGroup("SFX");
    // SFX has to exist by now, because an unknown parent or group throws here and in
    // ExposeParameter.
    mixer.AddGroup("InGame", "SFX");
    mixer.ExposeParameter("sfxVolume", "SFX");
    mixer.ExposeParameter("musicVolume", "Music");
  }

  Mixer mixer;
};

TEST_F(MixerTest, GainsMultiplyDownTheTree) {
  mixer.SetGroupVolume("Master", -6.0206f);
  mixer.SetParameter("sfxVolume", -6.0206f);
  mixer.SetGroupVolume("InGame", -6.0206f);
  // Each -6.0206 dB halves the signal: Master, SFX and InGame give 0.5 * 0.5 * 0.5, while Music
  // has just Master's half.
  EXPECT_NEAR(mixer.Gain("InGame"), 0.125f, 1e-4f);
  EXPECT_NEAR(mixer.Gain("SFX"), 0.25f, 1e-4f);
  EXPECT_NEAR(mixer.Gain("Music"), 0.5f, 1e-4f);
  mixer.SetParameter("sfxVolume", kSilentDecibels);
  EXPECT_EQ(mixer.Gain("InGame"), 0.f) << "a silent parent silences its children";
  EXPECT_NEAR(mixer.Gain("Music"), 0.5f, 1e-4f);
}

TEST_F(MixerTest, ParametersReadAndWriteTheirGroup) {
  EXPECT_TRUE(mixer.SetParameter("musicVolume", 5.f));
  EXPECT_EQ(mixer.Parameter("musicVolume"), 5.f);
  EXPECT_EQ(mixer.GroupVolume("Music"), 5.f);
  // A second name for a group is allowed; reusing a name that is already exposed is what throws.
  mixer.ExposeParameter("music", "Music");
  mixer.SetParameter("music", -80.f);
  EXPECT_EQ(mixer.Parameter("musicVolume"), -80.f) << "two names reach one group";

  EXPECT_FALSE(mixer.SetParameter("ingame-sfx", 0.f));
  // Nullopt tells an unknown parameter from one that stands at 0 dB.
  EXPECT_EQ(mixer.Parameter("ingame-sfx"), std::nullopt);
  EXPECT_FALSE(mixer.SetGroupVolume("Nowhere", 0.f));
  EXPECT_EQ(mixer.Gain("Nowhere"), 0.f);
}

TEST_F(MixerTest, RejectsDuplicatesAndUnknownGroups) {
  EXPECT_THROW(mixer.AddGroup("SFX"), AudioError);
  EXPECT_THROW(mixer.AddGroup("Voice", "Nowhere"), AudioError);
  EXPECT_THROW(mixer.ExposeParameter("sfxVolume", "Music"), AudioError);
  EXPECT_THROW(mixer.ExposeParameter("voiceVolume", "Nowhere"), AudioError);
}

TEST_F(MixerTest, EveryChangeMovesTheRevision) {
  std::uint64_t before = mixer.Revision();
  mixer.SetParameter("sfxVolume", -3.f);
  EXPECT_GT(mixer.Revision(), before);
  before = mixer.Revision();
  mixer.SetParameter("unknown", -3.f);
  // A write that reaches no group leaves the revision alone, so a raised revision means something
  // was set.
  EXPECT_EQ(mixer.Revision(), before);
}

}  // namespace
}  // namespace engine
