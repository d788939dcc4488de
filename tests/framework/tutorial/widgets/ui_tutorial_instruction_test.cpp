/*
 * Types text into the instruction box and checks what is shown after counted frames, when typing
 * ends and where taps go. Load builds the widget inactive with a chosen speed and counts its two
 * events in the fixture, and Show then makes it visible and starts the text. A tap during typing
 * completes the text, and a later tap counts as a click.
 */
#include "framework/tutorial/widgets/ui_tutorial_instruction.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/canvas/text.h"
#include "engine/locale/localization.h"
#include "framework/tutorial/tutorial_fixture.h"
#include "logged_errors.h"

namespace tutorial_test {
namespace {

class UITutorialInstructionTest : public TutorialTest {
 protected:
  // The test instruction typing at `speed`, on the canvas.
  orvix::UITutorialInstruction& Load(float speed) {
    LoadCanvas(R"({"name": "Instruction", "active": false, "template": "tut/instruction",
                   "overrides": {"UITutorialInstruction": {"writingSpeed": )" +
               std::to_string(speed) + "}}},");
    auto& instruction = *Find("Instruction").GetComponent<orvix::UITutorialInstruction>();
    instruction.OnWritingEnded.Add([this] { ++ended_; });
    instruction.OnClicked.Add([this] { ++clicked_; });
    return instruction;
  }
  static std::string Shown() { return Find("Instruction/Box/Text").GetComponent<engine::Text>()->GetText(); }
  static bool ContinueShown() { return Visible("Instruction/Box/Continue"); }

  // GoogleTest makes a new fixture object for each test, so both counts start at zero.
  int ended_ = 0;
  int clicked_ = 0;
};

const std::string kForty = "Tap the glowing button to collect coins!";

TEST_F(UITutorialInstructionTest, FortyCharactersAtAFiftiethOfASecondTakeTwoSeconds) {
  ASSERT_EQ(kForty.size(), 40u);
  auto& instruction = Load(0.05f);
  instruction.Show(kForty, true);
  EXPECT_TRUE(Visible("Instruction/Overlay"));
  // 60 frames are one second, which adds 1 / 0.05 = 20 characters to the one shown at once.
  Frame(60);
  EXPECT_TRUE(instruction.Writing());
  EXPECT_EQ(Shown(), kForty.substr(0, 21)) << "one at once, then one every 0.05 s";
  EXPECT_FALSE(ContinueShown());
  // At 119 frames the last character is already out, since it is due at 39 x 0.05 = 1.95 s.
  // Writing lasts one more interval, to 2 s, which is frame 120.
  Frame(59);
  EXPECT_TRUE(instruction.Writing());
  Frame(1);
  EXPECT_FALSE(instruction.Writing());
  EXPECT_EQ(Shown(), kForty);
  EXPECT_EQ(ended_, 1);
  EXPECT_TRUE(ContinueShown()) << "Show arms the hint";
}

TEST_F(UITutorialInstructionTest, ATapWhileTypingShowsTheWholeTextOnceAndTheNextTapClicks) {
  auto& instruction = Load(0.05f);
  instruction.Show(kForty, false);
  EXPECT_FALSE(Visible("Instruction/Overlay"));
  Frame(58);
  TapInstruction();
  EXPECT_FALSE(instruction.Writing());
  EXPECT_EQ(Shown(), kForty);
  EXPECT_EQ(ended_, 1);
  EXPECT_EQ(clicked_, 0);
  EXPECT_TRUE(ContinueShown());
  // Two more seconds would be enough for the whole text, so a typing run still alive would raise
  // the end event a second time here.
  Frame(120);
  EXPECT_EQ(Shown(), kForty);
  EXPECT_EQ(ended_, 1) << "the typing stopped";
  TapInstruction();
  EXPECT_EQ(clicked_, 1);
}

TEST_F(UITutorialInstructionTest, WithoutASpeedTheTextIsWholeWithinShowAndTermsAreTranslated) {
  // The terms have to be loaded before Show looks one up. The reset at the end keeps them from
  // reaching later tests.
  engine::Localization::Get().Load();
  auto& instruction = Load(0);
  // Hiding the hint before Show has no lasting effect, because Show arms it again; hiding it
  // afterwards does.
  instruction.ShowContinueText(false);
  instruction.Show("TXT_FREE", false);
  EXPECT_EQ(ended_, 1);
  EXPECT_EQ(Shown(), "Free");
  EXPECT_TRUE(ContinueShown());
  instruction.ShowContinueText(false);
  EXPECT_FALSE(ContinueShown());
  engine::Localization::Get().Reset();
}

TEST_F(UITutorialInstructionTest, AMissingOverlayIsReportedAndTheBoxShowsWithoutIt) {
  auto& instruction = Load(0);
  instruction.overlay.Reset();
  // The expectation is set before Show, the call that logs the error.
  testing_support::ExpectLoggedError("Require show overlay Instruction but Overlay reference is not set!");
  instruction.Show("Go", true);
  EXPECT_TRUE(Visible("Instruction"));
  EXPECT_EQ(Shown(), "Go");
}

TEST_F(UITutorialInstructionTest, WithClicksDisabledTapsPassThrough) {
  auto& instruction = Load(0);
  int under = 0;
  ButtonOf("Target").onClick.Add([&] { ++under; });
  instruction.Show("Go", false);
  // The instruction lies over the target, so the same tap first counts as its click and, once
  // clicks are disabled, reaches the button below.
  TapTarget();
  EXPECT_EQ(clicked_, 1);
  EXPECT_EQ(under, 0);
  instruction.EnableClick(false);
  TapTarget();
  EXPECT_EQ(clicked_, 1);
  EXPECT_EQ(under, 1);
}

}  // namespace
}  // namespace tutorial_test
