#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/audio/audio_test_clips.h"
#include "engine/audio/sound_database.h"
#include "engine/runtime/services.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/framework_test.h"
#include "game/game_types.h"

namespace testing_support {

// The object at that path of the world; a test that names a missing one fails with its path.
inline engine::SceneObject& Find(const std::string& path) {
  engine::SceneObject* object = engine::World::Get().FindObject(path);
  if (!object) throw std::runtime_error("no " + path);
  return *object;
}

// The shipped scene's sounds that play on the way: the level music and the popups' opening sound.
inline void AddGameSounds() {
  engine::SoundDatabase music;
  music.Add("level", {.clips = {audio_test::MakeClip(0.5)}});
  engine::Audio().AddDatabase("Music", std::move(music));
  engine::SoundDatabase sfx;
  sfx.Add("popup_open", {.clips = {audio_test::MakeClip(0.1)}});
  engine::Audio().AddDatabase("Sfx", std::move(sfx));
}

// A clean world with the framework's and the game's classes registered, over the same content layers as the
// framework's tests; saved parts go to the test's own scratch data folder.
class GameTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    game::RegisterGameTypes();
  }
};

}  // namespace testing_support
