#pragma once

#include <string>

#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "scene_fixture.h"

namespace testing_support {

// A scene test whose frames also run the tweens, where the frame loop runs them: after the updates and routines,
// before the late updates.
class TweenTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Tweens::Get().Reset();
  }
  void TearDown() override {
    engine::Tweens::Get().Reset();
    SceneTest::TearDown();
  }

  void Step(int frames = 1) {
    engine::World& world = engine::World::Get();
    for (int i = 0; i < frames; ++i) {
      engine::time::Advance(1.0 / 60.0);
      world.RunStarts();
      world.RunFixedUpdates();
      world.RunUpdates();
      engine::scheduler::ResumeDue();
      engine::Tweens::Get().Update(engine::time::Delta(), engine::time::RealDelta());
      world.RunLateUpdates();
      world.FinishFrame();
    }
  }

  engine::SceneObject& MakeObject(std::string name = "Thing") { return engine::World::Get().CreateObject(name); }
};

}  // namespace testing_support
