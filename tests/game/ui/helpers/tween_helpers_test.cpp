/*
 * Objects are shown, hidden, scaled and turned either over time by tweens or at once by the scene
 * object helpers. Each tween test samples the object part way and again past the end, because a
 * finished tween must leave the exact final scale and active state. Both kinds of hiding leave the
 * scale at zero, and showing grows or snaps back to one.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/game_test.h"
#include "game/ui/helpers/scene_object_helper.h"
#include "game/ui/helpers/tween_helper.h"

namespace {

using engine::SceneObject;
using game::SceneObjectHelper;
using game::TweenHelper;

class TweenHelpersTest : public testing_support::GameTest {
 protected:
  SceneObject& Make() { return engine::World::Get().CreateObject("Button"); }
  void RunFor(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }
};

TEST_F(TweenHelpersTest, HidingShrinksThenDeactivatesAndShowingGrowsBackFromThere) {
  SceneObject& button = Make();
  engine::Tween hide = TweenHelper::SetActive(button, false, 0.3f);
  EXPECT_FLOAT_EQ(hide.Duration(), 0.3f);
  // Half of the 0.3 seconds: the object must stay active while it shrinks, or the shrinking would
  // not be seen.
  RunFor(0.15);
  EXPECT_TRUE(button.ActiveSelf());
  EXPECT_GT(button.LocalScale().x, 0);
  EXPECT_LT(button.LocalScale().x, 1);
  RunFor(0.2);
  EXPECT_FALSE(button.ActiveSelf());
  EXPECT_EQ(button.LocalScale(), glm::vec3(0));

  TweenHelper::SetActive(button, true, 0.3f);
  EXPECT_TRUE(button.ActiveSelf());
  // Showing activates at once but begins from the zero scale that hiding left, so the object does
  // not flash at full size.
  EXPECT_EQ(button.LocalScale(), glm::vec3(0));
  RunFor(0.15);
  EXPECT_GT(button.LocalScale().y, 0);
  RunFor(0.2);
  EXPECT_EQ(button.LocalScale(), glm::vec3(1));
}

TEST_F(TweenHelpersTest, ScaleAndRotateHandsBackTheTweenOfTheWholeSpanInBothDirections) {
  SceneObject& grow = Make();
  engine::Tween growing = TweenHelper::ScaleAndRotate(grow, 2, {0, 0, 90}, 0.9f);
  EXPECT_FLOAT_EQ(growing.Duration(), 0.9f);
  // At 0.2 of 0.9 seconds the turn is still inside its 0.3 second wait, while the growth has
  // begun.
  RunFor(0.2);
  // The turn waits a third of the span.
  EXPECT_NEAR(grow.LocalEulerAngles().z, 0, 1e-3f);
  EXPECT_GT(grow.LocalScale().x, 1);
  RunFor(0.8);
  EXPECT_NEAR(grow.LocalScale().x, 2, 1e-4f);
  EXPECT_NEAR(grow.LocalEulerAngles().z, 90, 1e-2f);

  SceneObject& shrink = Make();
  engine::Tween shrinking = TweenHelper::ScaleAndRotate(shrink, 0, {0, 0, 45}, 0.9f);
  EXPECT_FLOAT_EQ(shrinking.Duration(), 0.9f);
  RunFor(0.2);
  // When shrinking, it is the scale that waits, so at 0.2 seconds it is still exactly 1. The
  // returned tween spans the full 0.9 seconds, waits included, so a caller can chain on its end.
  EXPECT_FLOAT_EQ(shrink.LocalScale().x, 1);
  RunFor(0.8);
  EXPECT_NEAR(shrink.LocalScale().x, 0, 1e-4f);
  EXPECT_NEAR(shrink.LocalEulerAngles().z, 45, 1e-2f);
}

TEST_F(TweenHelpersTest, TheSceneObjectHelpersSnapAtOnce) {
  SceneObject& node = Make();
  SceneObjectHelper::SetActiveAndScale(node, false);
  EXPECT_FALSE(node.ActiveSelf());
  EXPECT_EQ(node.LocalScale(), glm::vec3(0));
  SceneObjectHelper::SetActiveAndScale(node, true);
  EXPECT_TRUE(node.ActiveSelf());
  EXPECT_EQ(node.LocalScale(), glm::vec3(1));

  node.SetLocalScale(glm::vec3(0.5f));
  SceneObjectHelper::ScaleAppear(node, 1.4f, 2);
  // One frame is enough for the scale to go from 0.5 to 1.
  Frame();
  EXPECT_EQ(node.LocalScale(), glm::vec3(1));
}

}  // namespace
