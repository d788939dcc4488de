/*
 * Tests the leaderboard web client end to end against the loopback board server, from the exact
 * text it sends to how it treats failures. Reads carry plain query pairs and turn failures into a
 * reply with code -1, while writes carry one enciphered form and complete even when they fail.
 * GameServiceAPI differs by passing its errors to the caller. The last test needs no server and
 * covers the metadata kept in a score row.
 */
#include "framework/leaderboard/leaderboard_rest_api.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/leaderboard/game_service_api.h"
#include "framework/leaderboard/leaderboard_fixture.h"
#include "logged_errors.h"

namespace {

using orvix::LeaderboardDataInternal;
using orvix::LeaderboardRestAPI;
using orvix::LeaderboardTimeForm;
using orvix::LeaderboardTimespan;
using Api = LeaderboardRestAPI;

class LeaderboardRestApiTest : public testing_support::BoardServerTest {};

TEST_F(LeaderboardRestApiTest, ReadsSendTheirPairsInOrderWithPeriodsAsNumbers) {
  // The player's own row is spliced in beside the page, and Row puts N before the id, hence the
  // name Nme below.
  Reply("top", Page(0, 2, 7, ",\"playerScore\":" + Row("me", 3, 9)));
  LeaderboardDataInternal top =
      Await(Api::LoadTopScores("me", "World", LeaderboardTimespan::Weekly, LeaderboardTimeForm::Last, 25));
  EXPECT_EQ(top.code, 0);
  ASSERT_EQ(top.scores.size(), 2u);
  // A row prints as rank, user id and score; the second row of the page has rank 2 and 1000 - 1 =
  // 999 points.
  EXPECT_EQ(top.scores[1]->ToString(), "2:u1:999");
  EXPECT_EQ(top.maxRange, 7);
  ASSERT_TRUE(top.playerScore);
  EXPECT_EQ(top.playerScore->UserName(), "Nme");

  Await(Api::LoadCenterScores("me", "DE", LeaderboardTimespan::Monthly, LeaderboardTimeForm::Current, 5));
  orvix::ScorePageToken token{"World", LeaderboardTimespan::AllTime, orvix::PageDirection::Forward, 50};
  Await(Api::LoadMoreScore("me", token, LeaderboardTimeForm::Current, 25));
  Await(Api::LoadScores("World", LeaderboardTimespan::Weekly, 3, 10));
  // The upper bound is the largest unsigned 64-bit value, which would be damaged on its way
  // through a signed integer or a double.
  Await(Api::LoadScoresByRange("me", "World", 10, 18446744073709551615ull, 0, 25));
  std::vector<std::string> queries;
  for (const testing_support::BoardRequest& request : Requests())
    queries.push_back(request.action + "?" + request.query);
  // The game id set by the fixture is put before each board name. Weekly travels as 2, Monthly as
  // 1 and AllTime as 3; Current is 0 and Last is 1.
  EXPECT_EQ(queries, (std::vector<std::string>{
                         "top?id=G:World&userId=me&timeSpan=2&timeForm=1&maxRow=25",
                         "center?id=G:DE&userId=me&timeSpan=1&timeForm=0&maxRow=5",
                         "more?id=G:World&userId=me&timeSpan=3&timeForm=0&fromRow=50&maxRow=25",
                         "scores?id=G:World&timeSpan=2&fromRow=3&maxRow=10",
                         "range-scores?id=G:World&minScore=10&maxScore=18446744073709551615&fromRow=0&maxRow=25",
                     }));
}

TEST_F(LeaderboardRestApiTest, AFailedReadIsAReplyWithCodeMinusOneNeverAnError) {
  // No answer set: the server answers 500. The server's own failure code passes through as it came.
  Reply("scores", R"({"code":3})");
  EXPECT_EQ(Await(Api::LoadScores("World", LeaderboardTimespan::Weekly, 0, 25)).code, 3);
  // No reply is set for this action, so this covers the refused case.
  LeaderboardDataInternal refused =
      Await(Api::LoadTopScores("me", "World", LeaderboardTimespan::Weekly, LeaderboardTimeForm::Current, 25));
  Reply("center", "not json");
  LeaderboardDataInternal garbled =
      Await(Api::LoadCenterScores("me", "World", LeaderboardTimespan::Weekly, LeaderboardTimeForm::Current, 5));
  auto profile = std::make_shared<orvix::ProfileConfig>("Nowhere");
  // Nothing listens on this port, so the connection itself fails instead of returning an HTTP
  // status.
  profile->leaderboardUrl = "http://127.0.0.1:" + std::to_string(testing_support::UnusedLoopbackPort());
  orvix::GlobalConfig::Ins()->SetSelectedProfile(profile);
  // Makes the client take its address from the newly selected profile.
  LeaderboardRestAPI::UpdateURL();
  LeaderboardDataInternal unreachable = Await(Api::LoadScores("World", LeaderboardTimespan::Weekly, 0, 25));
  // A refused, an unreadable and an unanswered read look the same to the caller: code and maxRange
  // are -1 and there are no rows.
  for (const LeaderboardDataInternal& reply : {refused, garbled, unreachable}) {
    EXPECT_EQ(reply.code, -1);
    EXPECT_EQ(reply.maxRange, -1);
    EXPECT_TRUE(reply.scores.empty());
  }
  orvix::GlobalConfig::Ins()->SetSelectedProfile(nullptr);
  LeaderboardRestAPI::UpdateURL();
  EXPECT_EQ(Await(Api::LoadScores("World", LeaderboardTimespan::Weekly, 0, 25)).code, -1)
      << "without a profile there is no address, and still nothing is raised";
}

TEST_F(LeaderboardRestApiTest, WritesTravelAsOneEncipheredJsonOfStrings) {
  // Each write needs an answer here, because a 500 would be logged as an error.
  Reply("report-v3", "{}");
  Reply("reports-v3", "{}");
  Reply("update", "{}");
  Reply("update-datas", "{}");
  Reply("update-meta", "{}");
  Reply("update-metas", "{}");
  Reply("update-name", "{}");
  Reply("update-names", "{}");
  std::vector<std::string> boards{"World", "DE"};
  // One board name uses the single action, a list of boards uses the plural one with all ids in
  // one request.
  Await(Api::ReportScoreAsync("me", "World", 120, std::nullopt, false));
  Await(Api::ReportScoreAsync("me", boards, 7, "{\"a\":1}", true));
  Await(Api::UpdateDataAsync("me", "World", "Zoë", "m"));
  Await(Api::UpdateDataAsync("me", boards, "Z", ""));
  Await(Api::UpdateMetadataAsync("me", "World", "m"));
  Await(Api::UpdateMetadataAsync("me", boards, "m"));
  Await(Api::UpdateNameAsync("me", "World", "Z"));
  Await(Api::UpdateNameAsync("me", boards, "Z"));
  std::vector<std::string> forms;
  for (const testing_support::BoardRequest& request : Requests()) {
    EXPECT_EQ(request.query, "") << "a write carries nothing in its address";
    forms.push_back(request.action + " " + request.form);
  }
  // The id list is itself JSON text stored in a string, which is why its quotes are escaped.
  const std::string ids = R"("ids":"[\"G:World\",\"G:DE\"]")";
  // Numbers and flags travel as strings too, and absent metadata becomes an empty string. The data
  // field holds a whole score row as nested JSON, with value 0 and rank -1 because only the name
  // and metadata are supplied.
  EXPECT_EQ(
      forms,
      (std::vector<std::string>{
          R"(report-v3 {"id":"G:World","score":"120","userId":"me","metadata":"","override":"false"})",
          R"(reports-v3 {)" + ids + R"(,"score":"7","userId":"me","metadata":"{\"a\":1}","override":"true"})",
          R"(update {"id":"G:World","userId":"me","data":"{\"userId\":\"me\",\"userName\":\"Zo\u00eb\",\"value\":0,\"rank\":-1,\"metadata\":\"m\"}"})",
          R"(update-datas {)" + ids +
              R"(,"userId":"me","data":"{\"userId\":\"me\",\"userName\":\"Z\",\"value\":0,\"rank\":-1,\"metadata\":\"\"}"})",
          R"(update-meta {"id":"G:World","userId":"me","metadata":"m"})",
          R"(update-metas {)" + ids + R"(,"userId":"me","metadata":"m"})",
          R"(update-name {"id":"G:World","userId":"me","userName":"Z"})",
          R"(update-names {)" + ids + R"(,"userId":"me","userName":"Z"})",
      }));
}

