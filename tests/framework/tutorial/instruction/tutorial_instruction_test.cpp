/*
 * Runs the instruction box frame by frame and checks its typing, its taps, its overlay and its
 * continue line, then the component that switches a text between two colours. The fixture builds
 * the box in code and counts its two events, so a test can tell a tap that completes the text from
 * one that counts as a click. Typing moves only with Frame, at about sixty frames a second.
 */
#include "framework/tutorial/instruction/tutorial_instruction.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/framework_test.h"
#include "framework/tutorial/instruction/ui_switch_color_text_target.h"
#include "logged_errors.h"

namespace orvix {
namespace {

// Parents the object before its RectTransform is added; without a parent it stays at the root of
// the world.
engine::SceneObject& Make(const std::string& name, engine::SceneObject* parent = nullptr) {
  engine::SceneObject& object = engine::World::Get().CreateObject(name);
  if (parent) object.SetParent(parent, false);
  object.AddComponent<engine::RectTransform>();
  return object;
}

class TutorialInstructionTest : public testing_support::FrameworkTest {
 protected:
  // The box starts inactive, so a test can see that Show activates it. The listeners are added
  // once here and count over the whole test.
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::SceneObject& box = Make("Instruction");
    box.AddComponent<engine::Button>();
    box_ = &box.AddComponent<TutorialInstruction>();
    box_->instructionText = Make("Text", &box).AddComponent<engine::Text>();
    box_->continueText = Make("Continue", &box);
    box_->OnWritingEnded.Add([this] { ++ended_; });
    box_->OnClicked.Add([this] { ++clicked_; });
    box.SetActive(false);
  }
  std::string Shown() const { return box_->instructionText->GetText(); }
  bool ContinueShown() const { return box_->continueText->ActiveSelf(); }

