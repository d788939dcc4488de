/*
 * Checks what the Firebase sink passes on to the analytics service, and when. Events reach the
 * sink through TrackingManager or directly by OnEvent; until the backend is ready they wait in
 * pendingEvents, and its readiness sends them out ahead of later ones. A recorder installed as the
 * analytics service turns each call into one line of text, so the tests compare whole lists of
 * lines. The last test checks that a group of other sinks leaves this list empty.
 */
#include "framework/tracking/firebase_tracking_vendor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/framework_test.h"
#include "framework/online/backend/firebase_manager.h"
#include "framework/tracking/attribution_hooks.h"
#include "framework/tracking/inert_tracking_vendors.h"
#include "framework/tracking/tracking_helper.h"
#include "framework/tracking/tracking_manager.h"
#include "logged_errors.h"
#include "services/analytics/analytics_service.h"
#include "services/backend/backend.h"

namespace orvix::tracking {
namespace {

// The backend's analytics as a list of "name", "name value=5" or "name [key:kind=value ...]" lines.
class RecordedAnalytics : public services::AnalyticsService {
 public:
  // SetAnalyticsBackend takes the recorder over, so the lines live in the fixture, where the tests
  // can still read them.
  explicit RecordedAnalytics(std::vector<std::string>& lines) : lines_(lines) {}

  void LogEvent(const std::string& name) override { lines_.push_back(name); }
  void LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value) override {
    lines_.push_back(name + " " + parameterName + "=" + std::to_string(value));
  }
  // An empty list still gives brackets, as in "only_nulls [ ]", which tells this overload apart
  // from the one that takes a name alone.
  void LogEvent(const std::string& name, const std::vector<services::AnalyticsParameter>& parameters) override {
    std::string line = name + " [";
    for (const services::AnalyticsParameter& parameter : parameters) {
      line += " " + parameter.name + ":" + Describe(parameter.value);
    }
    lines_.push_back(line + " ]");
  }

 private:
  // The kind is written out because the value alone would not show it: a text 5 and a whole 5
  // would look the same.
  static std::string Describe(const std::variant<std::string, std::int64_t, double>& value) {
    if (auto* text = std::get_if<std::string>(&value)) return "text=" + *text;
    if (auto* whole = std::get_if<std::int64_t>(&value)) return "long=" + std::to_string(*whole);
    return "double=" + TrackingHelper::ParameterText(std::get<double>(value));
  }

  std::vector<std::string>& lines_;
};

class FirebaseTrackingVendorTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    services::InstallInMemoryBackend();
    services::SetAnalyticsBackend(std::make_unique<RecordedAnalytics>(logged_));
  }

  void MakeBackendReady() {
    FirebaseManager::Init();
    Frame(6);
    ASSERT_TRUE(FirebaseManager::Initialized());
  }

  std::vector<std::string> logged_;
};

TEST_F(FirebaseTrackingVendorTest, EventsWaitForTheBackendAndGoOutFirstInArrivalOrder) {
  WriteContent("GameAssets/ThirdPartyConfig.json",
               R"({"trackingConfig": {"vendors": [{"id": 3, "className": "FirebaseTrackingVendor"}]}})");
  TrackingManager::Init();
  auto& sink = dynamic_cast<FirebaseTrackingVendor&>(*TrackingManager::Ins()->Vendors().at(0));
  TrackingManager::OnBootStep(1);
  TrackingManager::OnAuthSuccess();
  EXPECT_TRUE(logged_.empty());
  EXPECT_EQ(sink.pendingEvents.size(), 2u);

  MakeBackendReady();
  EXPECT_TRUE(sink.firebaseInitialized);
  EXPECT_TRUE(sink.pendingEvents.empty());
  // Raised once the backend is ready, so it goes straight out and must land behind the two that
  // waited.
  TrackingManager::OnBootCompleted();
  EXPECT_EQ(logged_, (std::vector<std::string>{"boot_step [ step:long=1 ]", "auth_success", "boot_completed"}));
}

TEST_F(FirebaseTrackingVendorTest, AValueGoesAloneAndOtherParametersGoByTheirKind) {
  auto sink = std::make_shared<FirebaseTrackingVendor>();
  MakeBackendReady();
  // A sink started after the backend announced itself does not wait for an announcement that has gone by.
  sink->Init();
  ASSERT_TRUE(sink->firebaseInitialized);

  // The 5 given here is the event's own value, which goes out alone and leaves the contents
  // behind. A parameter merely keyed "value", as in match_finished below, is an ordinary one among
  // the rest.
  auto valued = TrackingEvent::Create("level_up", 5);
  valued->contents.Set("ignored", 1);
  sink->OnEvent(valued);
  sink->OnEvent(TrackingEvent::Create("match_finished",
                                      {"success", true, "level", 5, "value", 0.0012, "big", 5000000000L, "mode", "x"}));
  auto nulls = TrackingEvent::Create("only_nulls");
  // The null is dropped, yet the event still goes through the overload with a parameter list, now
  // with nothing in it.
  nulls->contents.Set("gone", engine::Value());
  sink->OnEvent(nulls);
  EXPECT_EQ(logged_, (std::vector<std::string>{
                         "level_up value=5",
                         "match_finished [ success:text=True level:long=5 value:double=0.0012 big:long=5000000000 "
                         "mode:text=x ]",
                         "only_nulls [ ]"}));
}

TEST_F(FirebaseTrackingVendorTest, ABackendThatNeverStartsKeepsOnlyTheNewestEvents) {
  auto sink = std::make_shared<FirebaseTrackingVendor>();
  sink->Init();
  // Two events more than fit: e0 and e1 are dropped from the front, and e2 becomes the oldest one
  // kept. The two drops give one warning, not two.
  for (int i = 0; i < static_cast<int>(FirebaseTrackingVendor::kMaxPendingEvents) + 2; ++i) {
    sink->OnEvent(TrackingEvent::Create("e" + std::to_string(i)));
  }
  EXPECT_EQ(sink->pendingEvents.size(), FirebaseTrackingVendor::kMaxPendingEvents);
  EXPECT_EQ(sink->pendingEvents.front()->Name(), "e2");
  std::vector<std::string> warnings = testing_support::LoggedWarnings();
  EXPECT_EQ(
      std::ranges::count_if(warnings, [](const std::string& line) { return line.find("oldest") != std::string::npos; }),
      1);
  EXPECT_TRUE(logged_.empty());
}

TEST_F(FirebaseTrackingVendorTest, TheInertSinksPassNothingOnAndOneStartsTheAttributionAdapter) {
  int started = 0;
  AttributionHooks hooks;
  hooks.adjustInit = [&started] { ++started; };
  SetAttributionHooks(hooks);
  // With the backend ready, an event passed on would not be held back for it, so the empty list at
  // the end cannot be the result of waiting.
  MakeBackendReady();
  std::vector<std::shared_ptr<TrackingVendor>> sinks = {
      std::make_shared<AdjustTrackingVendor>(), std::make_shared<AppFlyerTrackingVendor>(),
      std::make_shared<FBTrackingVendor>(), std::make_shared<GATrackingVendor>(),
      std::make_shared<LionTrackingVendor>()};
  for (const auto& sink : sinks) {
    sink->Init();
    sink->OnEvent(TrackingEvent::Create("level_up", {"level", 2}));
  }
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(logged_.empty());
}

}  // namespace
}  // namespace orvix::tracking
