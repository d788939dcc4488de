/*
 * Drives the static Leaderboard client against staged server replies and checks what it caches,
 * requests and drops. A test stages a reply for an action, starts loads and awaits them, then
 * judges the outcome by the returned rows, the number of requests and the query or form of the
 * latest one. Hold and Open bracket the cases about overlap: while answers are held, a second load
 * or a submission can happen with a request still in flight. The client's cache is state that the
 * steps of a test share, so the order of loads and submissions matters.
 */
#include "framework/leaderboard/leaderboard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "framework/leaderboard/leaderboard_fixture.h"
#include "logged_errors.h"

namespace {

using orvix::Leaderboard;
using orvix::LeaderboardTimeForm;
using orvix::ScoreList;
using orvix::UserData;
constexpr auto kWeekly = orvix::LeaderboardTimespan::Weekly;

// Keeps the order of the rows, so a comparison checks the sequence as well as the membership.
std::vector<std::string> UserIds(const ScoreList& rows) {
  std::vector<std::string> ids;
  for (const auto& row : rows) ids.push_back(row->UserId());
  return ids;
}

// Gives the write actions an empty reply up front, so a test stages just the reads it is about. A
// read without a staged reply counts as a failed load, which the failure test relies on.
class LeaderboardTest : public testing_support::BoardServerTest {
 protected:
  void SetUp() override {
    BoardServerTest::SetUp();
    for (const char* write : {"report-v3", "reports-v3", "update", "update-datas", "update-meta", "update-metas",
                              "update-name", "update-names"}) {
      Reply(write, "{}");
    }
  }
  // A centre page of `count` rows with the player's row at `myRank`.
  static std::string CenterPage(int count, int myRank) {
    // The player sits at index count / 2. CenterPage(5, 12) yields ranks 10 to 14 with "me" at
    // index 2 and a score of 988; CenterPage(21, 40) yields ranks 30 to 50 with "me" at index 10.
    // Ranks stay positive while myRank is greater than count / 2.
    std::string rows;
    for (int i = 0; i < count; ++i) {
      int rank = myRank - count / 2 + i;
      if (!rows.empty()) rows += ",";
      rows += Row(rank == myRank ? "me" : "u" + std::to_string(rank), 1000 - rank, rank);
    }
    return "{\"code\":0,\"scores\":[" + rows + "],\"maxRange\":500}";
  }
};

TEST_F(LeaderboardTest, LoadsStartedTogetherShareOneRequestAndTheOwnRowIsThePagesRow) {
  Reply("top", Page(0, 3, 3, ",\"playerScore\":" + Row("me", 1, 500)));
  // Holding the answer keeps the first request in flight while the second load starts; a finished
  // first load would be served from the cache and prove nothing about sharing.
  Hold("top");
  engine::Task<std::optional<ScoreList>> first = Leaderboard::LoadTopScores("World", kWeekly);
  engine::Task<std::optional<ScoreList>> second = Leaderboard::LoadTopScores("World", kWeekly);
  RunUntil([&] { return Waiting() == 1; });
  Open();
  std::optional<ScoreList> rows = Await(first);
  ASSERT_TRUE(rows);
  EXPECT_EQ(UserIds(*rows), (std::vector<std::string>{"u0", "u1", "u2"}));
  EXPECT_EQ(Await(second)->front(), rows->front()) << "the very same rows";
  EXPECT_EQ(Count("top"), 1);
  // The player is not on the page, so the server's own row gives way to none.
  std::shared_ptr<orvix::LeaderboardData> entry = Await(Leaderboard::GetLeaderboardAsync("World", kWeekly));
  EXPECT_FALSE(entry->PlayerScore());
  // Three rows held against a maxRange of 3 make the current period complete. The last period was
  // not loaded, so it can't be complete.
  EXPECT_TRUE(Leaderboard::HasAllScores("World", kWeekly, LeaderboardTimeForm::Current));
  EXPECT_FALSE(Leaderboard::HasAllScores("World", kWeekly, LeaderboardTimeForm::Last));
  EXPECT_EQ(Count("top"), 1);
}

TEST_F(LeaderboardTest, AFailedFirstLoadGivesNoListAndTheNextLoadAsksAgain) {
  EXPECT_FALSE(Await(Leaderboard::LoadTopScores("World", kWeekly)));
  EXPECT_FALSE(Await(Leaderboard::GetLeaderboardAsync("World", kWeekly))->Exist());
  EXPECT_TRUE(Await(Leaderboard::LoadCenterScores("World", kWeekly, 5)).empty());
  EXPECT_FALSE(Await(Leaderboard::LoadMyScore("World", kWeekly)));
  EXPECT_TRUE(Await(Leaderboard::LoadScores("World", kWeekly, 0, 10)).empty());
  // Driven to its end with RunUntil rather than Await, so that the exception surfaces at
  // GetResult, inside EXPECT_THROW.
  engine::Task<ScoreList> range = Leaderboard::LoadScoresByRange("World", 0, 100);
  RunUntil([&] { return range.IsDone(); });
  EXPECT_THROW(range.GetResult(), std::runtime_error) << "a range that never loaded fails its caller";
  Reply("top", Page(0, 2, 2));
  EXPECT_TRUE(Await(Leaderboard::LoadTopScores("World", kWeekly)));
  // Three requests: the failed LoadTopScores, the failed GetLeaderboardAsync and the load that
  // succeeded. A failure is therefore not cached.
  EXPECT_EQ(Count("top"), 3);
}

TEST_F(LeaderboardTest, CentrePagesAreCutTo21RowsAndKeepTheLastRankThroughSubmissions) {
  EXPECT_EQ(Leaderboard::GetLastRank("World", kWeekly), -1);
  Reply("center", CenterPage(21, 40));
  EXPECT_EQ(Await(Leaderboard::LoadCenterScores("World", kWeekly, 30)).size(), 21u);
  // The staged page has 21 rows whatever is asked for, so the query is what proves that 30 was cut
  // to 21.
  EXPECT_THAT(Requests().back().query, testing::HasSubstr("maxRow=21"));
  EXPECT_TRUE(Leaderboard::HaveMyScore("World", kWeekly));
  EXPECT_FALSE(Leaderboard::HaveMyLastScore("World", kWeekly));
  EXPECT_EQ(Leaderboard::GetLastRank("World", kWeekly), 40);
  Reply("top", Page(0, 25, 100));
  Reply("range-scores", Page(0, 3, 3));
  Await(Leaderboard::LoadTopScores("World", kWeekly));
  Await(Leaderboard::LoadTopScores("DE", kWeekly));
  Await(Leaderboard::LoadScoresByRange("FR", 0, 100));

  // FR is not among the submitted boards, yet its range page goes too, while top and centre pages
  // are dropped for the boards named.
  Await(Leaderboard::SubmitScoreAsync(std::vector<std::string>{"World", "DE"}, 900, std::nullopt, false));
  EXPECT_FALSE(Leaderboard::HaveMyScore("World", kWeekly));
  EXPECT_EQ(Leaderboard::GetLastRank("World", kWeekly), 40) << "a submission drops data, not the rank";
  EXPECT_FALSE(Leaderboard::HasAllScoresByRange("FR", 0, 100)) << "every range page of every board is gone";
  Await(Leaderboard::LoadTopScores("World", kWeekly));
  Await(Leaderboard::LoadTopScores("DE", kWeekly));
  // Two loads before the submission and two after it: both boards had to be fetched again.
  EXPECT_EQ(Count("top"), 4);

  // A centre page without the player keeps the rank known before.
  Reply("center", Page(0, 21, 500));
  Await(Leaderboard::LoadCenterScores("World", kWeekly, 21));
  EXPECT_FALSE(Leaderboard::HaveMyScore("World", kWeekly));
  EXPECT_EQ(Leaderboard::GetLastRank("World", kWeekly), 40);
}

TEST_F(LeaderboardTest, TheOwnRowComesFromTheFiveRowPageAndLocalWritesReachIt) {
  Reply("center", CenterPage(5, 12));
  std::shared_ptr<orvix::LeaderboardScore> mine = Await(Leaderboard::LoadMyScore("World", kWeekly));
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->Rank(), 12);
  EXPECT_EQ(Await(Leaderboard::LoadMyScore("World", kWeekly)), mine);
  EXPECT_EQ(Count("center"), 1) << "a cached own row needs no request";
  // Ranks 10 to 14 put the player at index 2. Comparing pointers shows that the page and the own
  // row are one object, which is why the local writes below are visible through `mine`.
  EXPECT_EQ(Await(Leaderboard::LoadCenterScores("World", kWeekly, 5))[2], mine) << "the page's own row object";

