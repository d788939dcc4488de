#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_content.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/decibels.h"
#include "engine/audio/sound_database.h"
#include "game/level/audio/mixer_controller.h"
#include "game/level/audio/sound_manager.h"
#include "game/level/config/game_defines.h"

namespace {

using game::SFXDefine;

// Tests run in the build folder, beside the content and the sounds the build made of it.
class ShippedGameSoundsTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::LoadAudioContent(audio, "content/sounds/library", std::filesystem::path("built/sounds"));
  }

  static float Peak(const engine::AudioClip& clip) {
    int loudest = 0;
    for (std::int16_t sample : clip.Samples()) loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    return static_cast<float>(loudest) / 32768.f;
  }
  static float Rms(const engine::AudioClip& clip) {
    double sum = 0;
    for (std::int16_t sample : clip.Samples()) sum += static_cast<double>(sample) * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(clip.Samples().size())) / 32768.0);
  }
  // The level of a sound at the output, with its group at the mixer's on level.
  static float AtOnLevel(const engine::SoundDefinition& sound, float level) {
    return level * sound.volume * engine::DecibelsToGain(game::MixerController::kSoundOn);
  }

  engine::AudioSystem audio{engine::AudioOutput::Silent};
};

TEST_F(ShippedGameSoundsTest, EveryNamedEffectOfTheGamePlaysFromItsDatabase) {
  for (const char* name :
       {SFXDefine::kIce, SFXDefine::kLose, SFXDefine::kMatch3, SFXDefine::kOpenChest, SFXDefine::kResourceReward,
        SFXDefine::kTapOj, SFXDefine::kWin, SFXDefine::kButton, SFXDefine::kStarReward, SFXDefine::kChestFlying,
        SFXDefine::kSparkleSound, SFXDefine::kReturnToStack, SFXDefine::kFan, SFXDefine::kHint, SFXDefine::kCountDown,
        SFXDefine::kMagicAppear}) {
    EXPECT_TRUE(audio.Play(game::SoundManager::kSfxDatabase, name)) << name;
    audio.StopAll();
  }
}

// At the mixer's on level (+5 dB) no single effect comes near full scale, and the music stays well under the
// picks and matches that a player hears most.
TEST_F(ShippedGameSoundsTest, TheOnLevelLeavesHeadroomAndTheMusicSitsUnderTheEffects) {
  const engine::SoundDatabase& effects = *audio.FindDatabase(game::SoundManager::kSfxDatabase);
  for (const auto& [name, sound] : effects.Sounds()) {
    for (const auto& clip : sound.clips) EXPECT_LT(AtOnLevel(sound, Peak(*clip)), engine::DecibelsToGain(-3)) << name;
  }
  float quietestEffect = 1;
  for (const char* name : {SFXDefine::kTapOj, SFXDefine::kMatch3}) {
    const engine::SoundDefinition& sound = *effects.Find(name);
    quietestEffect = std::min(quietestEffect, AtOnLevel(sound, Rms(*sound.clips.front())));
  }
  for (const auto& [name, sound] : audio.FindDatabase("Music")->Sounds()) {
    ASSERT_TRUE(sound.loop) << name;
    for (const auto& clip : sound.clips) {
      EXPECT_LT(AtOnLevel(sound, Peak(*clip)), engine::DecibelsToGain(-10)) << name;
      EXPECT_LT(AtOnLevel(sound, Rms(*clip)), quietestEffect * engine::DecibelsToGain(-6)) << name;
    }
  }
}

}  // namespace
