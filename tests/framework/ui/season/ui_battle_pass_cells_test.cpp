/*
 * Tests the battle pass list and its cells together with the player's real season state. Each test
 * sets up a pass with UsePass, brings the player to a level and loads a scene whose scroller
 * builds cells from two templates, one for levels and one for the final reward. Claims and stat
 * changes then go through the arena, and the shown cells are expected to follow. List indices
 * start at 0 while levels start at 1, so level n sits at index n - 1 and the final cell comes
 * after the last level.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/canvas/text.h"
#include "framework/ui/season/season_fixture.h"
#include "framework/ui/season/ui_battle_pass_cell.h"
#include "framework/ui/season/ui_battle_pass_final_cell.h"
#include "framework/ui/season/ui_battle_pass_scroller.h"

namespace season_test {
namespace {

using orvix::UIBattlePassCell;
using orvix::UIBattlePassFinalCell;
using orvix::UIBattlePassScroller;

// The list object serves as its own viewport, which makes the view 300 high as LoadList sizes it.
// The template paths point into the inactive Templates object of that scene.
const char* const kScroller =
    R"({"type": "UIBattlePassScroller", "viewport": ".", "content": "Content", "vertical": true,
        "horizontal": false, "template": "Templates/Cell", "finalCell": "Templates/Final", "overscan": 300})";

class BattlePassCellsTest : public SeasonTest {
 protected:
  void LoadScroller() {
    LoadList(kScroller, LevelCell("Cell", "UIBattlePassCell") + R"(,
      {"name": "Final", "components": [{"type": "RectTransform", "sizeDelta": [500, 150]},
        {"type": "UIBattlePassFinalCell", "reward": "Reward", "highlightNode": "Highlight"}],
       "children": [{"name": "Highlight", "components": [{"type": "RectTransform"}]}, )" +
                            FinalRewardNode("Reward") + "]}");
  }
  static UIBattlePassScroller& Scroller() { return Find<UIBattlePassScroller>("Canvas/List"); }
  // The shown cell of that index.
  static engine::SceneObject& Shown(int index) {
    engine::ListItem* item = Scroller().ItemAt(index);
    if (!item) throw std::runtime_error("index " + std::to_string(index) + " is not shown");
    return *item->object;
  }
  static UIBattlePassCell& CellAt(int index) { return *Shown(index).GetComponent<UIBattlePassCell>(); }
  // The list's offset: how far its content has moved up.
  static float Offset() { return Scroller().content->AnchoredPosition().y; }
};

TEST_F(BattlePassCellsTest, APassedLevelShowsItsUnlockAndItsRewardsByTheClaimLists) {
  UsePass(10);
  ReachLevel(5);
  // Lists level 2's premium reward as claimable although the premium pass is not paid; the checks
  // below tell these two conditions apart.
  Arena()->AddCanClaim(2, true);
  LoadScroller();
  ASSERT_EQ(Arena()->Level(), 5);

  for (int index = 0; index < 3; ++index) {
    UIBattlePassCell& cell = CellAt(index);
    EXPECT_EQ(cell.levelText->GetText(), std::to_string(index + 1));
    EXPECT_TRUE(cell.unlockNode->ActiveSelf()) << "level " << index + 1;
    EXPECT_FALSE(cell.lastestUnlockNode->ActiveSelf()) << "level " << index + 1;
  }
  // Level 4 at index 3 is the last one passed, as the player stands on level 5.
  UIBattlePassCell& latest = CellAt(3);
  EXPECT_TRUE(latest.unlockNode->ActiveSelf());
  EXPECT_TRUE(latest.lastestUnlockNode->ActiveSelf()) << "the level passed last";
  UIBattlePassCell& current = CellAt(4);
  EXPECT_FALSE(current.unlockNode->ActiveSelf());
  EXPECT_FALSE(current.lastestUnlockNode->ActiveSelf());
  EXPECT_EQ(States(*current.reward), "locked ");

  UIBattlePassCell& second = CellAt(1);
  EXPECT_EQ(States(*second.reward), "claim ");
  EXPECT_EQ(States(*second.premiumReward), "locked ") << "listed, but the premium pass is not paid";
  const double coins = Coins();
  second.reward->claimButton->Click();
  // Level n pays n coins on the free side, so level 2 adds 2.
  EXPECT_EQ(Coins(), coins + 2);
  EXPECT_FALSE(Arena()->CanClaimReward(2, false));
  EXPECT_EQ(States(*CellAt(1).reward), "claimed ");
  second.reward->claimButton->Click();
  EXPECT_EQ(Coins(), coins + 2) << "a second claim pays nothing";

  orvix::UserData::SetStat(kPremium, orvix::StatValue(1));
  EXPECT_EQ(States(*CellAt(1).premiumReward), "claim ") << "the paid pass opens the passed levels' premium side";
}

TEST_F(BattlePassCellsTest, TheFinalCellLightsWhileTheFinalRewardCanBeClaimedAndItsNodeClaimsIt) {
  UsePass(3);
  // Three levels of 100 points take 300 to pass, which puts the player on level 4, the final one,
  // with nothing yet towards its 500.
  ReachLevel(4);
  LoadScroller();
  ASSERT_TRUE(Arena()->IsMaxLevel());
  UIBattlePassFinalCell& final = *Shown(3).GetComponent<UIBattlePassFinalCell>();
  // The cell's field gives the base node type; the cast holds because FinalRewardNode builds this
  // node as a UIBattlePassFinalReward.
  auto& node = static_cast<orvix::UIBattlePassFinalReward&>(*final.reward);
  EXPECT_FALSE(final.CanClaimed());
  EXPECT_FALSE(final.highlightNode->ActiveSelf());
  EXPECT_EQ(States(node), "locked ");

  Gain(500);
  EXPECT_TRUE(final.CanClaimed());
  EXPECT_TRUE(final.highlightNode->ActiveSelf());
  EXPECT_TRUE(node.highlightNode->ActiveSelf());
  EXPECT_EQ(States(node), "claim ");

  const double coins = Coins();
  node.OnClaimClicked();
  EXPECT_EQ(Coins(), coins + 50);
  // The claim uses up the 500 points and moves the level one past the final level, so the reward
  // has to be earned anew.
  EXPECT_EQ(Arena()->Level(), 5);
  EXPECT_EQ(Arena()->EXP(), 0);
  EXPECT_FALSE(node.highlightNode->ActiveSelf());
  EXPECT_EQ(States(node), "locked ") << "until the points come again";
  EXPECT_FALSE(Shown(3).GetComponent<UIBattlePassFinalCell>()->highlightNode->ActiveSelf());
}

TEST_F(BattlePassCellsTest, TheListOpensOnThePlayersLevelRecyclesItsCellsAndAnimatesEachLevelOnce) {
  UsePass(30);
  ReachLevel(5);
  LoadScroller();
  UIBattlePassScroller& list = Scroller();
  // Thirty levels and the final cell.
  EXPECT_EQ(list.ItemCount(), 31);
  // Level 5's top at the middle of the 300-high view.
  EXPECT_NEAR(Offset(), list.ItemStart(4) - 150, 0.5f);
  // Even with the 300 of overscan counted on both sides of the 300-high view, 900 units of
  // 100-high cells touch no more than about ten.
  EXPECT_LT(list.HolderCount(), 15) << "only the cells in and near the view are made";
  // Animated takes a level and ItemAt an index, so level 20 here is index 19 below.
  EXPECT_TRUE(list.Animated(5));
  EXPECT_FALSE(list.Animated(20));

  list.ScrollContentTo({0, list.ItemStart(19)});
  // Long enough for the cell's half-second tween to finish.
  Frame(40);
  EXPECT_TRUE(list.Animated(20));
  EXPECT_EQ(CellAt(19).levelText->GetText(), "20");
  EXPECT_FALSE(CellAt(19).GetComponent<engine::TweenAnimation>()->IsPlaying()) << "played out";
  list.ScrollContentTo({0, 0});
  Frame(2);
  EXPECT_EQ(list.ItemAt(19), nullptr);
  list.ScrollContentTo({0, list.ItemStart(19)});
  // Two frames are much shorter than the tween, so one started again would still be playing at the
  // check.
  Frame(2);
  EXPECT_FALSE(CellAt(19).GetComponent<engine::TweenAnimation>()->IsPlaying()) << "a level animates once";
  EXPECT_LT(list.HolderCount(), 15) << "the cells came back from the pool";
}

TEST_F(BattlePassCellsTest, PastTheLastLevelTheListOpensOnTheFinalCell) {
  UsePass(30);
  LoadScroller();
  // Sets the level directly, beyond the final level 31, and then notifies so that the list,
  // already loaded, places itself again.
  Arena()->level.SetValue(40);
  Arena()->Notify();
  Frame();
  EXPECT_NE(Scroller().ItemAt(30), nullptr);
  EXPECT_NE(Shown(30).GetComponent<UIBattlePassFinalCell>(), nullptr);
  // The content's height less the 300-high view is the furthest offset at which the view is still
  // filled.
  EXPECT_NEAR(Offset(), Scroller().content->Size().y - 300, 0.5f) << "as far as the list goes";
}

}  // namespace
}  // namespace season_test
