/*
 * Covers the hint, the automatic match that carries a hint out, and the shuffle, on small piles
 * laid out by the tests. CheckHint answers with a pair, the kind and how many more of it are
 * needed for three, and AutoMatch is given that pair. The shuffle is tested through the manager
 * for a whole pile and through ShuffleMove for the path of single items. Counters on broker scopes
 * show when play is held and when it resumes.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/particles/line_renderer.h"
#include "engine/scene/scene_loader.h"
#include "game/level/effects/lightning_manager.h"
#include "level_fixture.h"

namespace {

using game::ItemController;

class BoostersTest : public level_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    LoadLevel(level_test::Tuning());
  }
};

TEST_F(BoostersTest, TheHintNamesTheKindTheTrayCanFinish) {
  auto laid = LayOut({1, 1, 2, 3, 4, 5, 6, 1, 2});
  Manager().inGame = true;
  laid[0]->OnPointerClick(false);
  laid[1]->OnPointerClick(false);
  EXPECT_EQ(Manager().CheckHint(), (std::array<int, 2>{1, 1}));

  Manager().CleanBox();
  for (int i : {2, 3, 4, 5, 6}) laid[static_cast<std::size_t>(i)]->OnPointerClick(false);
  // This item was picked earlier, so its inBox flag is cleared by hand before AddBox puts it in
  // again. The tray then holds six different kinds, 2 to 6 and 1, and each of them would need two
  // more items.
  laid[0]->inBox = false;
  Manager().AddBox(*laid[0]);
  EXPECT_EQ(Manager().itemBox.size(), 6u);
  EXPECT_EQ(Manager().CheckHint(), (std::array<int, 2>{-1, 0})) << "one free slot finishes no kind";
}

TEST_F(BoostersTest, WithAnEmptyTrayTheHintNamesAKindOfThePileOrNoneForAnEmptyPile) {
  LayOut({4, 4, 4});
  EXPECT_EQ(Manager().CheckHint(), (std::array<int, 2>{4, 3}));
  LayOut({1, 2, 3, 4, 5, 6});
  std::set<int> named;
  // Sixty draws from six kinds make it next to impossible for a random choice to name fewer than
  // four of them, while a fixed choice would name just one.
  for (int i = 0; i < 60; ++i) named.insert(Manager().CheckHint()[0]);
  EXPECT_GE(named.size(), 4u) << "a random item of the pile, not always the first";
  EXPECT_EQ(named.count(-1), 0u);
  Manager().ClearPlaySpace();
  EXPECT_EQ(Manager().CheckHint(), (std::array<int, 2>{-1, 3}));
}

TEST_F(BoostersTest, AHintStrikesWhatCompletesTheKindTakesItAndBlocksPickingMeanwhile) {
  engine::scene::Instantiate("level/effects");
  auto laid = LayOut({2, 3, 2, 2, 3});
  Manager().inGame = true;
  laid[0]->OnPointerClick(false);
  const std::array<int, 2> hint = Manager().CheckHint();
  // One item of kind 2 is in the tray, so the hint asks for two more, which are laid[2] and
  // laid[3]. The items of kind 3 are there to show that AutoMatch leaves other kinds alone.
  ASSERT_EQ(hint, (std::array<int, 2>{2, 2}));
  level_test::ScopeCounter hints("CheckHint");
  Manager().AutoMatch(hint);
  EXPECT_TRUE(Manager().inHint);
  EXPECT_EQ(game::LightningManager::Ins()->Owner().GetComponentsInChildren<engine::LineRenderer>().size(), 2u)
      << "one bolt for each item the hint takes, all at once";
  Settle(0.3f);
  EXPECT_TRUE(laid[2]->Outline()) << "the struck items light up before they are taken";
  Frame(7);  // taken at 0.4 s; the match asks for a hint a tenth of a second later
  EXPECT_TRUE(laid[2]->inBox);
  EXPECT_TRUE(laid[3]->inBox);
  EXPECT_FALSE(laid[4]->inBox);
  EXPECT_EQ(Manager().waitForAnim, 1) << "the last hinted item completes the kind";
  EXPECT_EQ(hints.count, 0) << "hinted picks ask for no hint of their own";
  Settle(0.2f);
  EXPECT_FALSE(Manager().inHint);
  EXPECT_EQ(hints.count, 1) << "only the match asks";
}

TEST_F(BoostersTest, AShuffleOfAFlatPilePausesThenTurnsItUprightAndResumes) {
  auto laid = LayOut({1, 2, 3, 4, 5, 6});
  Manager().Play();
  Manager().inGame = true;
  Frame();
  // The ShuffleItem scope is sent twice in a shuffle, at its start and at its end, so this counter
  // goes to 1 at once and to 2 together with the resume.
  level_test::ScopeCounter masks("ShuffleItem");
  level_test::ScopeCounter resumed("Resume");
  std::vector<glm::vec3> before;
  for (ItemController* item : laid) before.push_back(item->Owner().Position());
  Manager().ShuffleAllItem();
  EXPECT_FALSE(Manager().inGame);
  EXPECT_EQ(masks.count, 1);
  Settle(0.6f);
  EXPECT_EQ(resumed.count, 0);
  Settle(0.6f);
  EXPECT_EQ(masks.count, 2);
  EXPECT_EQ(resumed.count, 1);
  EXPECT_TRUE(Manager().inGame);
  int moved = 0;
  for (std::size_t i = 0; i < laid.size(); ++i) {
    EXPECT_TRUE(laid[i]->InPile());
    if (glm::distance(before[i], laid[i]->Owner().Position()) > 0.5f) ++moved;
  }
  // Four of the six are enough, which leaves room for items whose new place happens to lie within
  // 0.5 of the old one.
  EXPECT_GE(moved, 4);
}

TEST_F(BoostersTest, AShuffleWithADestinationEndsThereAfterAWholeTurnAtLeast) {
  auto laid = LayOut({1});
  const glm::vec3 start = laid[0]->Owner().Position();
  // The destination is just 1 above the start, so a direct path would stay within about that
  // distance. Getting more than 3 away is possible only by going round.
  const glm::vec3 destination = start + glm::vec3(0, 1, 0);
  laid[0]->ShuffleMove(0, 0, destination);
  float farthest = 0;
  for (int i = 0; i < 36; ++i) {
    Frame();
    farthest = std::max(farthest, glm::distance(laid[0]->Owner().Position(), start));
  }
  EXPECT_GT(farthest, 3.f) << "the same angle at both ends still goes round the rim";
  EXPECT_NEAR(glm::distance(laid[0]->Owner().Position(), destination), 0.f, 0.3f);
  EXPECT_TRUE(laid[0]->InPile());
}

TEST_F(BoostersTest, InATallPileHighItemsSetOffFirstAndTheShuffleWaitsForTheWholeChain) {
  auto laid = LayOut({1, 2});
  // The chain is 0.2 s and a path 0.5 s: the top one goes at once for 0.7 s, the bottom one 0.2 s later for 0.7 s.
  laid[0]->Owner().SetPosition({-3, 2.4f, 1.5f});
  laid[1]->Owner().SetPosition({3, 0.4f, 1.5f});
  const glm::vec3 top = laid[0]->Owner().Position();
  const glm::vec3 bottom = laid[1]->Owner().Position();
  // The first two arguments are the heights of the lowest and the highest item, 0.4 and 2.4. They
  // are the range in which an item's own height decides how long it waits: nothing at the top, the
  // whole chain at the bottom.
  laid[0]->ShuffleMove(0.4f, 2.4f, glm::vec3(3, 0.4f, 3));
  laid[1]->ShuffleMove(0.4f, 2.4f, glm::vec3(-3, 2.4f, 3));
  Frame(6);
  EXPECT_EQ(laid[1]->Owner().Position(), bottom) << "the lowest waits the whole chain";
  EXPECT_GT(glm::distance(laid[0]->Owner().Position(), top), 0.05f) << "the highest is on its way";
  Frame(42);
  EXPECT_TRUE(laid[0]->InPile()) << "landed after 0.7 s";
  EXPECT_FALSE(laid[1]->InPile());
  // The bottom item needs 0.2 s of waiting and 0.7 s of path, about 0.9 s in all, so it lands well
  // after the top one.
  Frame(12);
  EXPECT_TRUE(laid[1]->InPile());

  Manager().Play();
  Manager().inGame = true;
  Frame();
  level_test::ScopeCounter resumed("Resume");
  // Lifting one item to 3 makes the pile tall again after both have landed. Its resume comes
  // between 2.1 s and 2.4 s, where the flat pile had resumed by 1.2 s.
  laid[0]->Owner().SetPosition({-3, 3, 1.5f});
  Manager().ShuffleAllItem();
  Settle(2.1f);
  EXPECT_EQ(resumed.count, 0) << "a tall pile adds twice the chain and a second";
  Settle(0.3f);
  EXPECT_EQ(resumed.count, 1);
}

}  // namespace
