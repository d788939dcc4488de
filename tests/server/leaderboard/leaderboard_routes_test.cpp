/*
 * Runs a real server on a loopback port and checks the leaderboard routes by speaking the game's
 * wire format to it. Writes go out as enciphered forms through Post and Report; reads are plain
 * queries through Get and Top, and Places turns their rows into short texts to compare. The server
 * runs on its own thread, while the tests set its clock directly through its context, which is how
 * weeks and months pass. The data file outlives Stop and Start within a test, so a restart can be
 * checked too.
 */
#include "server/leaderboard/leaderboard_routes.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/crypto/base64.h"
#include "engine/crypto/bytes.h"
#include "engine/crypto/xxtea.h"
#include "server/game_server.h"
#include "server/server_context.h"

namespace server {
namespace {

using Json = nlohmann::ordered_json;
constexpr const char* kKey = "0123456789abcde";
// Wednesday 2026-12-30 12:00 UTC.
constexpr std::int64_t kWednesday = 1798632000;

// A real server on a free loopback port over a fresh data file, and a client speaking the game's wire.
class LeaderboardRoutesTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time out of each other's folders;
    // anything left by an earlier process with the same id is removed first.
    folder_ = std::filesystem::temp_directory_path() / ("tilebasket-boards-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // The unnamed stream closes at the end of this statement, so the key is on disk before Start
    // hands the file to the server.
    std::ofstream(folder_ / "keys.json") << "{\"leaderboardFormKey\":\"" << kKey << "\"}";
    Start();
  }
  void TearDown() override {
    Stop();
    std::filesystem::remove_all(folder_);
  }

  // Port 0 lets the system choose a free port. Bind reports it before the serving thread starts,
  // so the client can be made with the right number. A new server comes with a new clock, so the
  // time has to be set on every start, a restart included.
  void Start() {
    ServerOptions options;
    options.port = 0;
    options.dataFile = folder_ / "server.db";
    options.keysFile = folder_ / "keys.json";
    server_ = std::make_unique<GameServer>(options);
    int port = server_->Bind();
    ASSERT_GT(port, 0);
    thread_ = std::thread([this] { server_->Serve(); });
    client_ = std::make_unique<httplib::Client>("127.0.0.1", port);
    SetNow(kWednesday);
  }
  // The order matters: Stop lets Serve return, join waits until it has, and only then is the
  // server destroyed. Destroying it earlier would leave the thread running on a dead object.
  void Stop() {
    server_->Stop();
    thread_.join();
    server_.reset();
  }
  void SetNow(std::int64_t unixSeconds) {
    server_->Context().clock.SetNow(std::chrono::system_clock::time_point(std::chrono::seconds(unixSeconds)));
  }

  // A read; gives the reply, or the status as {"status": N} when refused.
  Json Get(const std::string& action, const std::string& query) {
    httplib::Result result = client_->Get("/leaderboard/" + action + "?" + query);
    // A request that got no answer at all gives -1, which no HTTP status can equal, so it is not
    // mistaken for a refusal.
    if (!result) return {{"status", -1}};
    if (result->status != 200) return {{"status", result->status}};
    return Json::parse(result->body);
  }
  // A write of these members, enciphered as the game does; gives the status.
  int Post(const std::string& action, const Json& members, const std::string& key = kKey) {
    std::string text = members.dump();
    // The members become JSON text, then XXTEA bytes, then Base64, and travel in one form field.
    // The key is a parameter so that a test can encipher with a wrong one.
    httplib::Params form{
        {"data", engine::EncodeBase64(engine::XxteaEncrypt(engine::BytesOf(text), engine::BytesOf(key)))},
        {"enc", "1"}};
    httplib::Result result = client_->Post("/leaderboard/" + action, form);
    return result ? result->status : -1;
  }
  // The score and the override flag are sent as text, since the route refuses a number for the
  // score. Without replace a report can only improve the stored score.
  int Report(const std::string& user, std::uint64_t score, bool replace = false, const std::string& board = "G:World",
             const std::string& metadata = "") {
    return Post("report-v3", {{"id", board},
                              {"score", std::to_string(score)},
                              {"userId", user},
                              {"metadata", metadata},
                              {"override", replace ? "true" : "false"}});
  }
  // A timeSpan of 1 is the month, 2 the week and 3 all time; a timeForm of 0 is the current period
  // and 1 the one before. The default user has no scores, so replies carry no row of their own for
  // it.
  Json Top(const std::string& board = "G:World", int timeSpan = 2, int timeForm = 0, const std::string& user = "me") {
    return Get("top", "id=" + board + "&userId=" + user + "&timeSpan=" + std::to_string(timeSpan) +
                          "&timeForm=" + std::to_string(timeForm) + "&maxRow=25");
  }
  // Each row becomes rank:user:score, as in 1:bob:70, so one comparison covers order, rank and
  // value.
  static std::vector<std::string> Places(const Json& reply) {
    std::vector<std::string> places;
    for (const Json& row : reply["scores"]) {
      places.push_back(std::to_string(row["rank"].get<int>()) + ":" + row["userId"].get<std::string>() + ":" +
                       std::to_string(row["value"].get<std::uint64_t>()));
    }
    return places;
  }