  TutorialInstruction* box_ = nullptr;
  int ended_ = 0;
  int clicked_ = 0;
};

const std::string kTwenty = "Tap a tile to pick!!";

// A tap during typing fills in the text and raises the end event, not the click event; only a tap
// after that counts as a click. The 60 further frames show that the stopped typing does not end a
// second time.
TEST_F(TutorialInstructionTest, TwentyCharactersTakeASecondAndATapCompletesThemOnce) {
  ASSERT_EQ(kTwenty.size(), 20u);
  box_->Show(kTwenty, false);
  EXPECT_TRUE(box_->Owner().ActiveSelf());
  Frame(30);
  EXPECT_TRUE(box_->Writing());
  EXPECT_LT(Shown().size(), 20u);
  EXPECT_FALSE(ContinueShown());

  box_->OnInstructionClicked();
  EXPECT_FALSE(box_->Writing());
  EXPECT_EQ(Shown(), kTwenty);
  EXPECT_TRUE(ContinueShown());
  EXPECT_EQ(ended_, 1);
  EXPECT_EQ(clicked_, 0);
  Frame(60);
  EXPECT_EQ(ended_, 1) << "the typing stopped";

  box_->Button()->Click();
  EXPECT_EQ(clicked_, 1);
}

TEST_F(TutorialInstructionTest, TheWholeTextTypesInAboutASecond) {
  box_->Show(kTwenty, false);
  // The two checks close in on the expected 60 frames: still writing after 57, done after 61.
  Frame(57);
  EXPECT_TRUE(box_->Writing());
  Frame(4);
  EXPECT_FALSE(box_->Writing());
  EXPECT_EQ(ended_, 1);
  EXPECT_TRUE(ContinueShown());
}

TEST_F(TutorialInstructionTest, WithoutASpeedTheTextShowsDuringShow) {
  // With speed 0 no frame is needed: text and end event are there when Show returns.
  box_->writingSpeed = 0;
  box_->Show("At once", false);
  EXPECT_EQ(Shown(), "At once");
  EXPECT_EQ(ended_, 1);
  EXPECT_FALSE(box_->Writing());
}

TEST_F(TutorialInstructionTest, ANewTextWhileTypingStartsOver) {
  box_->Show("The first instruction", false);
  Frame(20);
  box_->DisplayInstruction("Second");
  EXPECT_TRUE(box_->Writing());
  Frame(2);
  // Position 0 means that the text begins with "S". The old text begins with "T", so nothing of it
  // is left in front.
  EXPECT_EQ(Shown().rfind("S", 0), 0u) << Shown();
  Frame(30);
  EXPECT_EQ(Shown(), "Second");
  // The replaced text never raises its end event, so listeners hear one end for two texts.
  EXPECT_EQ(ended_, 1) << "only the second text ended";
}

// The missing overlay is logged and skipped. Once set, it follows the flag of each Show, so the
// last call switches it off again.
TEST_F(TutorialInstructionTest, AnOverlayAskedForButMissingIsAnErrorAndTheBoxStillShows) {
  testing_support::ExpectLoggedError("Require show overlay Instruction but Overlay reference is not set!");
  box_->Show("Look here", true);
  EXPECT_TRUE(box_->Owner().ActiveSelf());

  box_->overlay = Make("Overlay");
  box_->Show("Look here", true);
  EXPECT_TRUE(box_->overlay->ActiveSelf());
  box_->Show("Look here", false);
  EXPECT_FALSE(box_->overlay->ActiveSelf());
  box_->Hide();
  EXPECT_FALSE(box_->Owner().ActiveSelf());
}

// The call shows the line at once even with false; the flag counts only when writing ends, which
// then hides or keeps the line.
TEST_F(TutorialInstructionTest, TheTapLineShowsAtOnceAndItsFlagDecidesTheNextEndOfWriting) {
  for (bool show : {false, true}) {
    SCOPED_TRACE(show);
    box_->Show(kTwenty, false);
    Frame(5);
    ASSERT_FALSE(ContinueShown());
    // Called by name, as a scene's wiring does.
    engine::InvokeMethod(*box_, "ShowContinueText", std::vector<std::any>{show});
    EXPECT_TRUE(ContinueShown());
    box_->DisplayImmediately();
    EXPECT_EQ(ContinueShown(), show);
    box_->DisplayInstruction("Again");
    Frame(20);
    EXPECT_EQ(ContinueShown(), show) << "the flag holds until the next Show";
  }
}

// Clicks are switched in two places, the button's interactable and the image's raycastTarget. Show
// turns them on again, so EnableClick(false) has to follow Show to last.
TEST_F(TutorialInstructionTest, ABoxWithClicksOffTakesNoTapUntilTheyAreOnAgain) {
  auto& graphic = box_->Owner().AddComponent<engine::Image>();
  box_->Show("Wait", false);
  box_->DisplayImmediately();
  for (bool enabled : {false, true}) {
    box_->EnableClick(enabled);
    EXPECT_EQ(box_->Button()->interactable, enabled);
    EXPECT_EQ(graphic.raycastTarget, enabled);
  }
  box_->EnableClick(false);
  box_->Show("Again", false);
  EXPECT_TRUE(box_->Button()->interactable) << "showing turns clicks on";
}

using SwitchColorTextTest = testing_support::FrameworkTest;

TEST_F(SwitchColorTextTest, TheTextAlternatesBetweenTheTwoColoursWithOrWithoutATargetSet) {
  engine::SceneObject& own = Make("Own");
  auto& ownText = own.AddComponent<engine::Text>();
  auto& byOwn = own.AddComponent<UISwitchColorTextTarget>();
  engine::SceneObject& other = Make("Other");
  auto& otherText = Make("Label", &other).AddComponent<engine::Text>();
  auto& bySet = other.AddComponent<UISwitchColorTextTarget>();
  // byOwn gets no target and falls back to the Text on its own object, while bySet colours a Text
  // on a child.
  bySet._target = otherText;
  const engine::Color on{0, 1, 0, 1};
  const engine::Color off{1, 0, 0, 1};
  for (UISwitchColorTextTarget* target : {&byOwn, &bySet}) {
    target->on = on;
    target->off = off;
  }
  // Goes on, off and on again, so both directions of the switch are covered.
  for (bool state : {true, false, true}) {
    byOwn.SetOn(state);
    bySet.SetOn(state);
    EXPECT_EQ(byOwn.On(), state);
    EXPECT_EQ(ownText.color, state ? on : off);
    EXPECT_EQ(otherText.color, state ? on : off);
  }
  EXPECT_EQ(byOwn.Target(), &ownText);
}

}  // namespace
}  // namespace orvix
