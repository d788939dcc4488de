/*
 * Runs the tracking vendor against a real HTTP server on the local machine and compares the paths
 * and form bodies it receives. Init sends the app open report, whose reply may name the tracking
 * user; that id is stored in the preferences and goes into later reports. Requests are taken on
 * the server's side while replies are handled on the main thread as frames pass, so the helpers
 * alternate Frame with a short sleep and reach the reports under lock_. Preferences that the
 * vendor should find must be set before Start.
 */
#include "framework/tracking/orvix_vendor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/device/preferences.h"
#include "framework/framework_test.h"
#include "framework/startup/global_config.h"
#include "framework/ui/progress/ui_version_text.h"
#include "logged_errors.h"
#include "loopback_server.h"

namespace orvix::tracking {
namespace {

TrackingParameters Fields(std::initializer_list<std::pair<std::string, engine::Value>> pairs) {
  TrackingParameters fields;
  for (const auto& [key, value] : pairs) fields.Set(key, value);
  return fields;
}

// One form the tracking server took: its path and its fields as "name=value&...".
struct Report {
  std::string path;
  std::string body;
};

class OrvixVendorTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::time::SetNow(engine::DateTime::FromCivil(2026, 3, 2, 10, 0), 0);
    // matches[1] is the path after /tracking/, such as openApp/. The handler runs off the main
    // thread, which is why it locks. openReply_ is read at each request, so a test can change it
    // before Start.
    server_.Post(R"(/tracking/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard hold(lock_);
      reports_.push_back({request.matches[1], request.body});
      response.set_content(openReply_, "application/json");
    });
    // The route is added before the server starts, and its address is put in GlobalConfig before a
    // vendor is made.
    loopback_.emplace(server_);
    GlobalConfig::Ins()->trackingServer = loopback_->Url("");
    GlobalConfig::Ins()->gameId = "tb";
    UIVersionText::SetAppVersion("1.2.3");
  }
  void TearDown() override {
    FrameworkTest::TearDown();
    // Reset here because lock_ and reports_ are declared after loopback_ and would otherwise be
    // destroyed before it, while the handler uses both.
    loopback_.reset();
  }

  // Returns after the open report has arrived and the user id has changed, or after 500 rounds.
  // Running out is no failure: a reply that cannot be read leaves the id as it was, and the caller
  // checks the result.
  std::shared_ptr<OrvixVendor> Start() {
    auto vendor = std::make_shared<OrvixVendor>();
    vendor->Init();
    WaitFor(1);
    // The reply is read on the main thread, once it has come back.
    std::string before = vendor->userId;
    for (int i = 0; i < 500 && vendor->userId == before; ++i) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return vendor;
  }
  // Frames until the server has taken this many reports in all.
  void WaitFor(std::size_t count) {
    for (int i = 0; i < 5000 && Count() < count; ++i) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Equality also catches reports beyond the expected number that have come in by now.
    ASSERT_EQ(Count(), count);
  }
  std::size_t Count() {
    std::lock_guard hold(lock_);
    return reports_.size();
  }
  // Returns a copy, since a reference would be used after the lock is released. At least one
  // report must have arrived, because back() needs a non-empty list.
  Report Last() {
    std::lock_guard hold(lock_);
    return reports_.back();
  }
  static void Event(OrvixVendor& vendor, const std::string& name, TrackingParameters parameters = {}) {
    vendor.OnEvent(TrackingEvent::Create(name, std::move(parameters)));
  }

  httplib::Server server_;
  std::optional<testing_support::LoopbackServer> loopback_;
  std::mutex lock_;
  std::vector<Report> reports_;
  std::string openReply_ = R"({"message":"ok","userID":"\"u1\""})";
};

TEST_F(OrvixVendorTest, TheAppOpenNamesTheTrackingUserOfLaterReports) {
  std::shared_ptr<OrvixVendor> vendor = Start();
  EXPECT_EQ(Last().path, "openApp/");
  EXPECT_EQ(Last().body, "appVersion=1.2.3&osVersion=Linux&gameId=tb&userID=0");
  Frame(2);
  EXPECT_EQ(vendor->userId, "u1") << "the reply's quotes are taken off";
  EXPECT_EQ(engine::Preferences::Get().GetString(OrvixVendor::kUserIdKey), "u1");
  Event(*vendor, "level_start", Fields({{"level", engine::Value(4)}}));
  WaitFor(2);
  EXPECT_EQ(Last().path, "level_start");
  EXPECT_EQ(Last().body, "level=4&gameId=tb&userID=u1");
}

