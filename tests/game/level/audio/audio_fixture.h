/*
 * Prepares the world that the audio tests run in and gives them short ways to drive it. SetUp
 * builds the mixer groups and exposed volumes before the sound databases, whose entries name those
 * groups. A test then calls MakeSoundManager for a started scene object, lets time pass with
 * RunFor, and reads back the exposed volumes in decibels, which are the state shared between the
 * mixer controller and the sound manager.
 */
#pragma once

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/audio_test_clips.h"
#include "engine/audio/sound_database.h"
#include "engine/runtime/services.h"
#include "engine/scene/world.h"
#include "framework/foundation/audio/sound_player.h"
#include "framework/startup/mixer/mixer_fader.h"
#include "game/game_test.h"
#include "game/level/audio/mixer_controller.h"
#include "game/level/audio/sound_manager.h"

namespace audio_test {

// A mixer with the two exposed volumes, a few effects of the game's database, a music track, and a player's
// profile to keep the switches in.
class GameAudioTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Mixer& mixer = engine::Audio().GetMixer();
    mixer.AddGroup("Music");
    mixer.AddGroup("SFX");
    mixer.ExposeParameter(game::MixerController::kMusicVolume, "Music");
    mixer.ExposeParameter(game::MixerController::kSfxVolume, "SFX");
    engine::SoundDatabase sfx;
    for (const char* name : {"tap_object", "match3"}) sfx.Add(name, {.clips = {MakeClip(0.2)}, .group = "SFX"});
    // These clips last 3 s so that they are still sounding after the second or so that a test
    // runs; silence then means something stopped them, not that they ran out.
    for (const char* name : {"hint", "returnToStack", "Countdown"}) {
      sfx.Add(name, {.clips = {MakeClip(3)}, .group = "SFX"});
    }
    engine::Audio().AddDatabase(game::SoundManager::kSfxDatabase, std::move(sfx));
    engine::SoundDatabase music;
    music.Add("level", {.clips = {MakeClip(10)}, .group = "Music", .loop = true});
    engine::Audio().AddDatabase("Music", std::move(music));
  }
  // The scene's sound manager with its music player, and the mixer controller once it has started.
  game::SoundManager& MakeSoundManager(bool startMixer = true) {
    // The player is added first because the manager's initializer stores it as bgSound. Without a
    // call to this method a test has a manager with no music player.
    engine::SceneObject& object = engine::World::Get().CreateObject("Sound");
    orvix::SoundPlayer& player = object.AddComponent<orvix::SoundPlayer>([](orvix::SoundPlayer& music) {
      music.soundData = orvix::SoundData{.databaseName = "Music", .soundName = "level"};
    });
    game::SoundManager& manager =
        object.AddComponent<game::SoundManager>([&](game::SoundManager& sound) { sound.bgSound = player; });
    if (startMixer) game::MixerController::Ins();
    Frame();
    return manager;
  }

  static float Volume(const std::string& parameter) { return orvix::MixerFader::GetVolume(parameter); }
  static float MusicVolume() { return Volume(game::MixerController::kMusicVolume); }
  static float SfxVolume() { return Volume(game::MixerController::kSfxVolume); }
  // Frames run at 60 per second. Adding a half rounds to the nearest whole frame, so 1.1 s gives
  // 66 frames even if the product falls a hair below 66.
  void RunFor(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }
};

}  // namespace audio_test
