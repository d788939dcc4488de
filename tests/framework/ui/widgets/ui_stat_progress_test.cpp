/*
 * Draws progress step cells from a template and checks which of the locked, claim and claimed
 * pictures show on the free and premium sides. Cell() joins a step of the progress asset with the
 * player's progress in the same group and hands both to the widget, while States() turns the
 * pictures into a string to compare. The tests set the player's progress before building the cell;
 * a later change made directly on the progress is followed by UpdateUI.
 */
#include "framework/ui/widgets/ui_stat_progress.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/canvas/text.h"
#include "engine/scene/scene_loader.h"
#include "framework/data/progress/stat_progress_asset.h"
#include "framework/panels/rewards/reward_cells.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/hub_fixture.h"
#include "framework/player/progress/user_progress.h"

namespace orvix {
namespace {

class UIStatProgressTest : public player_test::HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    // Written beside the step template, whose two reward nodes are built by helpers from the same
    // rewards_test namespace.
    WriteContent("templates/test/reward_cell.json", rewards_test::kRewardCell);
    WriteContent("templates/test/step.json", R"({"name": "Step", "components": [{"type": "RectTransform"},
      {"type": "UIStatProgress", "nameText": "Name", "requireValueText": "Require", "reward": "Free",
       "premiumReward": "Premium"}],
     "children": [{"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                  {"name": "Require", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                  )" + rewards_test::RewardNode("Free", "UIProgressReward") +
                                                 "," + rewards_test::RewardNode("Premium", "UIProgressReward") + "]}");
  }
  UIStatProgress& Cell(int stepId) {
    UIStatProgress& cell = *engine::scene::Instantiate("test/step").GetComponent<UIStatProgress>();
    Frame();
    // This is the asset's own step behind a shared pointer, not a copy, so the name set below is
    // visible to whoever else reads that step.
    std::shared_ptr<ProgressDetail> step = StatProgressAsset::Ins()->FindGroup(801)->Find(stepId);
    step->displayName = "Step " + std::to_string(stepId);
    cell.SetData(UserProgress::Ins()->FindGroup(801), step);
    return cell;
  }
  // Which of the node's pictures show, as "locked", "claim" and "claimed".
  static std::string States(const UIProgressReward& node) {
    // Every visible picture adds its word and a trailing space. An expected "claim " therefore
    // also proves that the other two are hidden, since two pictures at once would give something
    // like "locked claim ".
    std::string shown;
    if (node.lockedNode->ActiveSelf()) shown += "locked ";
    if (node.claimNode->ActiveSelf()) shown += "claim ";
    if (node.claimedNode->ActiveSelf()) shown += "claimed ";
    return shown;
  }
};

TEST_F(UIStatProgressTest, AReachedStepIsClaimableOnItsFreeSideAndItsPremiumSideWaitsForThePass) {
  std::shared_ptr<UserProgress> part = UserProgress::Ins();
  part->UnlockProgress(801, StatProgressAsset::Ins()->FindGroup(801)->Find(8101).get());
  UIStatProgress& cell = Cell(8101);
  EXPECT_EQ(cell.nameText->GetText(), "Step 8101");
  EXPECT_EQ(cell.requireValueText->GetText(), "1");
  EXPECT_EQ(States(*cell.reward), "claim ");
  EXPECT_EQ(States(*cell.premiumReward), "locked ") << "reached, but the pass is not paid";

  EXPECT_TRUE(part->UnlockPremium(801));
  // Paying for the pass does not by itself make the premium reward claimable in this test: the
  // group's steps are unlocked again with the flag set, and the cell, drawn earlier, is then
  // refreshed.
  part->UnlockProgresses(801, StatProgressAsset::Ins()->FindGroup(801)->progresses, true);
  cell.UpdateUI();
  EXPECT_EQ(States(*cell.premiumReward), "claim ");

  // Taken before the first claim, so both checks count from the same balance: 10 from the free
  // side, then 5 more from the premium side, 15 in all.
  const double coins = UserCurrency::Get(1001)->Value();
  cell.reward->claimButton->Click();
  EXPECT_EQ(UserCurrency::Get(1001)->Value(), coins + 10);
  EXPECT_EQ(States(*cell.reward), "claimed ") << "refreshed after the claim";
  cell.premiumReward->claimButton->Click();
  EXPECT_EQ(States(*cell.premiumReward), "claimed ");
  EXPECT_EQ(UserCurrency::Get(1001)->Value(), coins + 15);
}

TEST_F(UIStatProgressTest, AStepNotYetReachedIsLockedOnBothSides) {
  // The pass is paid before the cell is built, which leaves the unreached step as the reason for
  // the premium lock.
  UserProgress::Ins()->UnlockPremium(801);
  UIStatProgress& cell = Cell(8102);
  EXPECT_EQ(cell.RequireValue(), 10);
  EXPECT_EQ(States(*cell.reward), "locked ");
  EXPECT_EQ(States(*cell.premiumReward), "locked ") << "paid, but not reached";
}

TEST_F(UIStatProgressTest, ACellWithoutItsStepRefusesToDraw) {
  // SetData is left out on purpose. The frame passes without a throw; the error belongs to the
  // explicit draw.
  UIStatProgress& cell = *engine::scene::Instantiate("test/step").GetComponent<UIStatProgress>();
  Frame();
  EXPECT_THROW(cell.UpdateUI(), std::logic_error);
}

}  // namespace
}  // namespace orvix