  std::filesystem::path folder_;
  std::unique_ptr<GameServer> server_;
  std::thread thread_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(LeaderboardRoutesTest, RanksAreDistinctFromOneAndEqualScoresGoByWhoReachedThemFirst) {
  ASSERT_EQ(Report("ann", 50), 200);
  ASSERT_EQ(Report("bob", 70), 200);
  ASSERT_EQ(Report("cid", 50), 200);
  ASSERT_EQ(Report("ann", 40), 200);  // worse: kept at 50
  ASSERT_EQ(Report("bob", 70), 200);  // equal: keeps the time it was first reached
  Json top = Top("G:World", 2, 0, "cid");
  // The two scores of 50 do not share a rank: ann reached hers before cid and takes 2, leaving 3
  // for cid.
  EXPECT_EQ(Places(top), (std::vector<std::string>{"1:bob:70", "2:ann:50", "3:cid:50"}));
  EXPECT_EQ(top["maxRange"], 3);
  EXPECT_EQ(top["playerScore"]["rank"], 3);
  EXPECT_EQ(top["playerScore"].size(), 5u) << "userId, userName, value, rank, metadata";

  ASSERT_EQ(Report("ann", 10, true), 200);
  EXPECT_EQ(Places(Top()), (std::vector<std::string>{"1:bob:70", "2:cid:50", "3:ann:10"})) << "override replaces";
  EXPECT_FALSE(Top().contains("playerScore")) << "no own row for a player not on the board";
  // Rows are counted from 0 and ranks from 1, so fromRow 1 with one row gives rank 2.
  Json more = Get("more", "id=G:World&userId=me&timeSpan=2&timeForm=0&fromRow=1&maxRow=1");
  EXPECT_EQ(Places(more), (std::vector<std::string>{"2:cid:50"}));
  EXPECT_EQ(Places(Get("scores", "id=G:World&timeSpan=3&fromRow=2&maxRow=5")), (std::vector<std::string>{"3:ann:10"}));
  EXPECT_EQ(Top("G:Empty")["maxRange"], 0) << "maxRange is always sent";
}

TEST_F(LeaderboardRoutesTest, TheCentrePageHoldsThePlayerAndRangesFilterByScore) {
  // User u0 scores 1000 and each next one a point less, so the user with number i has rank i + 1.
  for (int i = 0; i < 30; ++i) ASSERT_EQ(Report("u" + std::to_string(i), 1000 - i), 200);
  // A page of five puts the player in the middle: u10 has rank 11 and gets ranks 9 to 13. Near
  // either end the page stops at the first or last row, and a player who is not on the board gets
  // the top page.
  auto center = [this](const std::string& user) {
    return Get("center", "id=G:World&userId=" + user + "&timeSpan=2&timeForm=0&maxRow=5");
  };
  EXPECT_EQ(Places(center("u10")),
            (std::vector<std::string>{"9:u8:992", "10:u9:991", "11:u10:990", "12:u11:989", "13:u12:988"}));
  EXPECT_EQ(center("u10")["playerScore"]["rank"], 11);
  EXPECT_EQ(Places(center("u1")).front(), "1:u0:1000") << "held at the top end";
  EXPECT_EQ(Places(center("u29")).back(), "30:u29:971") << "and at the bottom end";
  EXPECT_EQ(Places(center("nobody")).front(), "1:u0:1000");

  // Both bounds count, so 980 to 985 matches six users, u15 to u20. Skipping two leaves u17 to
  // u20, whose ranks are still those of the whole board, and maxRange gives all six matches and
  // not the four rows returned.
  Json range = Get("range-scores", "id=G:World&minScore=980&maxScore=985&fromRow=2&maxRow=25");
  EXPECT_EQ(Places(range), (std::vector<std::string>{"18:u17:983", "19:u18:982", "20:u19:981", "21:u20:980"}));
  EXPECT_EQ(range["maxRange"], 6);
}

TEST_F(LeaderboardRoutesTest, PeriodsFollowTheServersClock) {
  ASSERT_EQ(Report("ann", 5), 200);
  // Sunday 23:59:59 is still the same week; Monday 00:00 starts the next.
  SetNow(kWednesday + 4 * 86400 + 12 * 3600 - 1);
  EXPECT_EQ(Top()["maxRange"], 1);
  // Four and a half days after Wednesday noon is Monday 2027-01-04 at midnight, so the week turns
  // on this very second.
  SetNow(kWednesday + 4 * 86400 + 12 * 3600);
  EXPECT_EQ(Top()["maxRange"], 0);
  EXPECT_EQ(Places(Top("G:World", 2, 1)), (std::vector<std::string>{"1:ann:5"})) << "last week";
  // 2027-01-04 lies in a new month too; December is the last one.
  EXPECT_EQ(Top("G:World", 1, 0)["maxRange"], 0);
  EXPECT_EQ(Top("G:World", 1, 1)["maxRange"], 1);
  EXPECT_EQ(Top("G:World", 3, 0)["maxRange"], 1) << "all time keeps it";
  EXPECT_EQ(Top("G:World", 3, 1)["maxRange"], 0) << "nothing comes before all time";
  // Bob's report opens the new week's board; ann's score from last week does not carry over into
  // it.
  ASSERT_EQ(Report("bob", 9), 200);
  EXPECT_EQ(Places(Top()), (std::vector<std::string>{"1:bob:9"}));
}

TEST_F(LeaderboardRoutesTest, NamesAndMetadataArePerBoardAndAnEmptyOneErasesNothing) {
  // The update route takes the whole row as JSON text inside a member, so the metadata within it
  // is escaped a second time.
  std::string row = R"({"userId":"ann","userName":"Ann","value":0,"rank":-1,"metadata":"{\"a\":1}"})";
  ASSERT_EQ(Report("ann", 5, false, "G:World"), 200);
  ASSERT_EQ(Report("ann", 5, false, "G:DE"), 200);
  ASSERT_EQ(Post("update", {{"id", "G:World"}, {"userId", "ann"}, {"data", row}}), 200);
  // This score beats the stored 5, yet the empty metadata sent with it must not erase what is
  // there. The two updates after it check the same for an empty name and empty metadata sent on
  // their own.
  ASSERT_EQ(Report("ann", 6, false, "G:World", ""), 200);
  ASSERT_EQ(Post("update-name", {{"id", "G:World"}, {"userId", "ann"}, {"userName", ""}}), 200);
  ASSERT_EQ(Post("update-meta", {{"id", "G:World"}, {"userId", "ann"}, {"metadata", ""}}), 200);
  Json world = Top("G:World")["scores"][0];
  EXPECT_EQ(world["userName"], "Ann");
  EXPECT_EQ(world["metadata"], "{\"a\":1}");
  EXPECT_EQ(Top("G:DE")["scores"][0]["userName"], "") << "another board keeps its own";

