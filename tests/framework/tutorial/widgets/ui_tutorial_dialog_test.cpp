/*
 * Tests the tutorial dialog without a running tutorial: showing texts, hiding at once or through
 * an animation, and hiding on a timer. Two dialogs are loaded inactive, one from the plain
 * template and one with an animator, and OnHide is counted to tell when a dialog has really gone.
 */
#include "framework/tutorial/widgets/ui_tutorial_dialog.h"

#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "engine/core/time.h"
#include "framework/tutorial/tutorial_fixture.h"

namespace tutorial_test {
namespace {

// The dialog closes through a quarter-second animation that reports its end.
constexpr const char* kDialogAnimator = R"({
  "parameters": {"Close": "trigger"},
  "start": "Open",
  "states": {
    "Open": {"transitions": [{"to": "Closing", "trigger": "Close"}]},
    "Closing": {"length": 0.25, "events": [{"time": 0.25, "method": "CloseAnimationDone"}]}
  }})";

class UITutorialDialogTest : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    WriteContent("animators/test_dialog.json", kDialogAnimator);
    LoadCanvas(R"({"name": "Plain", "active": false, "template": "tut/dialog"},
      {"name": "Animated", "active": false, "components": [{"type": "RectTransform"},
        {"type": "Animator", "description": "test_dialog"}, {"type": "UITutorialDialog", "animator": "."}]},)");
  }
  // Every call adds another listener to OnHide, so a test calls this once and keeps the reference.
  // A second call for the same dialog would count each hide twice.
  orvix::UITutorialDialog& Dialog(const std::string& name) {
    auto& dialog = *Find(name).GetComponent<orvix::UITutorialDialog>();
    dialog.OnHide.Add([this] { ++hidden_; });
    return dialog;
  }
  int hidden_ = 0;
};

TEST_F(UITutorialDialogTest, ShowsBothTextsAsWrittenAndHidesAtOnceWithoutAnAnimator) {
  auto& dialog = Dialog("Plain");
  dialog.Show("TXT_FREE", "Body text");
  EXPECT_TRUE(Visible("Plain"));
  EXPECT_EQ(Find("Plain/Title").GetComponent<engine::Text>()->GetText(), "TXT_FREE");
  EXPECT_EQ(Find("Plain/Body").GetComponent<engine::Text>()->GetText(), "Body text");
  dialog.Hide();
  EXPECT_FALSE(Visible("Plain"));
  EXPECT_EQ(hidden_, 1);
}

// Hide only starts the closing state here. The dialog stays visible and OnHide stays silent until
// the event at 0.25 seconds calls CloseAnimationDone: 5 frames are too few, 20 are enough.
TEST_F(UITutorialDialogTest, WithACloseAnimationItHidesOnlyWhenTheAnimationEnds) {
  auto& dialog = Dialog("Animated");
  dialog.Show("A", "B");
  Frame(2);
  dialog.Hide();
  Frame(5);
  EXPECT_TRUE(Visible("Animated"));
  EXPECT_EQ(hidden_, 0);
  Frame(15);
  EXPECT_FALSE(Visible("Animated"));
  EXPECT_EQ(hidden_, 1);
}

TEST_F(UITutorialDialogTest, HidesAfterRealSecondsUnlessShownAgainFirst) {
  auto& dialog = Dialog("Plain");
  engine::time::SetScale(0);
  dialog.Show("A", "B");
  dialog.HideAfter(0.5f);
  Frame(32);
  EXPECT_EQ(hidden_, 1) << "real time, whatever the scale";
  // The second half needs the normal scale back, and so do later tests.
  engine::time::SetScale(1);
  dialog.Show("A", "B");
  dialog.HideAfter(0.5f);
  Frame(15);
  // Showing the dialog again has to cancel the pending hide. The half second runs out during the
  // next 30 frames, and the count stays at 1 from the first half.
  dialog.Show("C", "D");
  Frame(30);
  EXPECT_TRUE(Visible("Plain"));
  EXPECT_EQ(hidden_, 1);
}

}  // namespace
}  // namespace tutorial_test
