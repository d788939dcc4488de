/*
 * Checks tweens written as scene data: a TweenAnimation component holds its steps, and no code
 * builds the tweens. The fixture registers the types, writes a small scene and loads it, and the
 * tests then drive it by stepping frames, by switching objects on and off and by calling methods
 * by name, as a scene event does. At 60 frames a second, 15 frames are one step of 0.25 seconds.
 */
#include "engine/tween/tween_animation.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_loader.h"
#include "engine/tween/register_tween_types.h"
#include "engine/tween/tween_test_fixture.h"
#include "logged_errors.h"

namespace {

using engine::SceneObject;
using engine::TweenAnimation;
using engine::World;

// Stands at the receiving end of an onComplete event. The event finds its method by name, so Count
// must be registered in Reflect to be reachable from the scene.
class Counter : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<Counter>& type) {
    type.Base<engine::Component>().Method("Count", &Counter::Count);
  }
  void Count() { ++count; }
  int count = 0;
};

class TweenAnimations : public testing_support::TweenTest {
 protected:
  void SetUp() override {
    // The order matters: the base sets up first, and the component types must be registered before
    // the scene is loaded, since the scene names them as text.
    TweenTest::SetUp();
    engine::RegisterTweenTypes();
    engine::types::Register<Counter>("Counter");
    WriteContent("scenes/shop.json", R"({"objects": [
      {"name": "Coin", "components": [{"type": "TweenAnimation", "loops": -1, "loopType": "Yoyo",
        "steps": [{"kind": "LocalMove", "to": [0, 1, 0], "relative": true, "duration": 0.5, "ease": "Linear"}]}]},
      {"name": "Badge", "scale": [0, 0, 0], "components": [{"type": "TweenAnimation", "id": "pop", "playOnEnable": false,
        "steps": [{"kind": "Scale", "to": [1, 1, 1], "duration": 0.25},
                  {"kind": "LocalMove", "target": "Shine", "to": [0, 2, 0], "duration": 0.25, "join": true},
                  {"kind": "Interval", "duration": 0.25}],
        "onComplete": [{"target": "/Listener", "method": "Count"}]}],
       "children": [{"name": "Shine"}]},
      {"name": "Listener", "components": [{"type": "Counter"}]}
    ]})");
    ASSERT_TRUE(engine::scene::LoadScene("shop"));
  }
  // The path must name an object of the loaded scene, because the result is dereferenced at once.
  SceneObject& Find(const char* path) { return *World::Get().FindObject(path); }
};

TEST_F(TweenAnimations, AuthoredBobPlaysOnEnableAndPausesWhileHidden) {
  SceneObject& coin = Find("Coin");
  Step(30);
  EXPECT_NEAR(coin.LocalPosition().y, 1, 0.01f);
  // 45 frames are 0.75 seconds: up for 0.5, then halfway back down in the yoyo.
  Step(15);
  EXPECT_NEAR(coin.LocalPosition().y, 0.5f, 0.01f);
  coin.SetActive(false);
  Step(10);
  EXPECT_NEAR(coin.LocalPosition().y, 0.5f, 0.01f);
  // Shown again, it starts over from where it first began.
  coin.SetActive(true);
  // The reset happens during SetActive, before any frame is stepped. After it the coin is on its
  // way up again, though the next height checked is the same as before.
  EXPECT_EQ(coin.LocalPosition().y, 0);
  Step(15);
  EXPECT_NEAR(coin.LocalPosition().y, 0.5f, 0.01f);
}

TEST_F(TweenAnimations, CalledByNameItPlaysItsStepsAndTellsItsListeners) {
  SceneObject& badge = Find("Badge");
  Step(30);
  // playOnEnable is false, so half a second passes without a change.
  EXPECT_EQ(badge.LocalScale(), glm::vec3(0));
  engine::InvokeMethod(*badge.GetComponent<TweenAnimation>(), "Play");
  Step(15);
  EXPECT_EQ(badge.LocalScale(), glm::vec3(1));
  // The joined step runs beside the scaling and moves a child, found by its name below the Badge.
  EXPECT_EQ(Find("Badge/Shine").LocalPosition(), glm::vec3(0, 2, 0));
  // The closing interval of 0.25 seconds keeps the animation going after the last movement, so the
  // listener has not been told yet.
  EXPECT_EQ(Find("Listener").GetComponent<Counter>()->count, 0);
  // 31 frames in all, one more than the 0.5 seconds need, to absorb rounding.
  Step(16);
  EXPECT_EQ(Find("Listener").GetComponent<Counter>()->count, 1);
  // Replayed by id, within the tree of the caller only.
  std::vector<std::any> pop{std::string("pop")};
  engine::InvokeMethod(*Find("Coin").GetComponent<TweenAnimation>(), "RestartById", pop);
  // The Coin's tree holds no animation with that id, so the Badge keeps its scale.
  EXPECT_EQ(badge.LocalScale(), glm::vec3(1));
  engine::InvokeMethod(*badge.GetComponent<TweenAnimation>(), "RestartById", pop);
  EXPECT_EQ(badge.LocalScale(), glm::vec3(0));
}

}  // namespace
