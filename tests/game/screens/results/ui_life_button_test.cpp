/*
 * Raises the unlimited-lives event against a life counter built by hand on the test canvas and
 * reads the scale of its button at chosen frames. The event is static and shared, so what decides
 * whether the button moves is whether the counter component is enabled.
 */
#include "game/screens/results/ui_life_button.h"

#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/world.h"
#include "game/game_test.h"
#include "game/screens/results/results_fixture.h"
#include "game/state/set_health_protect.h"

namespace game {
namespace {

class UILifeButtonTest : public results_test::ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    LoadScene();
  }
  // The counter with its button on a child, as on home.
  UILifeButton& Make() {
    engine::SceneObject& root = testing_support::Find("Canvas").AddChild("LifeButton");
    root.AddComponent<engine::RectTransform>();
    engine::SceneObject& face = root.AddChild("Button");
    face.AddComponent<engine::RectTransform>();
    face.AddComponent<engine::Image>();
    // The button sits on a child, so the test can tell the child's scale from the counter's own.
    // The handle is filled in before the first frame runs with the component.
    auto& life = root.AddComponent<UILifeButton>();
    life.button = engine::Handle<engine::Button>(face.AddComponent<engine::Button>());
    Frame();
    return life;
  }
};

TEST_F(UILifeButtonTest, AnUnlimitedLivesGrantPulsesTheButtonWhileTheCounterIsEnabled) {
  UILifeButton& life = Make();
  engine::SceneObject& face = life.button->Owner();

  SetHealthProtect::onSetInfinityLive().Raise();
  // The pulse peaks at 1.2 after 12 frames (0.2 s) and is back at 1 by frame 42 (0.7 s).
  Frame(12);
  EXPECT_NEAR(face.LocalScale().x, 1.2f, 0.01f);
  EXPECT_EQ(life.Owner().LocalScale().x, 1) << "the button's transform pulses, not the counter's";
  Frame(30);
  EXPECT_NEAR(face.LocalScale().x, 1, 1e-4f);

  life.SetEnabled(false);
  SetHealthProtect::onSetInfinityLive().Raise();
  Frame(12);
  EXPECT_EQ(face.LocalScale().x, 1) << "a disabled counter listens no more";
}

}  // namespace
}  // namespace game
