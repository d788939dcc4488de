/*
 * Checks how a set of lucky boxes draws configurations and assigns them to boxes. Opening takes
 * two calls: OpenRandomBox picks a configuration not yet drawn, and SetBoxOpened ties it to the
 * box the player chose, records its id, raises onBoxOpened and marks the gacha part dirty. The
 * tests pass their own draw function where the result must be predictable. They also feed in wrong
 * pairs, incomplete assets and sets without a definition, which are turned down without changing
 * the set.
 */
#include "framework/player/gatcha/lucky_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/data/features/gatcha_asset.h"
#include "gatcha_fixture.h"

namespace gatcha_test {
namespace {

using orvix::LuckyBox;
using orvix::LuckyBoxConfig;
using orvix::LuckyBoxes;

class LuckyBoxesTest : public GatchaTest {
 protected:
  // The day's login update provides the current set. The dirty flag is cleared afterwards, so a
  // flag seen later in a test comes from an opening. The reference stays owned by the part.
  LuckyBoxes& Set() {
    Part()->UpdateNewDayLogin();
    Part()->dirty = false;
    return *Part()->GetLuckyBoxes();
  }
  // Returns the asset's own object, because the set tells its configurations from strangers with
  // equal standing. An unknown id gives null.
  static std::shared_ptr<LuckyBoxConfig> Config(int id) {
    for (const auto& config : orvix::GatchaAsset::Ins()->FindNineBoxes(6721)->boxes) {
      if (config->id == id) return config;
    }
    return nullptr;
  }
  // The draw that always lands at the top of the range, where the lightest candidate is taken.
  static float Top(float total) { return total; }
};

TEST_F(LuckyBoxesTest, ANewSetHasOneClosedBoxPerConfiguration) {
  LuckyBoxes& set = Set();
  EXPECT_EQ(set.Id(), 6721);
  ASSERT_EQ(set.Boxes().size(), 3u);
  for (const auto& box : set.Boxes()) {
    EXPECT_FALSE(box->Opened());
    EXPECT_EQ(box->Id(), LuckyBox::kClosed);
    EXPECT_EQ(box->Config(), nullptr);
  }
  EXPECT_TRUE(set.openedBoxIds.empty());
}

TEST_F(LuckyBoxesTest, EachOpenedBoxHoldsAConfigurationNotDrawnBefore) {
  LuckyBoxes& set = Set();
  std::vector<LuckyBox*> opened;
  set.onBoxOpened = [&](LuckyBox& box) { opened.push_back(&box); };
  // Tapped from the last box to the first: what a box holds is not where it lies.
  std::vector<int> held;
  for (int i = 2; i >= 0; --i) {
    const std::shared_ptr<LuckyBox>& box = set.Boxes()[i];
    // The draw by itself opens nothing. Without the SetBoxOpened call below, the same
    // configuration could be drawn again on the next turn.
    std::shared_ptr<LuckyBoxConfig> config = set.OpenRandomBox();
    ASSERT_NE(config, nullptr);
    set.SetBoxOpened(box, config);
    EXPECT_TRUE(box->Opened());
    EXPECT_EQ(box->Config(), config);
    EXPECT_TRUE(Part()->dirty);
    Part()->dirty = false;
    held.push_back(config->id);
  }
  // openedBoxIds keeps the order of opening, so it is compared before held is sorted for the check
  // that each configuration came up once.
  EXPECT_EQ(set.openedBoxIds, held);
  std::ranges::sort(held);
  EXPECT_EQ(held, (std::vector<int>{6731, 6732, 6733}));
  EXPECT_EQ(opened, (std::vector<LuckyBox*>{set.Boxes()[2].get(), set.Boxes()[1].get(), set.Boxes()[0].get()}));
}

TEST_F(LuckyBoxesTest, TheDrawLeavesOutWhatIsOpenAndTheLastBoxGetsWhatRemains) {
  LuckyBoxes& set = Set();
  // Weights 1, 3 and 0: the top of the range falls back to the lightest, the one of weight 0.
  EXPECT_EQ(set.OpenRandomBox(Top)->id, 6733);
  set.SetBoxOpened(set.Boxes()[0], Config(6733));
  // With 6733 open, weights 1 and 3 remain. The top of the range now gives 6731, the lighter one,
  // and a draw of 1 gives 6732 from the same two candidates.
  EXPECT_EQ(set.OpenRandomBox(Top)->id, 6731);
  EXPECT_EQ(set.OpenRandomBox([](float) { return 1.f; })->id, 6732);
  set.SetBoxOpened(set.Boxes()[1], Config(6732));
  // One candidate left: no draw is made.
  bool drew = false;
  EXPECT_EQ(set.OpenRandomBox([&](float total) {
                 drew = true;
                 return total;
               })
                ->id,
            6731);
  EXPECT_FALSE(drew);
  set.SetBoxOpened(set.Boxes()[2], Config(6731));

  // With nothing left to draw the result is null and one warning is logged, so callers must be
  // ready for null.
  EXPECT_EQ(set.OpenRandomBox(), nullptr);
  EXPECT_EQ(WarningsWith("every box configuration is drawn already"), 1);
}

TEST_F(LuckyBoxesTest, OpeningsThatWouldGiveAConfigurationToTwoBoxesAreRefused) {
  LuckyBoxes& set = Set();
  set.SetBoxOpened(set.Boxes()[0], Config(6731));
  // Built from the same definition, so its configurations match, but its boxes are separate
  // objects that the first set must not accept.
  LuckyBoxes other(orvix::GatchaAsset::Ins()->FindNineBoxes(6721));
  struct Case {
    const char* what;
    std::shared_ptr<LuckyBox> box;
    std::shared_ptr<LuckyBoxConfig> config;
  };
  // Each row has one thing wrong and is otherwise valid, so a refusal can be put down to that one
  // rule.
  const Case cases[] = {
      {"nothing drawn", set.Boxes()[1], nullptr},
      {"no box", nullptr, Config(6732)},
      {"an open box", set.Boxes()[0], Config(6732)},
      {"drawn before", set.Boxes()[1], Config(6731)},
      {"a box of another set", other.Boxes()[0], Config(6732)},
      {"a configuration of another set", set.Boxes()[1], std::make_shared<LuckyBoxConfig>("Stray")},
  };
  int raised = 0;
  set.onBoxOpened = [&](LuckyBox&) { ++raised; };
  // The valid opening above had set the flag. Clearing it here, and counting callbacks only from
  // here on, leaves the refusals as the sole possible source of a change.
  Part()->dirty = false;
  for (const Case& c : cases) {
    set.SetBoxOpened(c.box, c.config);
    EXPECT_EQ(set.openedBoxIds, std::vector<int>{6731}) << c.what;
    EXPECT_EQ(set.Boxes()[0]->Id(), 6731) << c.what;
    EXPECT_FALSE(set.Boxes()[1]->Opened()) << c.what;
  }
  EXPECT_FALSE(other.Boxes()[0]->Opened());
  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(Part()->dirty);
  // One warning for each refusal, and none from the valid opening before them.
  EXPECT_EQ(testing_support::LoggedWarnings().size(), std::size(cases));
}

TEST_F(LuckyBoxesTest, AMissingSetOrEmptyEntryIsLoggedAndPassedOver) {
  // Replaced before Set() first asks for the boxes. The null entry produces no box, and 6731 can
  // do without a weight because it is the sole candidate.
  WriteContent("GameAssets/GatchaAsset.json", R"({"luckyBoxes": [{"id": 6721, "boxes": [null, {"id": 6731}]}]})");
  LuckyBoxes& set = Set();
  ASSERT_EQ(set.Boxes().size(), 1u);
  EXPECT_EQ(set.OpenRandomBox()->id, 6731);
  EXPECT_EQ(WarningsWith("empty box configuration"), 1);

  // A set whose id has no definition, although it still holds a box. Detail() gives null, and the
  // draw logs a warning and returns null.
  LuckyBoxes gone;
  gone.id = 6799;
  gone.boxes.push_back(std::make_shared<LuckyBox>());
  EXPECT_EQ(gone.Detail(), nullptr);
  EXPECT_EQ(gone.OpenRandomBox(), nullptr);
  EXPECT_EQ(WarningsWith("not in the asset"), 1);

  LuckyBoxes none(nullptr);
  EXPECT_TRUE(none.Boxes().empty());
  EXPECT_EQ(none.OpenRandomBox(), nullptr);
}

}  // namespace
}  // namespace gatcha_test
