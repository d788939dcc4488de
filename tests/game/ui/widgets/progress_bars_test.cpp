/*
 * Exercises the fill, label and callback of the progress bars, both when a value is set at once
 * and when it moves there over time. Bars are made empty, given a target, and then read again
 * after a counted number of frames, so a check in the middle of a move depends on the delay and
 * duration passed in. The star chest tests add a small scene with a popup registry and sounds, and
 * there the bar reads its stars from the save when UpdateUI is called.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/audio_test_clips.h"
#include "engine/audio/sound_database.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/runtime/services.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "game/level/audio/sound_manager.h"
#include "game/screens/results/chest_popup.h"
#include "game/state/user_save_data.h"
#include "game/ui/widgets/progressbar_ext.h"
#include "game/ui/widgets/progressbar_invite.h"
#include "game/ui/widgets/ui_custom_progressbar.h"
#include "game/ui/widgets/widgets_fixture.h"

namespace game {
namespace {

class ProgressBarsTest : public widgets_test::WidgetsTest {
 protected:
  // A bar with a fill and a label, empty.
  template <typename Bar>
  Bar& MakeBar() {
    engine::SceneObject& object = Make("Bar");
    Bar& bar = object.AddComponent<Bar>();
    bar.image = object.AddComponent<engine::Image>();
    bar.progressText = Make("Label", &object).AddComponent<engine::Text>();
    // Percent and fill both start at zero so that the moves have a known place to begin.
    bar.percent = 0;
    bar.image->fillAmount = 0;
    return bar;
  }
  // The labels shown frame by frame over that many seconds, repeats dropped.
  template <typename Bar>
  std::vector<std::string> Labels(Bar& bar, double seconds) {
    std::vector<std::string> labels;
    // The two extra frames carry the loop past the end of a move lasting exactly that long, so the
    // final label is collected too.
    for (int i = 0; i < static_cast<int>(seconds * 60) + 2; ++i) {
      Frame();
      const std::string& shown = bar.progressText->GetText();
      if (labels.empty() || labels.back() != shown) labels.push_back(shown);
    }
    return labels;
  }
};

TEST_F(ProgressBarsTest, TheCustomBarKeepsItsLabelWhileTheExtendedBarCountsUp) {
  auto& custom = MakeBar<UICustomProgressbar>();
  bool called = false;
  custom.SetPercent(7, 10, 1, 0, [&] { called = true; });
  EXPECT_FLOAT_EQ(custom.percent, 0.7f) << "stored before the move has run";
  EXPECT_EQ(Labels(custom, 1), std::vector<std::string>{"7 / 10"});
  EXPECT_FLOAT_EQ(custom.image->fillAmount, 0.7f);
  EXPECT_TRUE(called);

  auto& counting = MakeBar<ProgressbarExt>();
  counting.SetPercent(7, 10, 1, 0, {});
  // Seven steps over about sixty frames leave several frames for each number, so none is missed
  // between two readings.
  EXPECT_EQ(Labels(counting, 1),
            (std::vector<std::string>{"0 / 10", "1 / 10", "2 / 10", "3 / 10", "4 / 10", "5 / 10", "6 / 10", "7 / 10"}));
}

TEST_F(ProgressBarsTest, ValuesOutsideTheRangeFillCompletelyOrNotAtAll) {
  auto& bar = MakeBar<UICustomProgressbar>();
  // 15 / 10 would be 1.5 and -3 / 10 would be -0.3. The fill is held between 0 and 1, while the
  // label keeps the 15 as given.
  bar.SetPercent(15, 10, 0.5f, 0, {});
  Seconds(0.6);
  EXPECT_FLOAT_EQ(bar.image->fillAmount, 1);
  EXPECT_EQ(bar.progressText->GetText(), "15 / 10");
  bar.SetPercent(-3, 10, 0.5f, 0, {});
  Seconds(0.6);
  EXPECT_FLOAT_EQ(bar.image->fillAmount, 0);
  EXPECT_FLOAT_EQ(bar.percent, 0);
}

TEST_F(ProgressBarsTest, TheWindowSettersFillAlikeAndDifferInTheirLabel) {
  auto& whole = MakeBar<UICustomProgressbar>();
  auto& window = MakeBar<ProgressbarExt>();
  // The first number is the length of the window and the last its end: a window of 100 ending at
  // 300 starts at 200, so 250 lies 50 into it and fills 50 / 100 = 0.5. One bar writes the totals
  // in its label, the other the position inside the window.
  whole.SetProgress(100, 250, 300, 0.2f, 0.1f, {});
  window.SetPercent(100, 250, 300, 0.2f, 0.1f, {});
  Frame(3);
  EXPECT_FLOAT_EQ(whole.image->fillAmount, 0) << "still waiting out the delay";
  // 0.05 + 0.4 seconds is more than the 0.1 of delay and 0.2 of movement together.
  Seconds(0.4);
  EXPECT_FLOAT_EQ(whole.image->fillAmount, 0.5f);
  EXPECT_FLOAT_EQ(window.image->fillAmount, 0.5f);
  EXPECT_EQ(whole.progressText->GetText(), "250 / 300");
  EXPECT_EQ(window.progressText->GetText(), "50 / 100");
}

TEST_F(ProgressBarsTest, ImmediateSettersOfTheExtendedBar) {
  auto& bar = MakeBar<ProgressbarExt>();
  struct Case {
    std::function<void()> set;
    float fill;
    const char* label;
  };
  // The setters are wrapped in lambdas so that each runs in the loop just before its own checks. A
  // range fills by (15 - 10) / (30 - 10) = 0.25, yet its label shows the plain value and the upper
  // end.
  const Case cases[] = {
      {[&] { bar.SetPercent(2.5f, 4); }, 0.625f, "2.5 / 4"},
      {[&] { bar.SetPercent(12, 4); }, 1, "12 / 4"},
      {[&] { bar.SetRangePercent(15, orvix::Range::By(10, 30)); }, 0.25f, "15 / 30"},
      {[&] { bar.SetRangePercent(5, orvix::Range::By(10, 30)); }, 0, "5 / 30"},
      {[&] { bar.SetTierPercent(0.42f); }, 0.42f, "42%"},
      {[&] {
         // Inverse turns the fill into 1 - 0.25 and leaves the label alone. Nothing here clears it
         // again, so the case after this one also runs with it set, and a percent of 0 still gives
         // an empty bar rather than a full one. The order of the cases therefore matters.
         bar.inverse = true;
         bar.SetTierPercent(0.25f);
       },
       0.75f, "25%"},
      {[&] { bar.SetTierPercent(0); }, 0, "0%"},
  };
  for (const Case& each : cases) {
    each.set();
    EXPECT_FLOAT_EQ(bar.image->fillAmount, each.fill) << each.label;
    EXPECT_EQ(bar.progressText->GetText(), each.label);
  }
}

TEST_F(ProgressBarsTest, TierMarkersFillAtTheirThresholdsAndPopWhenNewlyPassed) {
  engine::SceneObject& object = Make("Tiers");
  engine::Image& first = Make("First", &object).AddComponent<engine::Image>();
  engine::Image& second = Make("Second", &object).AddComponent<engine::Image>();
  // The markers start full so that Clear has something to undo.
  first.fillAmount = second.fillAmount = 1;
  auto& bar = object.AddComponent<ProgressbarExt>();
  bar.tierImages = {first, second};
  bar.tierProgress = {0.3f, 0.6f};
  bar.image = object.AddComponent<engine::Image>();
  bar.percent = 0;
  bar.Clear();
  ASSERT_EQ(first.fillAmount, 0);

  // Markers follow the target and not the moving fill: the one at 0.3 is full after a single
  // frame, although the bar takes a second to reach 0.5. The one at 0.6 is not reached, so it
  // neither fills nor pops.
  bar.SetTierPercent(0.5f, 1, 0, {});
  Frame();
  EXPECT_EQ(first.fillAmount, 1) << "filled as the move begins";
  EXPECT_EQ(second.fillAmount, 0);
  Seconds(0.25);
  EXPECT_GT(first.Owner().LocalScale().x, 1.1f) << "popping";
  EXPECT_FLOAT_EQ(second.Owner().LocalScale().x, 1);
  Seconds(1);
  EXPECT_FLOAT_EQ(first.Owner().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(bar.image->fillAmount, 0.5f);

  bar.SetTierPercent(0.7f);
  EXPECT_EQ(second.fillAmount, 1);
  // Going back to 0.4 empties the marker at 0.6 again, so a marker is not kept once passed.
  bar.SetTierPercent(0.4f);
  EXPECT_EQ(first.fillAmount, 1);
  EXPECT_EQ(second.fillAmount, 0);
}

class StarChestBarTest : public ProgressBarsTest {
 protected:
  void SetUp() override {
    ProgressBarsTest::SetUp();
    // Opening the chest shows the chest popup.
    WriteContent("scenes/star_chest_bar.json", R"({"objects": [{"name": "Canvas", "components": [
      {"type": "RectTransform"}, {"type": "Canvas"},
      {"type": "PopupRegistry", "popups": [{"name": "Chest", "template": "results/chest"}]}]}]})");
    ASSERT_TRUE(engine::scene::LoadScene("star_chest_bar"));
    engine::SoundDatabase sfx;
    for (const char* name : {"popup_open", "popup_close"}) sfx.Add(name, {.clips = {audio_test::MakeClip(0.2)}});
    engine::Audio().AddDatabase(game::SoundManager::kSfxDatabase, std::move(sfx));
    engine::SceneObject& root = Make("StarChest");
    bar_ = &root.AddComponent<ProgressbarInvite>();
    engine::SceneObject& mask = Make("Mask", &root);
    bar_->barMask = mask.GetComponent<engine::RectTransform>();
    // The width of 300 sets the offsets checked in the tests: the mask stands at -300 * (1 - stars
    // / 10), so 4 stars give -180, and from ten stars on it stays at 0.
    bar_->barMask->Set({0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 40});
    bar_->progressText = Make("Text", &root).AddComponent<engine::Text>();
    bar_->claimNote = Make("Claim", &root);
    bar_->chest = Make("Chest", &root);
    bar_->button = Make("Button", &root).AddComponent<engine::Button>();
  }
  // This changes just the save; the tests call UpdateUI afterwards to have the bar show it.
  static void SetStars(int stars) { UserSaveData::Ins()->star = stars; }

  ProgressbarInvite* bar_ = nullptr;
};

TEST_F(StarChestBarTest, AFullChestShakesAndOpeningItEmptiesTheBar) {
  SetStars(12);
  bar_->UpdateUI();
  Frame(10);
  // The label is not capped at the goal, though the mask stops at its full position.
  EXPECT_EQ(bar_->progressText->GetText(), "12/10");
  EXPECT_FLOAT_EQ(bar_->barMask->AnchoredPosition().x, 0);
  EXPECT_TRUE(bar_->claimNote->ActiveSelf());
  EXPECT_TRUE(bar_->button->interactable);
  EXPECT_GT(std::abs(bar_->chest->LocalEulerAngles().z), 0.5f) << "shaking";

  bar_->button->Click();
  EXPECT_EQ(engine::World::Get().FindComponents<ChestPopup>(true).size(), 1u);
  // Opening takes all twelve stars, not just the ten that fill the chest, and the bar refreshes
  // without another UpdateUI.
  EXPECT_EQ(UserSaveData::Ins()->star, 0);
  EXPECT_EQ(bar_->progressText->GetText(), "0/10");
  EXPECT_FLOAT_EQ(bar_->barMask->AnchoredPosition().x, -300);
  EXPECT_FALSE(bar_->claimNote->ActiveSelf());
  EXPECT_FALSE(bar_->button->interactable);
  Frame(10);
  EXPECT_FLOAT_EQ(bar_->chest->LocalEulerAngles().z, 0) << "the shaking stopped";

  // A chest full again after a stop shakes anew rather than waiting on the stopped shake.
  SetStars(4);
  bar_->UpdateUI();
  EXPECT_FLOAT_EQ(bar_->barMask->AnchoredPosition().x, -180);
  SetStars(10);
  bar_->UpdateUI();
  Frame(10);
  EXPECT_GT(std::abs(bar_->chest->LocalEulerAngles().z), 0.5f);
}

TEST_F(StarChestBarTest, HidingPausesTheShakeAndShowingResumesIt) {
  SetStars(10);
  bar_->UpdateUI();
  Frame(5);
  bar_->Owner().SetActive(false);
  // The angle is read after hiding, so the next frames show whether the shake still turns the
  // chest while its parent is inactive.
  const float held = bar_->chest->LocalEulerAngles().z;
  Frame(5);
  EXPECT_FLOAT_EQ(bar_->chest->LocalEulerAngles().z, held);
  bar_->Owner().SetActive(true);
  Frame(5);
  EXPECT_NE(bar_->chest->LocalEulerAngles().z, held);
}

}  // namespace
}  // namespace game