  UserData::SetUserName("Renamed");
  Await(Leaderboard::UpdateUserData("World", std::string()));
  EXPECT_EQ(Count("update"), 0) << "empty metadata sends nothing";
  // The list form goes out as "update-datas" and writes both the current user name and the
  // metadata into the cached row.
  Await(Leaderboard::UpdateUserData(std::vector<std::string>{"World"}, "{\"x\":1}"));
  EXPECT_EQ(mine->UserName(), "Renamed");
  EXPECT_EQ(mine->Metadata(), "{\"x\":1}");
  Await(Leaderboard::UpdateMetaData("World", std::optional<std::string>("{\"x\":2}")));
  EXPECT_EQ(mine->Metadata(), "{\"x\":2}");
  EXPECT_EQ(Count("update-datas"), 1);
  EXPECT_EQ(Count("update-meta"), 1);
  // A null object is rejected by the call itself, before there is a task to await.
  EXPECT_THROW(Leaderboard::UpdateMetaData<orvix::LeaderboardScore>("World", nullptr), std::invalid_argument);

  // A submission to another board keeps this page and writes its metadata into the own row.
  Await(Leaderboard::SubmitScoreAsync("DE", 5, "{\"x\":3}", false));
  EXPECT_TRUE(Leaderboard::HaveMyScore("World", kWeekly));
  EXPECT_EQ(mine->Metadata(), "{\"x\":3}");
  // The metadata travels as an escaped JSON string inside the form, and the override flag as the
  // text "false".
  EXPECT_THAT(Requests().back().form, testing::HasSubstr(R"("metadata":"{\"x\":3}","override":"false")"));
}

TEST_F(LeaderboardTest, PagingAppendsUntilMaxRangeAndAFailedPageEndsIt) {
  EXPECT_TRUE(Await(Leaderboard::LoadMoreScores("World", kWeekly)).empty());
  EXPECT_EQ(Count("more"), 0) << "no page for a board never loaded";
  Reply("top", Page(0, 25, 60));
  Await(Leaderboard::LoadTopScores("World", kWeekly));
  EXPECT_FALSE(Leaderboard::HasAllScores("World", kWeekly, LeaderboardTimeForm::Current));
  Reply("more", Page(25, 25, 60, ",\"playerScore\":" + Row("me", 1, 40)));
  EXPECT_EQ(UserIds(Await(Leaderboard::LoadMoreScores("World", kWeekly))).front(), "u25");
  EXPECT_THAT(Requests().back().query, testing::HasSubstr("fromRow=25"));
  // A refused page counts as the end of the board: 50 rows are held although maxRange says 60, and
  // the load after it sends no request.
  Reply("more", "{\"code\":2}");
  EXPECT_TRUE(Await(Leaderboard::LoadMoreScores("World", kWeekly)).empty());
  EXPECT_THAT(Requests().back().query, testing::HasSubstr("fromRow=50"));
  EXPECT_TRUE(Leaderboard::HasAllScores("World", kWeekly, LeaderboardTimeForm::Current))
      << "a refused page completes the board with the 50 rows held";
  EXPECT_EQ(Await(Leaderboard::LoadTopScores("World", kWeekly))->size(), 50u);
  EXPECT_TRUE(Await(Leaderboard::LoadMoreScores("World", kWeekly)).empty());
  EXPECT_EQ(Count("more"), 2);
}

TEST_F(LeaderboardTest, OverlappingOrLatePagesAreNotAppended) {
  Reply("top", Page(0, 25, 200));
  Await(Leaderboard::LoadTopScores("World", kWeekly));
  Reply("more", Page(25, 25, 200));
  Hold("more");
  engine::Task<ScoreList> first = Leaderboard::LoadMoreScores("World", kWeekly);
  engine::Task<ScoreList> second = Leaderboard::LoadMoreScores("World", kWeekly);
  // Unlike first loads, two overlapping "more" loads each send a request. Both must be waiting
  // before Open, or the second would ask for the following page instead of the same one.
  RunUntil([&] { return Waiting() == 2; });
  Open();
  Await(first);
  Await(second);
  std::optional<ScoreList> rows = Await(Leaderboard::LoadTopScores("World", kWeekly));
  EXPECT_EQ(rows->size(), 50u) << "the same page twice is added once";
  std::set<std::string> distinct;
  for (const std::string& id : UserIds(*rows)) distinct.insert(id);
  EXPECT_EQ(distinct.size(), 50u);

  // A page asked for before a submission dropped the board lands on nothing, not on the board loaded since.
  Reply("more", Page(50, 25, 200));
  Hold("more");
  engine::Task<ScoreList> late = Leaderboard::LoadMoreScores("World", kWeekly);
  // The request has to be in flight before the submission, otherwise there would be no late page
  // to discard.
  RunUntil([&] { return Waiting() == 1; });
  Leaderboard::SubmitScore("World", 1, false);
  Reply("top", Page(0, 25, 200));
  Await(Leaderboard::LoadTopScores("World", kWeekly));
  Open();
  EXPECT_TRUE(Await(late).empty());
  EXPECT_EQ(Await(Leaderboard::LoadTopScores("World", kWeekly))->size(), 25u);
  EXPECT_EQ(Await(Leaderboard::LoadMoreScores("World", kWeekly)).size(), 25u) << "paging goes on from row 25";
  // The staged reply still carries rows from 50 on, so the query, not the rows, shows where paging
  // resumed.
  EXPECT_THAT(Requests().back().query, testing::HasSubstr("fromRow=25"));
}

TEST_F(LeaderboardTest, RangePagesOfExactlyAPageAskForMore) {
  Reply("range-scores", Page(0, 25, 999));
  EXPECT_EQ(Await(Leaderboard::LoadScoresByRange("World", 10, 20)).size(), 25u);
  EXPECT_FALSE(Leaderboard::HasAllScoresByRange("World", 10, 20));
  // A range is complete once a page comes back shorter than 25 rows. The maxRange of 999 plays no
  // part: 25 rows leave the range open, 24 close it.
  Reply("range-scores", Page(25, 24, 999));
  EXPECT_EQ(Await(Leaderboard::LoadMoreScoresByRange("World", 10, 20)).size(), 24u);
  EXPECT_THAT(Requests().back().query, testing::HasSubstr("minScore=10&maxScore=20&fromRow=25&maxRow=25"));
  EXPECT_TRUE(Leaderboard::HasAllScoresByRange("World", 10, 20));
  EXPECT_TRUE(Await(Leaderboard::LoadMoreScoresByRange("World", 10, 20)).empty());
  EXPECT_EQ(Count("range-scores"), 2);

  Reply("range-scores", Page(0, 24, 999));
  Await(Leaderboard::LoadScoresByRange("World", 0, 5));
  EXPECT_TRUE(Leaderboard::HasAllScoresByRange("World", 0, 5));
}

}  // namespace
