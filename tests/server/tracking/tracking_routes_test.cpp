/*
 * Posts tracking reports to a running GameServer and then reads the server's database to see what
 * was kept. SetUp binds, starts Serve on a thread and makes one client for the whole test; Kept
 * and the other queries use the server's own Context from the test's thread. Post returns once the
 * reply is there, and the tests expect an accepted report to be in the table by then. TearDown
 * stops and joins before it destroys the server and deletes its folder.
 */
#include "server/tracking/tracking_routes.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <thread>

#include "server/game_server.h"
#include "temp_folder.h"

namespace server {
namespace {

// The type each report is sent with unless a case names another.
constexpr const char* kForm = "application/x-www-form-urlencoded";

class TrackingRoutesTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = testing_support::TestTempPath("tilebasket_tracking");
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    ServerOptions options;
    options.port = 0;
    options.dataFile = folder_ / "server.db";
    options.outbox = folder_ / "outbox";
    server_ = std::make_unique<GameServer>(options);
    int port = server_->Bind();
    ASSERT_GT(port, 0);
    thread_ = std::thread([this] { server_->Serve(); });
    client_ = std::make_unique<httplib::Client>("127.0.0.1", port);
  }
  void TearDown() override {
    // Stop comes first because join waits until Serve returns.
    server_->Stop();
    thread_.join();
    server_.reset();
    std::filesystem::remove_all(folder_);
  }

  // The path is added as it stands, so a slash at its end matters: "openApp/" is answered and
  // "openApp" gives 404, while "adEvent" and "level_start" are sent without one.
  httplib::Result Post(const std::string& path, const std::string& body, const char* type = kForm) {
    return client_->Post("/tracking/" + path, body, type);
  }
  // The kept reports as "name user fields", oldest first.
  std::vector<std::string> Kept() {
    std::vector<std::string> rows;
    // The id order stands for the order of arrival.
    Statement read = server_->Context().db.Prepare("SELECT report, user_id, fields FROM tracking_reports ORDER BY id");
    while (read.Step()) rows.push_back(read.Text(0) + " " + read.Text(1) + " " + read.Text(2));
    return rows;
  }

  std::filesystem::path folder_;
  std::unique_ptr<GameServer> server_;
  std::thread thread_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(TrackingRoutesTest, ANewDeviceGetsATrackingUserAndEveryReportIsKept) {
  // A device without an id sends userID=0 and finds its new id in the reply.
  httplib::Result first = Post("openApp/", "appVersion=1.0.0&osVersion=Linux&gameId=tb&userID=0");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->status, 200);
  nlohmann::json reply = nlohmann::json::parse(first->body);
  std::string user = reply["userID"];
  EXPECT_NE(user, "0");
  EXPECT_EQ(reply["message"], "ok");
  httplib::Result second = Post("openApp/", "appVersion=1.0.0&osVersion=Linux&gameId=tb&userID=0");
  EXPECT_NE(nlohmann::json::parse(second->body)["userID"], user) << "each new device gets its own";
  httplib::Result known = Post("openApp/", "appVersion=1.0.0&osVersion=Linux&gameId=tb&userID=" + user);
  EXPECT_EQ(nlohmann::json::parse(known->body)["userID"], user) << "a known id is kept";

  EXPECT_EQ(Post("userLogin/", "authId=A&gameId=tb&userID=" + user)->status, 200);
  EXPECT_EQ(Post("adEvent", "adType=intersial&adStatus=nofill&gameId=tb&userID=A")->status, 200);
  EXPECT_EQ(Post("level_start", "level=3&gameId=tb&userID=A")->status, 200);
  EXPECT_EQ(Post("closeApp/", "avgSession=50&gameId=tb&userID=A")->status, 200);
  std::vector<std::string> kept = Kept();
  // Three openApp reports and the four after them make 7, so the last three have the indexes 4 to
  // 6.
  ASSERT_EQ(kept.size(), 7u);
  // The fields are kept as one JSON object with sorted names and text values: level=3 is kept as
  // "3". The ad type is expected in exactly the spelling that was sent.
  EXPECT_EQ(kept[4], R"(adEvent A {"adStatus":"nofill","adType":"intersial","gameId":"tb","userID":"A"})");
  EXPECT_EQ(kept[5], R"(level_start A {"gameId":"tb","level":"3","userID":"A"})");
  EXPECT_EQ(kept[6], R"(closeApp A {"avgSession":"50","gameId":"tb","userID":"A"})");
  Statement time = server_->Context().db.Prepare("SELECT MIN(received_at) FROM tracking_reports");
  ASSERT_TRUE(time.Step());
  // Both sides are Unix seconds; the margin of a minute leaves room for a slow run.
  EXPECT_NEAR(static_cast<double>(time.Int(0)), static_cast<double>(server_->Context().clock.UnixSeconds()), 60);
}

TEST_F(TrackingRoutesTest, AMalformedReportIsRefusedAndKeepsNothing) {
  struct Case {
    const char* path;
    const char* body;
    const char* type;
    int status;
  };
  // The first two lack a required field, and the third has them all but comes as JSON. Then follow
  // an empty id, a session length that is no number, an unknown ad type, an unknown ad status, an
  // empty body and a field given twice. The last two fail by their path and so give 404, not 400.
  const Case cases[] = {
      {"openApp/", "appVersion=1&osVersion=Linux&gameId=tb", kForm, 400},
      {"openApp/", "osVersion=Linux&gameId=tb&userID=0", kForm, 400},
      {"openApp/", R"({"gameId":"tb","userID":"0","appVersion":"1","osVersion":"x"})", "application/json", 400},
      {"userLogin/", "authId=&gameId=tb&userID=u", kForm, 400},
      {"closeApp/", "avgSession=long&gameId=tb&userID=u", kForm, 400},
      {"adEvent", "adType=popup&adStatus=show&gameId=tb&userID=u", kForm, 400},
      {"adEvent", "adType=native&adStatus=gone&gameId=tb&userID=u", kForm, 400},
      {"level_start", "", kForm, 400},
      {"level_start", "level=1&level=2&gameId=tb&userID=u", kForm, 400},
      {"openApp", "appVersion=1&osVersion=Linux&gameId=tb&userID=0", kForm, 404},
      {"bad%20name", "gameId=tb&userID=u", kForm, 404},
  };
  for (const Case& c : cases) {
    httplib::Result result = Post(c.path, c.body, c.type);
    ASSERT_TRUE(result) << c.path;
    EXPECT_EQ(result->status, c.status) << c.path << " " << c.body;
  }
  EXPECT_TRUE(Kept().empty());
  // A refused openApp must not use up a tracking user either, so the reports table alone would not
  // prove enough.
  Statement users = server_->Context().db.Prepare("SELECT COUNT(*) FROM tracking_users");
  ASSERT_TRUE(users.Step());
  EXPECT_EQ(users.Int(0), 0);
}

}  // namespace
}  // namespace server
