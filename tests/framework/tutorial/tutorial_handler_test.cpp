/*
 * Checks that a TutorialHandler in the scene runs the hooks configured for a step as that step is
 * entered and left, and only while its object is active. The fixture writes two steps but gives
 * hooks only to step 11. Those hooks set a text, so reading the text tells which hook ran last.
 */
#include "framework/tutorial/tutorial_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/text.h"
#include "framework/tutorial/tutorial_fixture.h"

namespace tutorial_test {
namespace {

// The hooks of step 11 write into the text "Log": "in" on entering, "out" on leaving.
class TutorialHandlerTest : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    WriteTutorials(Tutorial(1), Step(11, 1) + "," + Step(12, 1));
    LoadCanvas(R"({"name": "Log", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
      {"name": "Hooks", "components": [{"type": "TutorialHandler", "stepHandlers": [
        {"tutorialStep": {"tutorialId": 1, "stepId": 11},
         "onEnter": [{"target": "../Log", "method": "SetText", "argument": "in"}],
         "onExit": [{"target": "../Log", "method": "SetText", "argument": "out"}]}]}]},)");
  }
  static std::string Logged() { return Find("Log").GetComponent<engine::Text>()->GetText(); }
};

TEST_F(TutorialHandlerTest, HooksOfTheStepRunOnItsEntryAndExitWhileEnabled) {
  Manager().StartTutorial(1);
  Frame();
  EXPECT_EQ(Logged(), "in");
  TapInstruction();
  EXPECT_EQ(Logged(), "out") << "step 12 has no hooks";

  // The text is emptied before the handler is switched off, so a hook that still ran in the second
  // playthrough would leave "in" there. Resetting the progress lets tutorial 1 begin again.
  Manager().EndTutorial(false);
  Find("Log").GetComponent<engine::Text>()->SetText("");
  Find("Hooks").SetActive(false);
  EXPECT_TRUE(Manager().stepHandlers.empty());
  Progress()->ResetTutorial(1);
  Manager().StartTutorial(1);
  Frame();
  EXPECT_EQ(Logged(), "");
}

}  // namespace
}  // namespace tutorial_test
