/*
 * Starts a real GameServer on a loopback port over a temporary content folder and checks over HTTP
 * how it serves the promotion list and its pictures. SetUp writes the files, binds and then runs
 * Serve on a second thread; the tests send their requests through Get, and TearDown stops the
 * server before the folder is deleted. A test may rewrite games.json between two requests, because
 * the list is expected to follow the file without a restart.
 */
#include "server/promotion/promotion_routes.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "server/game_server.h"

namespace server {
namespace {

// A server over a content folder of its own: a list of two games and one picture.
class PromotionRoutesTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time apart.
    folder_ = std::filesystem::temp_directory_path() / ("tilebasket-promotion-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "content" / "promotion" / "pictures");
    // The first game leaves out Show and the second leaves out PolicyLink, so the list also covers
    // the defaults: true and an empty string.
    WriteList(R"({"games": [
      {"Id": "11", "Name": "Jelly Jar Jam", "Identifier": "com.example.jar", "AndroidRankPoint": 4.6,
       "IosRankPoint": 4.5, "PolicyLink": "https://example.com/jar", "picture": "jelly_jar"},
      {"Id": "12", "Name": "Pebble Path", "Show": false, "picture": "pebble"}]})");
    std::ofstream(folder_ / "content" / "promotion" / "pictures" / "jelly_jar.png", std::ios::binary) << "PNGBYTES";
    std::ofstream(folder_ / "secret.png") << "not for the web";
    ServerOptions options;
    options.port = 0;
    options.dataFile = folder_ / "server.db";
    options.contentFolder = folder_ / "content";
    // Ends with a slash and names another host and port than the bound ones, so the picture links
    // show that they are built from this address, joined with a single slash.
    options.publicUrl = "http://games.example:9000/";
    server_ = std::make_unique<GameServer>(options);
    // Port 0 lets the system choose a free port, and Bind returns the chosen one for Get.
    port_ = server_->Bind();
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_->Serve(); });
  }
  void TearDown() override {
    server_->Stop();
    // After a failed assertion in SetUp the thread was never started, and joining it then would
    // throw.
    if (thread_.joinable()) thread_.join();
    server_.reset();
    std::filesystem::remove_all(folder_);
  }

  void WriteList(const std::string& text) { std::ofstream(folder_ / "content" / "promotion" / "games.json") << text; }

  httplib::Result Get(const std::string& path) {
    httplib::Client client("127.0.0.1", port_);
    return client.Get(path);
  }

  std::filesystem::path folder_;
  std::unique_ptr<GameServer> server_;
  std::thread thread_;
  int port_ = 0;
};

TEST_F(PromotionRoutesTest, TheListGivesEveryGameInTheClientsFormWithItsPictureOnTheServer) {
  httplib::Result reply = Get("/igp/game-selections");
  ASSERT_TRUE(reply);
  ASSERT_EQ(reply->status, 200);
  // The ordered form keeps the members as they were sent, so the comparison below also checks
  // their order; plain json would sort them by name.
  nlohmann::ordered_json body = nlohmann::ordered_json::parse(reply->body);
  EXPECT_EQ(body["result"], 0);
  ASSERT_EQ(body["data"].size(), 2u);
  const nlohmann::ordered_json& jar = body["data"][0];
  std::vector<std::string> members;
  for (const auto& [name, value] : jar.items()) members.push_back(name);
  EXPECT_EQ(members, (std::vector<std::string>{"Id", "Name", "Excludes", "Show", "Identifier", "IosAppId", "IconUrl",
                                               "ImageUrl", "IosRankPoint", "AndroidRankPoint", "PolicyLink"}));
  EXPECT_EQ(jar["ImageUrl"], "http://games.example:9000/igp/pictures/jelly_jar.png");
  EXPECT_EQ(jar["IconUrl"], jar["ImageUrl"]);
  EXPECT_EQ(jar["Identifier"], "com.example.jar");
  EXPECT_DOUBLE_EQ(jar["AndroidRankPoint"].get<double>(), 4.6);
  EXPECT_EQ(jar["Show"], true);
  EXPECT_EQ(body["data"][1]["Show"], false);
  EXPECT_EQ(body["data"][1]["PolicyLink"], "");

  // An edit of the list shows at the next request.
  WriteList(R"({"games": [{"Id": "13", "Name": "Lantern Lane", "picture": "lantern"}]})");
  reply = Get("/igp/game-selections");
  ASSERT_TRUE(reply);
  EXPECT_EQ(nlohmann::ordered_json::parse(reply->body)["data"][0]["Name"], "Lantern Lane");
  WriteList("not json");
  // A list that cannot be parsed gives an error, not the last good list.
  reply = Get("/igp/game-selections");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 500);
}

TEST_F(PromotionRoutesTest, PicturesAreServedByPlainNameFromThePicturesFolderOnly) {
  httplib::Result picture = Get("/igp/pictures/jelly_jar.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->status, 200);
  EXPECT_EQ(picture->body, "PNGBYTES");
  EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
  // The first is named in the list but has no file; the others climb out of the folder, plainly or
  // percent-encoded, or differ in letter case or extension.
  for (const char* path :
       {"/igp/pictures/pebble.png", "/igp/pictures/../../secret.png", "/igp/pictures/%2E%2E%2F%2E%2E%2Fsecret.png",
        "/igp/pictures/Jelly_Jar.png", "/igp/pictures/jelly_jar.svg"}) {
    httplib::Result reply = Get(path);
    ASSERT_TRUE(reply) << path;
    EXPECT_EQ(reply->status, 404) << path;
    EXPECT_NE(reply->body, "not for the web") << path;
  }
}

}  // namespace
}  // namespace server