TEST_F(LeaderboardRestApiTest, AFailedWriteIsLoggedAndCompletes) {
  // Refused: an error. Unreachable: only a warning, since an offline game must run without errors.
  testing_support::ExpectLoggedError("HTTP ERROR");
  engine::Task<> refused = Api::UpdateNameAsync("me", "World", "Z");
  // Waits without reading the result, so that Failed() can be checked on the finished task itself.
  RunUntil([&] { return refused.IsDone(); });
  EXPECT_FALSE(refused.Failed());
  EXPECT_EQ(testing_support::PendingExpectedErrors(), 0);

  auto profile = std::make_shared<orvix::ProfileConfig>("Nowhere");
  profile->leaderboardUrl = "http://127.0.0.1:" + std::to_string(testing_support::UnusedLoopbackPort());
  orvix::GlobalConfig::Ins()->SetSelectedProfile(profile);
  LeaderboardRestAPI::UpdateURL();
  engine::Task<> unreachable = Api::ReportScoreAsync("me", "World", 1, std::nullopt, false);
  RunUntil([&] { return unreachable.IsDone(); });
  EXPECT_FALSE(unreachable.Failed());
  EXPECT_THAT(testing_support::LoggedWarnings(), testing::Contains(testing::HasSubstr("not delivered")));
}