  // The plural routes take ids as a text holding a JSON list, not as a list, and apply the one
  // change to each board named.
  ASSERT_EQ(Post("update-names", {{"ids", R"(["G:World","G:DE"])"}, {"userId", "ann"}, {"userName", "Anna"}}), 200);
  ASSERT_EQ(Post("update-metas", {{"ids", R"(["G:DE"])"}, {"userId", "ann"}, {"metadata", "m"}}), 200);
  ASSERT_EQ(Post("reports-v3", {{"ids", R"(["G:World","G:DE"])"},
                                {"score", "8"},
                                {"userId", "ann"},
                                {"metadata", "n"},
                                {"override", "false"}}),
            200);
  Json de = Top("G:DE")["scores"][0];
  EXPECT_EQ(de["userName"], "Anna");
  EXPECT_EQ(de["metadata"], "n");
  EXPECT_EQ(de["value"], 8);
  EXPECT_EQ(Top("G:World")["scores"][0]["userName"], "Anna");
  // Emptiness is judged for each member alone: the empty name leaves Anna in place while the
  // metadata beside it becomes o.
  ASSERT_EQ(
      Post("update-datas", {{"ids", R"(["G:DE"])"}, {"userId", "ann"}, {"data", R"({"userName":"","metadata":"o"})"}}),
      200);
  EXPECT_EQ(Top("G:DE")["scores"][0]["userName"], "Anna");
  EXPECT_EQ(Top("G:DE")["scores"][0]["metadata"], "o");
}

TEST_F(LeaderboardRoutesTest, AMalformedRequestIsRefusedAndChangesNothing) {
  ASSERT_EQ(Report("ann", 5), 200);
  // This write would succeed as it stands and replace ann's 5 with 9, so a faulty variant that
  // slipped through would change the board checked at the end.
  const Json good = {{"id", "G:World"}, {"score", "9"}, {"userId", "ann"}, {"metadata", "x"}, {"override", "true"}};
  // Gives a copy of the good write with one member changed; a null value removes the member
  // instead of sending null.
  auto with = [&good](const std::string& name, const Json& value) {
    Json members = good;
    if (value.is_null()) {
      members.erase(name);
    } else {
      members[name] = value;
    }
    return members;
  };
  // Among the less plain cases, a board id needs more than a bare name, the score must be text
  // made of digits, and the override flag must be spelled in lower case.
  const std::vector<Json> writes = {
      with("id", nullptr),
      with("id", "World"),
      with("id", ""),
      with("score", "-1"),
      with("score", "9x"),
      with("score", 9),
      with("userId", ""),
      with("override", "True"),
      with("override", nullptr),
      with("id", "G:World\n"),
      with("metadata", std::string(5000, 'm')),
  };
  for (const Json& members : writes) EXPECT_EQ(Post("report-v3", members), 400) << members.dump();
  // This key is as long as the real one, so the refusal comes from its content and not its length.
  EXPECT_EQ(Post("report-v3", good, "another key 123"), 400);
  EXPECT_EQ(Post("reports-v3", with("ids", "G:World")), 400);
  EXPECT_EQ(Post("reports-v3", with("ids", "[]")), 400);
  httplib::Result plain = client_->Post("/leaderboard/report-v3", httplib::Params{{"data", "!!"}, {"enc", "1"}});
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->status, 400);
  // One query each for a time span out of range, a page of no rows, a missing page size and a
  // missing user.
  for (const std::string& query :
       {"id=G:World&userId=me&timeSpan=4&timeForm=0&maxRow=25", "id=G:World&userId=me&timeSpan=2&timeForm=0&maxRow=0",
        "id=G:World&userId=me&timeSpan=2&timeForm=0", "id=G:World&timeSpan=2&timeForm=0&maxRow=5"}) {
    EXPECT_EQ(Get("top", query)["status"], 400) << query;
  }
  Json top = Top("G:World", 2, 0, "ann");
  EXPECT_EQ(Places(top), (std::vector<std::string>{"1:ann:5"}));
  EXPECT_EQ(top["playerScore"]["metadata"], "");

