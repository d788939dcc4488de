/*
 * Shows the rank-up panel on a canvas against the fake board server and checks when it animates a
 * climb and what it looks like before and after. SeenThenNow comes first: it makes the client
 * remember a rank and then changes the rows on the server. ShowRankUp then builds the panel, which
 * compares the remembered rank with the new one and either gets ready to play or hides itself.
 * Event counters in the fixture record readiness, starts and steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/audio_test_clips.h"
#include "engine/audio/sound_database.h"
#include "engine/canvas/text.h"
#include "engine/runtime/services.h"
#include "framework/leaderboard/leaderboard.h"
#include "framework/leaderboard/rankup/rank_up_anim_controller.h"
#include "framework/leaderboard/widgets/board_fixture.h"

namespace board_test {
namespace {

using orvix::Leaderboard;
using orvix::LeaderboardTimespan;
using orvix::RankUpAnimController;

// Rivals ten points apart from 10000 down, and the player at that rank among them.
std::vector<BoardFake::Row> MeAt(int rank, int rivals) {
  // The extra 5 puts the player between two rivals, so there are no ties: rank 5 gives 9965, below
  // rival 4 at 9970 and above rival 5 at 9960. The rank must lie between 1 and rivals + 1.
  // Appending is enough, since the server sorts the rows.
  std::vector<BoardFake::Row> rows = BoardFake::Rivals(rivals);
  rows.push_back({"me", "Me", 10000 - 10 * static_cast<std::uint64_t>(rank - 1) + 5});
  return rows;
}

class RankUpTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    // The panel's sounds.
    engine::SoundDatabase sfx;
    for (const char* name : {"MagicAppear", "tap_object", "star_reward", "sparkleSound"}) {
      sfx.Add(name, {.clips = {audio_test::MakeClip(0.05)}});
    }
    engine::Audio().AddDatabase("Sfx", std::move(sfx));
  }

  // The board as the player last saw it, with the player at rank `seen`; then the rows change to `now`, and the
  // player's submission drops what the client had cached.
  void SeenThenNow(std::vector<BoardFake::Row> seen, std::vector<BoardFake::Row> now) {
    // The centre load leaves the seen rank in the client. The submission clears the cached rows
    // but not that rank, so the panel fetches the new rows and still has the old rank to compare.
    // The submitted score of 1 changes nothing on the fake, which doesn't read writes.
    board_.SetRows("G:World", std::move(seen));
    auto centre = Leaderboard::LoadCenterScores("World", LeaderboardTimespan::Weekly, 5);
    FramesUntil([&] { return centre.IsDone(); });
    board_.SetRows("G:World", std::move(now));
    auto submit = Leaderboard::SubmitScoreAsync("World", 1, std::nullopt, false);
    FramesUntil([&] { return submit.IsDone(); });
  }

  // Returns once the panel has reported ready, so its decision can be read straight away. Panels
  // that hide themselves report ready as well, which the no-climb cases depend on.
  RankUpAnimController& ShowRankUp(bool manualPlay = false) {
    engine::SceneObject& made = Show(std::string(R"({"template": "leaderboard/rank_up", "overrides": {
      "RankUpAnimController": {"leaderboardId": "World", "startDelay": 0.25, "enableLog": true, "manualPlay": )") +
                                     (manualPlay ? "true" : "false") + "}}}");
    auto& controller = *made.GetComponent<RankUpAnimController>();
    controller.OnReadyDone.Add([this] { ++readyDone_; });
    controller.OnStart.Add([this] { ++starts_; });
    controller.OnRankStep.Add([this] { ++steps_; });
    FramesUntil([this] { return readyDone_ == 1; });
    return controller;
  }

  // Reads the label the player sees, not the score behind it.
  static std::string OverlayRank(RankUpAnimController& controller) { return controller.myScore->rankText->GetText(); }
  // Real-time steps run on the frames' clock.
  void Seconds(float seconds) { Frame(static_cast<int>(seconds * 60) + 1); }

  int readyDone_ = 0;
  int starts_ = 0;
  int steps_ = 0;
};

TEST_F(RankUpTest, AClimbFromSevenToFiveLoadsTwentyRowsAndCountsDownFromTheBottomOfThem) {
  SeenThenNow(MeAt(7, 30), MeAt(5, 30));
  RankUpAnimController& controller = ShowRankUp();

  ASSERT_EQ(board_.Queries("scores").size(), 1u);
  // Rows 2 to 21 are ranks 3 to 22. The own row at rank 5 is therefore index 2, and the bottom
  // one, where the overlay starts counting at 22, is index 19: the two hidden indices below.
  EXPECT_EQ(board_.Queries("scores")[0]["fromRow"], "2");
  EXPECT_EQ(board_.Queries("scores")[0]["maxRow"], "20");
  EXPECT_TRUE(controller.HaveRankUp());
  EXPECT_EQ(controller.MyScoreData()->Rank(), 5);
  EXPECT_EQ(OverlayRank(controller), "22");
  EXPECT_TRUE(controller.Owner().ActiveSelf());
  EXPECT_EQ(controller.rankUpList->HideIndex1, 2);
  EXPECT_EQ(controller.rankUpList->HideIndex2, 19);

  Seconds(0.25f + 2.1f);
  EXPECT_EQ(starts_, 1);
  EXPECT_GE(steps_, 10);
  EXPECT_EQ(OverlayRank(controller), "5");
}

TEST_F(RankUpTest, AClimbOnAShortBoardMovesTheOvertakenRowDownAndTheOwnRowUp) {
  SeenThenNow(MeAt(4, 3), MeAt(3, 3));
  RankUpAnimController& controller = ShowRankUp();
  ASSERT_TRUE(controller.HaveRankUp());
  EXPECT_EQ(OverlayRank(controller), "4");
  // Rival 3 at 9980 is the one overtaken by the player's 9985. Its item is fetched before the
  // animation, and its position noted, because the checks compare the same object afterwards.
  engine::ListItem* overtaken = controller.rankUpList->ItemAt(2);
  ASSERT_NE(overtaken, nullptr);
  const float before = overtaken->rect->AnchoredPosition().y;
  const float overlayBefore = controller.myScore->Rect()->AnchoredPosition().y;

  Seconds(0.25f + 1.1f);
  // One place is an item plus the spacing. Moving down lowers y, so the rival loses one step and
  // the overlay gains one.
  const float step = controller.rankUpList->Params().DefaultItemSize() + controller.rankUpList->spacing;
  EXPECT_NEAR(overtaken->rect->AnchoredPosition().y, before - step, 0.5f);
  EXPECT_NEAR(controller.myScore->Rect()->AnchoredPosition().y, overlayBefore + step, 0.5f);
  auto* row = static_cast<orvix::LeaderboardViewHolder*>(overtaken)->UI.Get();
  EXPECT_EQ(row->GetLeaderboardScore()->Rank(), 4);
  EXPECT_EQ(row->GetLeaderboardScore()->UserName(), "Rival 3");
  EXPECT_EQ(OverlayRank(controller), "3");
  EXPECT_EQ(steps_, 1);
}

TEST_F(RankUpTest, WithManualPlayTheAnimationStartsOnceHoweverOftenItIsAsked) {
  SeenThenNow(MeAt(30, 40), MeAt(10, 40));
  RankUpAnimController& controller = ShowRankUp(true);
  // Twice the start delay of 0.25 seconds, so an automatic start would have shown by now.
  Seconds(0.5f);
  EXPECT_EQ(starts_, 0);
  controller.PlayRankUpAnimation();
  controller.PlayRankUpAnimation();
  Seconds(3);
  EXPECT_EQ(starts_, 1);
  EXPECT_EQ(OverlayRank(controller), "10");
}

// One case without a climb. With `refused` set, the board answers with an error and the row lists
// are not used, so no earlier rank is known either.
struct NoClimb {
  const char* name;
  std::vector<BoardFake::Row> seen;
  std::vector<BoardFake::Row> now;
  bool refused = false;
};

class NoClimbTest : public RankUpTest, public testing::WithParamInterface<NoClimb> {};

TEST_P(NoClimbTest, HidesThePanelAndAnimatesNothing) {
  if (GetParam().refused) {
    board_.Refuse("G:World");
  } else {
    SeenThenNow(GetParam().seen, GetParam().now);
  }
  RankUpAnimController& controller = ShowRankUp();
  EXPECT_FALSE(controller.Owner().ActiveSelf());
  EXPECT_FALSE(controller.HaveRankUp());
  Seconds(3);
  EXPECT_EQ(starts_, 0);
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, NoClimbTest,
                         testing::Values(NoClimb{"SameRank", MeAt(5, 10), MeAt(5, 10)},
                                         NoClimb{"Fall", MeAt(5, 10), MeAt(8, 10)},
                                         NoClimb{"OwnRowGone", MeAt(5, 10), BoardFake::Rivals(10)},
                                         NoClimb{"BoardNotLoaded", {}, {}, true}),
                         [](const testing::TestParamInfo<NoClimb>& info) { return std::string(info.param.name); });

TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
  // Ties are what matter here: rounding halves away from zero would turn 2.5 into 3 and 0.5 into
  // 1. These halves are exact in binary, so they are real ties.
  const std::vector<std::pair<double, int>> cases = {{2.5, 2}, {3.5, 4}, {0.5, 0}, {2.4, 2}, {2.6, 3}, {7, 7}};
  for (auto [value, rounded] : cases) EXPECT_EQ(orvix::RoundHalfEven(value), rounded) << value;
}

}  // namespace
}  // namespace board_test
