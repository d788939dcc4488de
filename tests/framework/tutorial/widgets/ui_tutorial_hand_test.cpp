/*
 * Plays taps and drags on a tutorial hand and checks its place, animator flags and dragging state
 * after counted frames. The JSON animator and the widget drive each other: entering Drag raises
 * OnDragStart, which starts a stroke, and the end of the stroke leads through Rearm back into
 * Drag. Positions are read between frames, so the frame counts have to fall inside the stroke or
 * the pause they examine.
 */
#include "framework/tutorial/widgets/ui_tutorial_hand.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/canvas/rect_transform.h"
#include "framework/tutorial/tutorial_fixture.h"

namespace tutorial_test {
namespace {

// Each drag stroke starts with the animation's event; the end of a stroke re-arms it.
constexpr const char* kHandAnimator = R"({
  "parameters": {"Touch": "bool", "Drag": "bool", "DragEnd": "trigger"},
  "start": "Idle",
  "states": {
    "Idle": {"transitions": [{"to": "Drag", "when": {"Drag": true}}, {"to": "Touch", "when": {"Touch": true}}]},
    "Touch": {"length": 1, "loop": true, "transitions": [{"to": "Idle", "when": {"Touch": false}}]},
    "Drag": {"length": 1, "loop": true, "events": [{"time": 0, "method": "OnDragStart"}],
             "transitions": [{"to": "Rearm", "trigger": "DragEnd"}, {"to": "Idle", "when": {"Drag": false}}]},
    "Rearm": {"length": 0.1, "transitions": [{"to": "Drag", "exitTime": 1}]}
  }})";

class UITutorialHandTest : public TutorialTest {
 protected:
  // The animator file is written before the canvas is loaded, as the Animator component refers to
  // it by the name test_hand.
  void SetUp() override {
    TutorialTest::SetUp();
    WriteContent("animators/test_hand.json", kHandAnimator);
    LoadCanvas(R"({"name": "Hand", "components": [{"type": "RectTransform", "sizeDelta": [80, 80]},
      {"type": "Animator", "description": "test_hand"},
      {"type": "UITutorialHand", "animator": ".", "anchorOffset": [0, -10], "positionOffset": [5, 0]}]},)");
  }
  static orvix::UITutorialHand& Hand() { return *Find("Hand").GetComponent<orvix::UITutorialHand>(); }
  static engine::Animator& Animator() { return *Find("Hand").GetComponent<engine::Animator>(); }
  static glm::vec2 At() { return Find("Hand").GetComponent<engine::RectTransform>()->AnchoredPosition(); }
};

TEST_F(UITutorialHandTest, TapsOnAnElementOrAPointWithItsOffsets) {
  Hand().Show(Find("Target"));
  Frame();
  ExpectNear(Find("Hand").GetComponent<engine::RectTransform>()->WorldRect().Center(), {205, 300});
  EXPECT_TRUE(Animator().GetBool("Touch"));
  Hand().Show(glm::vec2(40, 50));
  // A bare point takes anchorOffset alone: (40, 50) plus (0, -10) gives (40, 40), without the 5 of
  // positionOffset.
  ExpectNear(At(), {40, 40});
  Hand().Hide();
  EXPECT_FALSE(Visible("Hand"));
  Hand().Show(glm::vec2(0, 0));
  EXPECT_TRUE(Visible("Hand"));
  Hand().Hide();
  // A flag left true would lead the animator out of Idle again at the next showing.
  EXPECT_FALSE(Animator().GetBool("Touch"));
  EXPECT_FALSE(Animator().GetBool("Drag"));
}

TEST_F(UITutorialHandTest, ADragMovesFromOnePointToTheOtherOverAndOver) {
  Hand().PlayDrag({0, 0}, {100, 0}, 0.5f);
  ExpectNear(At(), {0, -10});
  // At 60 frames a second this is about 0.27 s of a 0.5 s stroke, so x is near 53.
  Frame(16);
  EXPECT_TRUE(Hand().Dragging());
  EXPECT_NEAR(At().x, 50, 8);
  Hand().OnDragStart();  // ignored while a stroke runs
  // 33 frames make 0.55 s: the stroke is over, but Rearm still holds the next one back for 0.1 s.
  Frame(17);
  EXPECT_FALSE(Hand().Dragging()) << "the stroke ended";
  ExpectNear(At(), {0, -10});
  Frame(16);
  EXPECT_TRUE(Hand().Dragging()) << "the animation started the next stroke";
  EXPECT_GT(At().x, 20);
}

TEST_F(UITutorialHandTest, ATapCuttingADragShortLetsTheNextDragMove) {
  Hand().PlayDrag({0, 0}, {100, 0}, 0.5f);
  Frame(10);
  ASSERT_TRUE(Hand().Dragging());
  Hand().Play();
  EXPECT_FALSE(Hand().Dragging());
  Hand().PlayDrag({0, 200}, {100, 200}, 0.5f);
  // Calls the handler directly, without waiting for the animator. If the cut stroke still counted
  // as running, this call would be ignored and x would stay at its start.
  Hand().OnDragStart();
  Frame(10);
  EXPECT_TRUE(Hand().Dragging());
  EXPECT_GT(At().x, 20);
}

}  // namespace
}  // namespace tutorial_test
