#include <gtest/gtest.h>

#include "engine/physics/components/collider.h"
#include "game/screens/popups/level_failed_popup.h"
#include "level_fixture.h"

namespace {

using game::ItemController;

class TrayTest : public level_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    LoadLevel(level_test::Tuning());
  }
  void Take(ItemController* item) { item->OnPointerClick(false); }
};

TEST_F(TrayTest, AKindJoinsItsOwnAndATripleLeavesAtOnceWhileTheRestClosesUpAfterItsAnimation) {
  auto laid = LayOut({1, 2, 3, 1, 1});
  Manager().inGame = true;
  Take(laid[0]);
  Take(laid[1]);
  Take(laid[2]);
  Take(laid[3]);
  EXPECT_EQ(laid[3]->realIndexInBox, 1) << "the second A goes after the first";
  EXPECT_EQ(laid[1]->indexInBox, 2);
  EXPECT_EQ(laid[2]->indexInBox, 3);

  level_test::ScopeCounter matches("Match");
  EXPECT_TRUE(Manager().AddBox(*laid[4]));
  EXPECT_EQ(Manager().itemBox.size(), 2u);
  EXPECT_EQ(Manager().items.size(), 2u) << "the triple leaves the level's lists at once";
  EXPECT_EQ(Manager().waitForAnim, 1);
  EXPECT_EQ(laid[1]->realIndexInBox, 0);
  EXPECT_EQ(laid[1]->indexInBox, 3) << "the shown slot waits for the animation";

  Settle(1.5f);
  EXPECT_EQ(matches.count, 1);
  EXPECT_EQ(laid[1]->indexInBox, 0);
  EXPECT_EQ(laid[2]->indexInBox, 1);
  EXPECT_FALSE(laid[0]->Owner().ActiveSelf());
  EXPECT_NEAR(glm::distance(laid[1]->Owner().Position(), Manager().SlotPosition(0)), 0.f, 1e-3f);
}

TEST_F(TrayTest, ASeventhKindFillsTheTrayAndLoses) {
  auto laid = LayOut({1, 2, 3, 4, 5, 6, 6, 7});
  Manager().inGame = true;
  for (int i : {0, 1, 2, 3, 4, 5, 6}) Take(laid[static_cast<std::size_t>(i)]);
  EXPECT_EQ(Manager().itemBox.size(), 7u);
  EXPECT_FALSE(Manager().inGame) << "a full tray allows no further pick";
  EXPECT_NE(engine::World::Get().FindComponent<game::LevelFailedPopup>(), nullptr);
}

TEST_F(TrayTest, AKindCompletedInTheLastSlotMatchesRatherThanLoses) {
  auto laid = LayOut({1, 2, 3, 4, 6, 6, 6});
  Manager().inGame = true;
  for (int i : {0, 1, 2, 3, 4, 5}) Take(laid[static_cast<std::size_t>(i)]);
  EXPECT_TRUE(Manager().inGame);
  laid[6]->inBox = true;
  EXPECT_TRUE(Manager().AddBox(*laid[6])) << "the seventh slot completes the kind";
  EXPECT_TRUE(Manager().inGame);
  EXPECT_EQ(engine::World::Get().FindComponent<game::LevelFailedPopup>(), nullptr);
}

TEST_F(TrayTest, ThrowingOutReturnsTheTrayToThePileAndAsksForAHintAfterATenthOfASecond) {
  auto laid = LayOut({1, 2, 3});
  Manager().inGame = true;
  Take(laid[0]);
  Take(laid[1]);
  Settle(1);
  level_test::ScopeCounter hints("CheckHint");
  Manager().CleanBox();
  EXPECT_TRUE(Manager().itemBox.empty());
  EXPECT_FALSE(laid[0]->inBox);
  Frame(3);
  EXPECT_EQ(hints.count, 0);
  Frame(5);
  EXPECT_EQ(hints.count, 1);
  Settle(2);
  EXPECT_TRUE(laid[0]->InPile()) << "landed, it can be taken again";
  EXPECT_EQ(Manager().items.size(), 3u);
}

TEST_F(TrayTest, ThrowingOutAfterAFullTrayContinuesTheLevel) {
  auto laid = LayOut({1, 2, 3, 4, 5, 6, 7});
  Manager().Play();
  Manager().inGame = true;
  Frame();
  for (ItemController* item : laid) Take(item);
  ASSERT_FALSE(Manager().inGame);
  Manager().CleanBox();
  EXPECT_TRUE(Manager().inGame);
  EXPECT_TRUE(Manager().continueFromLose);
}

TEST_F(TrayTest, TheLevelThreeFillNeverPutsAWholeKindIntoTheTray) {
  std::vector<int> kinds(24, 2);
  kinds[12] = kinds[13] = kinds[23] = 1;
  kinds[14] = 3;
  LayOut(kinds);
  Manager().AddItemForTutorial3();
  ASSERT_EQ(Manager().itemBox.size(), 3u);
  EXPECT_EQ(Manager().itemBox[0]->id, 1);
  EXPECT_EQ(Manager().itemBox[1]->id, 1);
  EXPECT_NE(Manager().itemBox[2]->id, 1) << "a third of a kind would match away the tutorial's tray";
  EXPECT_EQ(Manager().waitForAnim, 0);
}

}  // namespace
