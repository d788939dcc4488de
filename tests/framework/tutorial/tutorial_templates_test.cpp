/*
 * Plays the tour from the test content on its real layer and widget templates, so broken paths or
 * positions in that content show up here. The scene supplies only the manager and one marked
 * button, and the path strings on the manager reach into the layer template placed beside that
 * button. From there the tour runs by taps alone, from the dialog through the focused button to
 * the last step.
 */
#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "engine/locale/localization.h"
#include "engine/scene/scene_loader.h"
#include "framework/tutorial/tutorial_fixture.h"

namespace tutorial_test {
namespace {

// The tutorial layer and widget templates of the test content set, with its tour, on a canvas of their own.
class TutorialTemplatesTest : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    engine::Localization::Get().Load();
  }
  void TearDown() override {
    // The localization is a shared instance, so its texts are dropped again before the base
    // fixture is torn down, in the reverse order of SetUp.
    engine::Localization::Get().Reset();
    TutorialTest::TearDown();
  }
};

TEST_F(TutorialTemplatesTest, TheLayerAndWidgetsLoadAndPlayTheTour) {
  for (const char* name : {"tutorial/layer", "tutorial/dialog", "tutorial/instruction"}) {
    // Building each template by itself names the broken one before the whole scene is tried.
    EXPECT_NO_THROW(engine::scene::BuildTemplate(name)) << name;
  }
  WriteContent("scenes/tour.json", R"({"objects": [{"name": "Canvas",
    "components": [{"type": "RectTransform"}, {"type": "Canvas"},
      {"type": "TutorialManager", "lockTouchMask": "TutorialLayer/TouchLock", "container": "TutorialLayer/Container",
       "hand": "TutorialLayer/Container/Hand", "focus": "TutorialLayer/Container/Focus",
       "skipButton": "TutorialLayer/Container/Skip"}],
    "children": [
      {"name": "Collect", "template": "ui/button_yellow", "overrides": {"RectTransform": {"anchoredPosition": [0, 0]}},
       "components": [{"type": "UITutorialStepFocus", "tutorialStepIds": [{"tutorialId": 8001, "stepId": 8102}]}]},
      {"template": "tutorial/layer"}]}]})");
  ASSERT_TRUE(engine::scene::LoadScene("tour"));
  Frame();
  Manager().StartTutorial(8001);
  Frame(30);
  const std::string container = "TutorialLayer/Container/";
  EXPECT_TRUE(Visible(container + "Skip"));
  EXPECT_EQ(Find(container + "TutorialDialog/Panel/Title/Label").GetComponent<engine::Text>()->GetText(), "Welcome!");
  Tap({375, 494});  // the dialog's OK, low on its page
  EXPECT_EQ(Current(), 8102);
  Frame(120);
  EXPECT_TRUE(Visible(container + "Shade"));
  EXPECT_TRUE(Visible(container + "Hand/Finger"));
  EXPECT_FALSE(Visible(container + "TutorialInstruction/Overlay")) << "the shade dims, the instruction does not";
  // The button is anchored at the centre of the 750 by 1334 canvas, which puts it at (375, 667).
  Tap({375, 667});
  EXPECT_EQ(Current(), 8103);
  Frame(120);
  Tap({375, 900});
  EXPECT_FALSE(Manager().IsTutorialPlaying());
  EXPECT_TRUE(Progress()->IsTutorialPlayed(8001));
}

}  // namespace
}  // namespace tutorial_test