TEST_F(OrvixVendorTest, AdEventsGoOutByTheirKnownTypes) {
  std::shared_ptr<OrvixVendor> vendor = Start();
  struct Case {
    const char* event;
    const char* path;
    const char* body;
  };
  const Case cases[] = {
      {"banner", "adEvent", "adType=native&adStatus=show&gameId=tb&userID=u1"},
      {"banner_no_fill", "adEvent", "adType=banner&adStatus=nofill&gameId=tb&userID=u1"},
      {"interstitial", "adEvent", "adType=intersial&adStatus=show&gameId=tb&userID=u1"},
      {"rewarded_no_fill", "adEvent", "adType=reward&adStatus=nofill&gameId=tb&userID=u1"},
  };
  std::size_t sent = 1;
  for (const Case& c : cases) {
    // The placement is given but appears in none of the expected bodies: these four events are
    // reduced to a type and a status.
    Event(*vendor, c.event, Fields({{"placement", engine::Value("home")}}));
    WaitFor(++sent);
    EXPECT_EQ(Last().path, c.path) << c.event;
    EXPECT_EQ(Last().body, c.body) << c.event;
  }
  // A null value leaves out its own field only; the rest of the report goes.
  Event(*vendor, "interstitial_load",
        Fields({{"ad_network", engine::Value()}, {"placement", engine::Value("level end")}}));
  WaitFor(++sent);
  EXPECT_EQ(Last().path, "interstitial_load");
  // The space in "level end" is sent percent-encoded, as %20.
  EXPECT_EQ(Last().body, "placement=level%20end&gameId=tb&userID=u1");
}

TEST_F(OrvixVendorTest, ASignInReportsUnderThePreviousIdAndNamesTheLaterOnes) {
  engine::Preferences::Get().SetString(OrvixVendor::kUserIdKey, "B");
  openReply_ = "not json";
  testing_support::ExpectLoggedError("");
  std::shared_ptr<OrvixVendor> vendor = Start();
  EXPECT_EQ(vendor->userId, "B") << "an unreadable reply changes nothing";
  vendor->OnUserLogin("");
  // The empty id before it sends nothing, so this sign-in is the second report. It still carries
  // userID=B; A is used from the next report on.
  vendor->OnUserLogin("A");
  WaitFor(2);
  EXPECT_EQ(Last().path, "userLogin/");
  EXPECT_EQ(Last().body, "authId=A&gameId=tb&userID=B");
  EXPECT_EQ(engine::Preferences::Get().GetString(OrvixVendor::kUserIdKey), "A");
  Event(*vendor, "level_end");
  WaitFor(3);
  EXPECT_EQ(Last().body, "gameId=tb&userID=A");
}

TEST_F(OrvixVendorTest, TheQuitReportsTheDaysAverageSession) {
  engine::Preferences& prefs = engine::Preferences::Get();
  // Three hours before the fixed clock but on the same date, so the stored time and count are
  // carried on.
  prefs.SetString(OrvixVendor::kDateKey, std::to_string(engine::DateTime::FromCivil(2026, 3, 2, 7, 0).Micros()));
  prefs.SetFloat(OrvixVendor::kLastSessionTimeKey, 100);
  prefs.SetInt(OrvixVendor::kPlayInDateCountKey, 2);
  std::shared_ptr<OrvixVendor> vendor = Start();
  EXPECT_EQ(vendor->lastSessionTime, 100);
  // 50 s of game time since the start.
  vendor->initTimePoint = engine::time::Seconds() - 50;
  vendor->OnApplicationQuit();
  WaitFor(2);
  EXPECT_EQ(Last().path, "closeApp/");
  // The stored 100 s and the new 50 s make 150 s over 2 + 1 sessions, an average of 50.
  EXPECT_EQ(Last().body, "avgSession=50&gameId=tb&userID=u1");
  // The tolerance allows for the small rounding of a stored float and of the clock.
  EXPECT_NEAR(prefs.GetFloat(OrvixVendor::kLastSessionTimeKey), 150, 0.01);
  EXPECT_EQ(prefs.GetInt(OrvixVendor::kPlayInDateCountKey), 3);
}

// The statistics are of one date: the same day of another year starts afresh.
TEST_F(OrvixVendorTest, ANewDateStartsTheDayAfreshWhateverItsDayOfTheYear) {
  engine::Preferences& prefs = engine::Preferences::Get();
  prefs.SetString(OrvixVendor::kDateKey, std::to_string(engine::DateTime::FromCivil(2025, 3, 2, 7, 0).Micros()));
  prefs.SetFloat(OrvixVendor::kLastSessionTimeKey, 100);
  prefs.SetInt(OrvixVendor::kPlayInDateCountKey, 2);
  std::shared_ptr<OrvixVendor> vendor = Start();
  EXPECT_EQ(vendor->lastSessionTime, 0);
  EXPECT_EQ(vendor->playInDateCount, 0);
  // The default of 9 tells a stored 0 from a key that is missing.
  EXPECT_EQ(prefs.GetInt(OrvixVendor::kPlayInDateCountKey, 9), 0);
  engine::DateTime stored = engine::DateTime::FromMicros(std::stoll(prefs.GetString(OrvixVendor::kDateKey)));
  EXPECT_EQ(stored.Date(), engine::time::Now().Date()) << "today is the new day";
}

}  // namespace
}  // namespace orvix::tracking
