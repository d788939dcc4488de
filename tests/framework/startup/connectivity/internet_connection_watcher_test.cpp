/*
 * Tests how the connection watcher goes offline and back online, from two sources: a reachability
 * reader the tests control and pings to a local server whose status they choose. The fixture
 * counts the offline and online events, so a test can check that a change is announced once and
 * not repeated. Frames move game time forward, while the ping answers arrive in real time, so the
 * helpers run frames and wait for the network in turn.
 */
#include "framework/startup/connectivity/internet_connection_watcher.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/net/http_client.h"
#include "engine/runtime/services.h"
#include "framework/framework_test.h"
#include "loopback_server.h"

namespace orvix {
namespace {

using namespace std::chrono_literals;

// Answers every GET with the status a test chooses, on a free loopback port.
class PingServer {
 public:
  // The port is bound before the thread starts, so Address is valid from then on. The constructor
  // returns once the server is running, so the first ping finds it and the destructor's stop takes
  // effect.
  PingServer() {
    server_.Get("/", [this](const httplib::Request&, httplib::Response& response) {
      response.status = status.load();
      response.set_content("pong", "text/plain");
    });
    // Keeps an idle client connection from holding up the join in the destructor for long.
    server_.set_keep_alive_timeout(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~PingServer() {
    // Ends listen_after_bind; without it the join would not return.
    server_.stop();
    thread_.join();
  }
  std::string Address() const { return fmt::format("http://127.0.0.1:{}/", port_); }

  // Atomic, because the test writes it while the server's threads read it.
  std::atomic<int> status = 200;

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

class WatcherTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // Replaces the real network state, so that a test can go offline by setting a field.
    InternetConnectionWatcher::SetReachabilityReader([this] { return reachable; });
    InternetConnectionWatcher::OnNoConnection().Add([this] { ++offlineEvents; });
    InternetConnectionWatcher::OnHaveConnection().Add([this] { ++onlineEvents; });
  }

  // Frames, letting the network answer in real time, until done holds; false after ten seconds.
  bool FramesUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frame();
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  // Game seconds of frames, each answer given its time to arrive.
  void RunSeconds(double seconds) {
    // Sixty frames make a second: RunSeconds(6) runs 360. Frames spent waiting for an answer come
    // on top, so slightly more game time than asked may pass.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Frame();
      if (engine::Http().PendingCount() > 0) FramesUntil([] { return engine::Http().PendingCount() == 0; });
    }
  }
  bool Ping() {
    engine::Task<bool> check = InternetConnectionWatcher::CheckInternet();
    EXPECT_TRUE(FramesUntil([&] { return check.IsDone(); }));
    // The expectation above does not stop the function, so the result is read only if the check
    // has finished; a timeout counts as a failed ping.
    return check.IsDone() && check.GetResult();
  }

  bool reachable = true;
  int offlineEvents = 0;
  int onlineEvents = 0;
};

// Goes offline and back online, with several seconds in each state to show that further readings
// do not raise the event again.
TEST_F(WatcherTest, ReachabilityTurnsTheStateEachWayOnce) {
  // Without a network the pings fail too.
  PingServer server;
  server.status = 500;
  reachable = false;
  InternetConnectionWatcher* watcher = InternetConnectionWatcher::Ins();
  watcher->pingAddress = server.Address();
  Frame();
  EXPECT_EQ(offlineEvents, 1);
  EXPECT_FALSE(watcher->HaveInternet());
  // Long enough for three readings at two seconds and a ping at five.
  RunSeconds(6);
  EXPECT_EQ(offlineEvents, 1);
  EXPECT_EQ(onlineEvents, 0);

  reachable = true;
  server.status = 200;
  // Just past the two seconds between readings, so one is sure to fall due.
  RunSeconds(2.1);
  EXPECT_EQ(onlineEvents, 1);
  EXPECT_TRUE(watcher->HaveInternet());
  RunSeconds(6);
  EXPECT_EQ(onlineEvents, 1);
  EXPECT_EQ(offlineEvents, 1);
}

// The reader says reachable throughout, so the failed ping alone takes the state offline and
// readings alone must not bring it back.
TEST_F(WatcherTest, AFailedPingHoldsTheStateOfflineUntilAGoodPing) {
  PingServer server;
  server.status = 500;
  InternetConnectionWatcher* watcher = InternetConnectionWatcher::Ins();
  watcher->pingAddress = server.Address();
  ASSERT_TRUE(FramesUntil([&] { return offlineEvents == 1; }));
  // Reachability reads every two seconds and pings every five: none may turn the state back.
  RunSeconds(12);
  EXPECT_EQ(offlineEvents, 1);
  EXPECT_EQ(onlineEvents, 0);
  EXPECT_FALSE(Ping());
  EXPECT_EQ(offlineEvents, 1);

  server.status = 200;
  EXPECT_TRUE(Ping());
  EXPECT_EQ(onlineEvents, 1);
  EXPECT_TRUE(watcher->HaveInternet());
}

// 429 counts as online, 404 and 500 do not. The result of the check and the watcher's state have
// to agree.
TEST_F(WatcherTest, PingAnswersDecideTheState) {
  PingServer server;
  InternetConnectionWatcher* watcher = InternetConnectionWatcher::Ins();
  struct Case {
    int status;
    bool online;
  };
  for (Case answer : {Case{200, true}, Case{429, true}, Case{404, false}, Case{500, false}}) {
    SCOPED_TRACE(answer.status);
    server.status = answer.status;
    watcher->pingAddress = server.Address();
    EXPECT_EQ(Ping(), answer.online);
    EXPECT_EQ(watcher->HaveInternet(), answer.online);
  }
  // The remaining cases get no HTTP answer: a port nobody listens on, and text that is no URL. An
  // empty address passes, and does so right after two failures, so its result is not left over
  // from an earlier good ping.
  watcher->pingAddress = fmt::format("http://127.0.0.1:{}/", testing_support::UnusedLoopbackPort());
  EXPECT_FALSE(Ping());
  watcher->pingAddress = "not a url at all";
  EXPECT_FALSE(Ping());
  watcher->pingAddress.clear();
  EXPECT_TRUE(Ping());
}

// 600 frames at scale 0 bring neither a reading nor a ping due, although both would now fail. At
// normal speed 2.1 s are enough for the change to be noticed, and it is announced once.
TEST_F(WatcherTest, NothingFallsDueWhileGameTimeStands) {
  PingServer server;
  InternetConnectionWatcher* watcher = InternetConnectionWatcher::Ins();
  watcher->pingAddress = server.Address();
  RunSeconds(1);
  engine::time::SetScale(0);
  server.status = 500;
  reachable = false;
  RunSeconds(10);
  EXPECT_EQ(offlineEvents, 0);
  engine::time::SetScale(1);
  RunSeconds(2.1);
  EXPECT_EQ(offlineEvents, 1);
}

}  // namespace
}  // namespace orvix
