/*
 * Loops a small two-state animator and checks that the component beside it writes a fresh value
 * into the animator's Delay float as states are entered.
 */
#include "game/screens/results/on_anim_enter.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "results_fixture.h"

namespace game {
namespace {

class OnAnimEnterTest : public results_test::ResultsTest {};

TEST_F(OnAnimEnterTest, EveryStateEnteredDrawsANewDelayBetweenATenthAndOneSecond) {
  WriteContent("animators/results_test/twinkle.json", R"({"parameters": {"Go": "trigger", "Delay": "float"},
    "start": "Idle", "states": {"Idle": {"transitions": [{"to": "Twinkle", "trigger": "Go"}]},
      "Twinkle": {"length": 0.1, "transitions": [{"to": "Idle", "exitTime": 1}]}}})");
  engine::SceneObject& object = engine::World::Get().CreateObject("Twinkle");
  auto& animator = object.AddComponent<engine::Animator>();
  object.AddComponent<OnAnimEnter>();
  animator.SetDescription("results_test/twinkle");
  Frame();
  // Starting at -1, outside the allowed range, makes the first round count as a change. Six rounds
  // can give six changes, so the bound of 5 tolerates one repeated value.
  float last = -1;
  int changes = 0;
  for (int round = 0; round < 6; ++round) {
    animator.SetTrigger("Go");
    // 18 frames, long enough for the 0.1 s Twinkle state to end and fall back to Idle before the
    // next trigger.
    Seconds(0.3f);
    const float delay = animator.GetFloat("Delay");
    EXPECT_GE(delay, 0.1f);
    EXPECT_LE(delay, 1.f);
    if (delay != last) ++changes;
    last = delay;
  }
  EXPECT_GE(changes, 5) << "two entries a round, each a fresh draw";
}

}  // namespace
}  // namespace game