TEST_F(LeaderboardRestApiTest, RegisterParsesItsReplyAndGivesNoneOnFailure) {
  Reply("register", R"({"code":0,"appId":"app-7"})");
  std::optional<orvix::GameIdResult> result = Await(Api::RegisterGameID("G", "com.example"));
  // The optional must hold a value before it is read below, so a failure here ends the test.
  ASSERT_TRUE(result);
  EXPECT_EQ(result->appId, "app-7");
  // The appId sent is the caller's package name, while the one in the reply is assigned by the
  // server.
  EXPECT_EQ(Requests().back().form, R"({"gameId":"G","appId":"com.example"})");
  Reply("register", "no json");
  testing_support::ExpectLoggedError("");
  EXPECT_FALSE(Await(Api::RegisterGameID("G", "com.example")));
}

// A small reply type for parsing. Reflect ties JSON names to members, and the type has to be
// registered before it is parsed, so both tests that use it register it and can run alone.
struct Geo {
  static void Reflect(engine::TypeInfo<Geo>& type) { type.Field("range", &Geo::range).Field("country", &Geo::country); }
  std::vector<int> range;
  std::string country;
};

TEST_F(LeaderboardRestApiTest, GameServiceGetParsesTheReplyAndPassesFailuresOn) {
  engine::types::Register<Geo>("LeaderboardTestGeo");
  server_.Get("/get/geo", [](const httplib::Request& request, httplib::Response& response) {
    // The call without parameters still ends in a question mark. Any other target gets an empty
    // object, which would leave the country blank and fail the checks below.
    response.set_content(request.target == "/get/geo?" ? R"({"range":[1,2],"country":"DE"})" : "{}",
                         "application/json");
  });
  Geo geo = Await(orvix::GameServiceAPI::Get<Geo>("/get/geo"));
  EXPECT_EQ(geo.country, "DE");
  EXPECT_EQ(geo.range, (std::vector<int>{1, 2}));
  // No route matches this path, so the server reports not found, and the task keeps the error
  // until GetResult throws it.
  engine::Task<Geo> missing = orvix::GameServiceAPI::Get<Geo>("/igp/game-selections");
  RunUntil([&] { return missing.IsDone(); });
  EXPECT_THROW(missing.GetResult(), orvix::RestError);
}

TEST(LeaderboardScoreTest, MetadataIsParsedOnceAndMalformedReadsAsDefault) {
  engine::types::Register<Geo>("LeaderboardTestGeo");
  orvix::LeaderboardScore row("u", "U", 5, R"({"country":"FR"})");
  // A row built without a rank reports -1.
  EXPECT_EQ(row.Rank(), -1);
  EXPECT_EQ(row.GetMetaObject<Geo>().country, "FR");
  row.UpdateMetadata(R"({"country":"DE"})");
  // The JSON is parsed at the first request for the object and the result is reused, so a later
  // UpdateMetadata does not alter what GetMetaObject returns.
  EXPECT_EQ(row.GetMetaObject<Geo>().country, "FR") << "the first parsed object is kept";
  orvix::LeaderboardScore garbled("u", "U", 5, "{not json");
  // Unreadable metadata gives a default object instead of an error, so one bad row cannot break
  // the reading of a board.
  EXPECT_EQ(garbled.GetMetaObject<Geo>().country, "");
}

}  // namespace