  // Text that looks like SQL is only ever a value.
  std::string hostile = "G:x'); DROP TABLE board_scores; --";
  // Quotes and spaces are allowed in a board id, unlike the line break refused above, so this
  // report must succeed and leave the other board alone.
  ASSERT_EQ(Report("ann", 1, false, hostile), 200);
  EXPECT_EQ(Places(Top("G:World")), (std::vector<std::string>{"1:ann:5"}));
}

TEST_F(LeaderboardRoutesTest, WhatWasAnsweredSurvivesARestart) {
  ASSERT_EQ(Report("ann", 5), 200);
  ASSERT_EQ(Report("bob", 5), 200);
  ASSERT_EQ(Post("update-name", {{"id", "G:World"}, {"userId", "bob"}, {"userName", "Bob"}}), 200);
  Stop();
  // Start puts the clock back to Wednesday noon, so the clock alone does not make cid's report the
  // latest. The equal scores must still rank in the order they were reported, across both runs.
  Start();
  ASSERT_EQ(Report("cid", 5), 200);
  Json top = Top();
  EXPECT_EQ(Places(top), (std::vector<std::string>{"1:ann:5", "2:bob:5", "3:cid:5"})) << "first reached still first";
  EXPECT_EQ(top["scores"][1]["userName"], "Bob");
}

TEST_F(LeaderboardRoutesTest, RegisterAnswersTheApplicationId) {
  ASSERT_EQ(Post("register", {{"gameId", "G"}, {"appId", "com.example.g"}}), 200);
  // Post gives only the status, so this request is built by hand to read the body, which returns
  // the appId that was sent with a code of 0.
  httplib::Result result = client_->Post(
      "/leaderboard/register",
      httplib::Params{{"data", engine::EncodeBase64(engine::XxteaEncrypt(
                                   engine::BytesOf(R"({"gameId":"G","appId":"a"})"), engine::BytesOf(kKey)))},
                      {"enc", "1"}});
  ASSERT_TRUE(result);
  EXPECT_EQ(Json::parse(result->body), (Json{{"code", 0}, {"appId", "a"}}));
  EXPECT_EQ(Post("register", {{"gameId", ""}, {"appId", "a"}}), 400);
}

}  // namespace
}  // namespace server
