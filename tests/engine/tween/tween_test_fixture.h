#pragma once

#include <string>

#include "engine/scene/world.h"
#include "scene_fixture.h"

namespace testing_support {

// A scene test with a shorthand for plain objects to tween.
class TweenTest : public SceneTest {
 protected:
  void Step(int frames = 1) { Frame(frames); }
  engine::SceneObject& MakeObject(std::string name = "Thing") { return engine::World::Get().CreateObject(name); }
};

}  // namespace testing_support
