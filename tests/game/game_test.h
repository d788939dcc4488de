#pragma once

#include <stdexcept>
#include <string>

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
