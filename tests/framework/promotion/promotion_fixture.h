/*
 * Gives promotion tests a live HTTP server on the loopback address that answers picture and game
 * list requests and counts them by path. SetUp registers the handlers, starts the server and then
 * selects a profile whose leaderboardUrl points at it, so a test calls ServeList before it starts
 * a fetch. The handlers run on the server's threads and share the list, its status and the counts
 * with the test under one mutex. TearDown runs frames until no download or fetch is left, and then
 * lets go of the server.
 */
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/assets/bitmap.h"
#include "engine/core/task.h"
#include "frames_until.h"
#include "framework/framework_test.h"
#include "framework/promotion/igp.h"
#include "framework/promotion/igp_game_info.h"
#include "framework/promotion/igp_resource_manager.h"
#include "framework/startup/global_config.h"
#include "loopback_server.h"

namespace promotion_test {

// A game service on the loopback address: its list of games, and pictures counted by path.
class PromotionTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // The request is counted before its answer is chosen, so a picture that fails with 404 shows
    // up in Hits as well.
    server_.Get(R"(/pictures/(\w+)\.png)", [this](const httplib::Request& request, httplib::Response& response) {
      Count(request.path);
      const std::string name = request.matches[1];
      if (name == "missing") {
        response.status = 404;
        return;
      }
      const std::vector<std::uint8_t> png = engine::EncodePng(PictureNamed(name));
      response.set_content(std::string(png.begin(), png.end()), "image/png");
    });
    server_.Get("/igp/game-selections", [this](const httplib::Request& request, httplib::Response& response) {
      Count(request.path);
      std::lock_guard lock(mutex_);
      if (listStatus_ != 200) response.status = listStatus_;
      response.set_content(listBody_, "application/json");
    });
    loopback_.emplace(server_);
    auto profile = std::make_shared<orvix::ProfileConfig>("Test");
    profile->leaderboardUrl = loopback_->Url("");
    orvix::GlobalConfig::Ins()->SetSelectedProfile(profile);
  }
  void TearDown() override {
    // No download may outlive the test: the next one starts afresh.
    FramesUntil([] { return !orvix::IGPResourceManager::AnyDownloading() && !orvix::IGP::Fetching(); });
    // The wait above needs frames and a server that still answers, so both are given up after it.
    FrameworkTest::TearDown();
    loopback_.reset();
  }

  // A small picture whose colour tells which name it was served for.
  static engine::Bitmap PictureNamed(const std::string& name) {
    // Red is twenty times the name's length: "kite" gives 80, "lantern" 140. Names of equal length
    // give equal pictures, and from 13 characters on the value wraps (260 becomes 4).
    return engine::Bitmap::Filled(3, 2, {static_cast<std::uint8_t>(name.size() * 20), 90, 200, 255});
  }

  std::string PictureUrl(const std::string& name) const { return loopback_->Url("/pictures/" + name + ".png"); }

  static std::shared_ptr<orvix::IGPGameInfo> Game(const std::string& id, std::string imageUrl) {
    auto game = std::make_shared<orvix::IGPGameInfo>();
    game->Id = id;
    game->Name = "Game " + id;
    game->Identifier = "com.example.game" + id;
    game->ImageUrl = std::move(imageUrl);
    game->AndroidRankPoint = 4;
    game->PolicyLink = "https://example.com/" + id + "/privacy";
    return game;
  }

  void ServeList(std::string body, int status = 200) {
    std::lock_guard lock(mutex_);
    listBody_ = std::move(body);
    listStatus_ = status;
  }

  int Hits(const std::string& path) {
    std::lock_guard lock(mutex_);
    // A path not asked for yet is added with a count of zero, so the result is 0 and the method
    // cannot be const.
    return hits_[path];
  }

  // Runs whole frames until done holds; fails the test after ten seconds.
  void FramesUntil(const std::function<bool()>& done) {
    testing_support::FramesUntil(done, [this] { Frame(); });
  }

  template <typename T>
  T Await(const engine::Task<T>& task) {
    FramesUntil([&] { return task.IsDone(); });
    return task.GetResult();
  }

  std::filesystem::path DataFolder() const { return contentDir_ / "data"; }

 private:
  void Count(const std::string& path) {
    std::lock_guard lock(mutex_);
    ++hits_[path];
  }

  httplib::Server server_;
  std::optional<testing_support::LoopbackServer> loopback_;
  // Guards hits_, listBody_ and listStatus_.
  std::mutex mutex_;
  std::map<std::string, int> hits_;
  // A well-formed list without games, served until a test calls ServeList.
  std::string listBody_ = R"({"result":0,"data":[]})";
  int listStatus_ = 200;
};

}  // namespace promotion_test
