/*
 * Checks when a trigger may start its tutorial and that the start waits for the next frame. Each
 * test writes the tutorial and step tables, loads the objects, makes its requests and then
 * advances frames before asking the manager what is playing. The player's progress decides the
 * outcome, as a played tutorial is not started again and a dependent one needs its prerequisite
 * played.
 */
#include "framework/tutorial/widgets/ui_tutorial_trigger.h"

#include <gtest/gtest.h>

#include "framework/tutorial/tutorial_fixture.h"
#include "logged_errors.h"

namespace tutorial_test {
namespace {

class UITutorialTriggerTest : public TutorialTest {
 protected:
  // One that checks when enabled starts switched off, to be switched on by the test.
  static std::string Trigger(const std::string& name, int tutorialId, bool activeOnStart) {
    const std::string flag = activeOnStart ? "true" : "false";
    const std::string active = activeOnStart ? "false" : "true";
    // The text ends in a comma so that several triggers can be joined with + into one object list.
    return R"({"name": ")" + name + R"(", "active": )" + active +
           R"(, "components": [{"type": "UITutorialTrigger", "tutorialId": {"id": )" + std::to_string(tutorialId) +
           R"(}, "activeOnStart": )" + flag + "}]},";
  }
  static orvix::UITutorialTrigger& TriggerOf(const std::string& name) {
    return *Find(name).GetComponent<orvix::UITutorialTrigger>();
  }
};

TEST_F(UITutorialTriggerTest, TwoTriggersInOneFrameBothCheckAFrameLaterAndTheSecondIsRefused) {
  WriteTutorials(Tutorial(1) + "," + Tutorial(2), Step(11, 1) + "," + Step(21, 2));
  LoadCanvas(Trigger("First", 1, true) + Trigger("Second", 2, false));
  // Switching on First is a request in itself, while Second is asked by a call. Both are then
  // pending, and First is served first.
  Find("First").SetActive(true);
  TriggerOf("Second").TriggerUpdate();
  EXPECT_FALSE(Manager().IsTutorialPlaying());
  testing_support::ExpectLoggedError("Tutorial T1 is running. Can not start tutorial T2");
  Frame();
  EXPECT_TRUE(Manager().IsPlaying(1));
}

TEST_F(UITutorialTriggerTest, APlayedTutorialOrAnUnplayedPrerequisiteStartsNothing) {
  WriteTutorials(Tutorial(1) + "," + Tutorial(2, R"("dependOnTutorial": 1)") + "," + Tutorial(3),
                 Step(11, 1) + "," + Step(21, 2) + "," + Step(31, 3));
  LoadCanvas(Trigger("Second", 2, false) + Trigger("Third", 3, false) + Trigger("Undefined", 9, false));
  Progress()->OnTutorialEnd(3);
  EXPECT_FALSE(TriggerOf("Second").CheckCondition());
  // Passing the condition does not mean a start: 9 has no definition, so its trigger passes here
  // and still plays nothing below.
  EXPECT_TRUE(TriggerOf("Undefined").CheckCondition());
  TriggerOf("Second").TriggerUpdate();
  TriggerOf("Third").TriggerUpdate();
  TriggerOf("Undefined").TriggerUpdate();
  // One frame more than a start needs, so a late one would show too.
  Frame(2);
  EXPECT_FALSE(Manager().IsTutorialPlaying());

  Progress()->OnTutorialEnd(1);
  EXPECT_TRUE(TriggerOf("Second").CheckCondition());
  TriggerOf("Second").TriggerUpdate();
  Frame();
  EXPECT_TRUE(Manager().IsPlaying(2));
}

TEST_F(UITutorialTriggerTest, TheCheatSkipButtonHidesItselfAndWhenShownEndsTheTutorialAsCompleted) {
  WriteTutorials(Tutorial(1), Step(11, 1) + "," + Step(12, 1));
  // With both anchors at the corner (0, 0), the anchored position is also the canvas point to tap,
  // (375, 100).
  LoadCanvas(R"({"name": "Cheat", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
    "anchoredPosition": [375, 100], "sizeDelta": [100, 60]}, {"type": "Image"}, {"type": "Button"},
    {"type": "CheatSkipButton"}]},)");
  EXPECT_FALSE(Visible("Cheat"));
  Manager().StartTutorial(1);
  Frame();
  Find("Cheat").SetActive(true);
  // Later siblings lie on top, so the tap reaches the button and not something the running
  // tutorial shows.
  Find("Cheat").SetAsLastSibling();
  Frame();
  Tap({375, 100});
  EXPECT_FALSE(Manager().IsTutorialPlaying());
  EXPECT_TRUE(Progress()->IsTutorialPlayed(1));
}

}  // namespace
}  // namespace tutorial_test
