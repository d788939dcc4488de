/*
 * Drives the static tracking calls against recording sinks and checks what reaches them: which
 * sinks, in what order, with which keys and values. A test passes a config to Start, which stores
 * it as content and runs Init, then sends events and reads either the shared journal, for the
 * order across sinks, or the first sink's kept events, for their contents. The journal is static
 * and outlives a test, so SetUp clears it. Sent and Last look into the manager's sinks and work
 * only after Start. AttributionTest adds hooks that log adapter calls, to be compared with the
 * events sent for the same revenue.
 */
#include "framework/tracking/tracking_manager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/device/preferences.h"
#include "framework/data/save/null_reference_error.h"
#include "framework/framework_test.h"
#include "framework/tracking/attribution_hooks.h"
#include "framework/tracking/tracking_ads_event.h"
#include "framework/tracking/tracking_helper.h"
#include "logged_errors.h"
#include "recording_vendor.h"

namespace orvix::tracking {
namespace {

using engine::Value;

// Sink 1 is a default sink, sink 2 only gets the events routed to it by name.
constexpr const char* kTwoSinks = R"({"vendors": [
  {"id": 1, "name": "main", "className": "RecordingVendor"},
  {"id": 2, "name": "side", "className": "RecordingVendor", "asDefault": false}]})";

class TrackingManagerTest : public testing_support::FrameworkTest {
 protected:
  // The sink classes are registered before a test calls Start, because Init finds them by name: a
  // className of "RecordingVendor" stands for "orvix.tracking.RecordingVendor".
  void SetUp() override {
    FrameworkTest::SetUp();
    RegisterTestVendors();
    RecordingVendor::Journal().clear();
  }

  // Takes the trackingConfig object alone and wraps it in the outer document. The file has to be
  // written before Init. A second Init in the same test makes no new sinks, so one test can use
  // one config.
  void Start(const std::string& trackingConfig) {
    WriteContent("GameAssets/ThirdPartyConfig.json", R"({"trackingConfig": )" + trackingConfig + "}");
    TrackingManager::Init();
  }

  // The index is a position among the sinks that were made, not a configured id; disabled or
  // failed entries take no position. A wrong index throws from at(), and a sink of another class
  // throws std::bad_cast from the reference cast.
  RecordingVendor& Sink(std::size_t index) {
    return dynamic_cast<RecordingVendor&>(*TrackingManager::Ins()->Vendors().at(index));
  }
  // The events the first sink got.
  const std::vector<std::shared_ptr<TrackingEvent>>& Sent() { return Sink(0).events; }
  // Needs at least one event at the first sink, since back() on an empty vector is undefined.
  const TrackingEvent& Last() { return *Sent().back(); }

  // Keeps the stored order, so comparing with a list checks the order of the parameters as well as
  // their presence.
  static std::vector<std::string> Keys(const TrackingEvent& trackingEvent) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : trackingEvent.contents) keys.push_back(key);
    return keys;
  }
  // A missing key gives the text "<absent>" rather than a null value, so an IsNull check passes
  // only when the key is there and holds null.
  static Value Param(const TrackingEvent& trackingEvent, const std::string& key) {
    const Value* found = trackingEvent.contents.Find(key);
    return found ? *found : Value("<absent>");
  }
};

// "early" is dropped, not queued: after Start the journal holds the two inits and "late" alone.
// Sink 2 is initialised like the other but gets no "late", because it is not a default sink and
// nothing routes that name to it.
TEST_F(TrackingManagerTest, AnEventBeforeInitReachesNoSinkAndIsNotKept) {
  TrackingManager::SendEvent("early");
  TrackingManager::OnBootStep(1);
  EXPECT_FALSE(TrackingManager::Ins()->GetTrackingConfig());
  Start(kTwoSinks);
  TrackingManager::SendEvent("late");
  EXPECT_EQ(RecordingVendor::Journal(), (std::vector<std::string>{"init 1", "init 2", "event 1 late"}));
}

// Of five entries only 7 and 11 become sinks. Entry 8 is disabled, 9 names no registered class,
// and 10 names a registered class that is not a sink; the last two each log an error and do not
// stop the entries after them.
TEST_F(TrackingManagerTest, InitMakesTheEnabledSinksInOrderAndLeavesOutNamesWithoutASink) {
  testing_support::ExpectLoggedError("orvix.tracking.Missing");
  testing_support::ExpectLoggedError("Unable to cast object of type 'orvix.tracking.NotAVendor'");
  Start(R"({"vendors": [
    {"id": 7, "className": "RecordingVendor", "asDefault": false},
    {"id": 8, "className": "RecordingVendor", "enabled": false},
    {"id": 9, "className": "Missing"},
    {"id": 10, "className": "NotAVendor"},
    {"id": 11, "className": "RecordingVendor"}]})");
  const TrackingManager& hub = *TrackingManager::Ins();
  ASSERT_EQ(hub.Vendors().size(), 2u);
  EXPECT_EQ(hub.Vendors()[0]->id, 7);
  EXPECT_EQ(hub.Vendors()[1]->id, 11);
  // Being left out of the defaults does not keep a sink from being made or initialised: 7 is in
  // Vendors and in the journal, but not here.
  ASSERT_EQ(hub.Defaults().size(), 1u);
  EXPECT_EQ(hub.Defaults()[0]->id, 11);
  EXPECT_EQ(RecordingVendor::Journal(), (std::vector<std::string>{"init 7", "init 11"}));

  // The sinks are made once per process.
  TrackingManager::Init();
  // The journal is checked too, since a second Init could keep the list and still initialise the
  // old sinks again.
  EXPECT_EQ(hub.Vendors().size(), 2u);
  EXPECT_EQ(RecordingVendor::Journal().size(), 2u);
}

// A later entry replaces an earlier one of the same name, so "special" goes to sink 2 only. An
// empty list means no sink at all, not the defaults, so "silent" leaves no line. "plain" has no
// entry and goes to default sink 1.
TEST_F(TrackingManagerTest, ANamedEventGoesOnlyToItsConfiguredSinksAndTheRestToTheDefaults) {
  Start(R"({"vendors": [
      {"id": 1, "className": "RecordingVendor"},
      {"id": 2, "className": "RecordingVendor", "asDefault": false}],
    "customEvents": [
      {"name": "special", "vendorIds": [1]},
      {"name": "silent", "vendorIds": []},
      {"name": "special", "vendorIds": [2]},
      {"name": "both", "vendorIds": [2, 1]}]})");
  TrackingManager::SendEvent("special");
  TrackingManager::SendEvent("silent");
  TrackingManager::SendEvent("plain");
  // The ids are listed as 2, 1 but sink 1 is served first, so the order in vendorIds does not set
  // the order of delivery.
  TrackingManager::SendEvent("both");
  TrackingManager::OnUserLogin("user-1");
  // The quit is sent through the world, not by a call on the manager. Like the login before it, it
  // reaches default sink 1 and not sink 2.
  engine::World::Get().SendQuit();
  EXPECT_EQ(RecordingVendor::Journal(),
            (std::vector<std::string>{"init 1", "init 2", "event 2 special", "event 1 plain", "event 1 both",
                                      "event 2 both", "login 1 user-1", "quit 1"}));
  // Every sink of an event gets the one object.
  EXPECT_EQ(Sink(0).events.back(), Sink(1).events.back());
}

// The failing sink stands first, so its exception comes before the recording sink's turn. The
// exception is logged and neither leaves SendEvent nor ends the delivery.
TEST_F(TrackingManagerTest, AFailingSinkDoesNotKeepTheEventFromTheNextOne) {
  Start(R"({"vendors": [{"id": 1, "className": "FailingVendor"}, {"id": 2, "className": "RecordingVendor"}]})");
  testing_support::ExpectLoggedError("sink is down");
  TrackingManager::SendEvent("level_up");
  EXPECT_EQ(RecordingVendor::Journal().back(), "event 2 level_up");
}

// The event's own level 5 wins over the default 9. Defaults for absent keys are added after the
// event's own, which gives level, then build. Setting "build" twice keeps the last value,
// "release".
TEST_F(TrackingManagerTest, DefaultParametersFillOnlyTheKeysAnEventLacks) {
  Start(kTwoSinks);
  TrackingManager::SetDefaultEventParameters("level", 9);
  TrackingManager::SetDefaultEventParameters("build", "beta");
  TrackingManager::SetDefaultEventParameters("build", "release");
  // A null default is refused with an exception and leaves nothing behind: the key list below has
  // no "user".
  EXPECT_THROW(TrackingManager::SetDefaultEventParameters("user", Value()), NullReferenceError);
  TrackingManager::SendEvent("level_up", {"level", 5});
  EXPECT_EQ(Keys(Last()), (std::vector<std::string>{"level", "build"}));
  EXPECT_EQ(Param(Last(), "level"), Value(5));
  EXPECT_EQ(Param(Last(), "build"), Value("release"));
}

TEST_F(TrackingManagerTest, PairListsDropNullValuesOddItemsAndKeysThatAreNotTexts) {
  // One list of alternating keys and values, with the keys and values that should be left, in
  // order.
  struct Case {
    PairList pairs;
    std::vector<std::string> keys;
    std::vector<Value> values;
  };
  // Row one ends in a key without a value, which is dropped. Row two loses the pair with the null
  // value. In row three the repeated "a" takes the last value, 3, but keeps its first place, so
  // the values read 3, 2. In row four a bad key is skipped together with its value, so "c" still
  // pairs with true.
  const Case cases[] = {
      {{"a", 1, "b"}, {"a"}, {1}},
      {{"a", Value(), "b", 2}, {"b"}, {2}},
      {{"a", 1, "b", 2, "a", 3}, {"a", "b"}, {3, 2}},
      {{5, 1, Value(), 2, "c", true}, {"c"}, {true}},
  };
  // Both messages come from the last row, one for each key that is not a text.
  testing_support::ExpectLoggedError("key 5 is not a text");
  testing_support::ExpectLoggedError("key null is not a text");
  for (const Case& test : cases) {
    TrackingParameters parsed = TrackingHelper::ParseParameters(test.pairs);
    std::vector<std::string> keys;
    std::vector<Value> values;
    // Walks the parsed parameters in their stored order, so the comparison also catches a repeated
    // key that moved to the end.
    for (const auto& [key, value] : parsed) {
      keys.push_back(key);
      values.push_back(value);
    }
    EXPECT_EQ(keys, test.keys);
    EXPECT_EQ(values, test.values);
  }
}

TEST_F(TrackingManagerTest, AnEventPrintsItsNameAndParametersInOrder) {
  auto made = TrackingEvent::Create("btn_click", {"name", "play", "first", true, "price", 0.5, "count", 3});
  // Booleans print with a capital letter, and a bar follows every pair, the last one included.
  EXPECT_EQ(made->ToString(), "<btn_click> (name,play)|(first,True)|(price,0.5)|(count,3)|");
  // The code depends on the name alone: the two events carry different contents and still agree.
  EXPECT_EQ(made->NameCode(), TrackingEvent::Create("btn_click", 4)->NameCode());
  EXPECT_EQ(*TrackingEvent::Create("btn_click", 4)->value, 4);
  // A pair list leaves the single value unset; only the form made with a number fills it.
  EXPECT_FALSE(made->value);
}

// Level and LevelMode are state kept by the manager. They begin as 1 and "Normal" and take the
// level and mode of the reported call, which later revenue events then carry.
TEST_F(TrackingManagerTest, LevelEntriesKeepTheLevelContextAndLeaveOutAnAbsentScore) {
  Start(kTwoSinks);
  EXPECT_EQ(TrackingManager::Level(), 1);
  EXPECT_EQ(TrackingManager::LevelMode(), "Normal");
  TrackingManager::OnLevelStart(12, "DailyPuzzle", 3);
  EXPECT_EQ(Last().Name(), "level_start");
  // Without a score the key is missing altogether, not present with a null. The start event also
  // repeats the level under "value", which the fail and restart events do not have.
  EXPECT_EQ(Keys(Last()), (std::vector<std::string>{"level", "value", "level_mode", "attempt_num"}));
  EXPECT_EQ(Param(Last(), "value"), Value(12));
  EXPECT_EQ(TrackingManager::Level(), 12);
  EXPECT_EQ(TrackingManager::LevelMode(), "DailyPuzzle");

  TrackingManager::OnLevelStart(13, "Normal", 1, 250);
  EXPECT_EQ(Param(Last(), "level_score"), Value(250));
  TrackingManager::OnLevelFail(14, "Normal", 2);
  EXPECT_EQ(Keys(Last()), (std::vector<std::string>{"level", "level_mode", "attempt_num"}));
  TrackingManager::OnLevelRestart(15, "Hard", 4, 7);
  EXPECT_EQ(Last().Name(), "level_restart");
  EXPECT_EQ(Keys(Last()), (std::vector<std::string>{"level", "level_mode", "attempt_num", "level_score"}));
  EXPECT_EQ(TrackingManager::Level(), 15);
}

// The halves tell the rounding rules apart: 2.5 gives 2 and 3.5 gives 4, where rounding half up
// would give 3 and 4, and cutting off would give 2 and 3.
TEST_F(TrackingManagerTest, ALevelEndReportsBothEventsWithThePlayTimeRoundedHalfToEven) {
  Start(kTwoSinks);
  for (auto [seconds, expected] : {std::pair{2.5, 2}, std::pair{3.5, 4}, std::pair{1.2, 1}}) {
    // Each start begins the play time anew. Otherwise the second round would report 6, the sum of
    // 2.5 and 3.5, instead of 4.
    TrackingManager::OnLevelStart(4, "Normal", 1);
    engine::time::Advance(seconds);
    TrackingManager::OnLevelEnd(4, "Normal", 1, 30, false);
    // Guards the index two lines of events back, since the size is unsigned and would wrap below
    // zero.
    ASSERT_GE(Sent().size(), 2u);
    // One call sends two events, level_end first and level_complete last, so the former is next to
    // last.
    const TrackingEvent& end = *Sent()[Sent().size() - 2];
    EXPECT_EQ(end.Name(), "level_end");
    EXPECT_EQ(Last().Name(), "level_complete");
    EXPECT_EQ(Keys(end), (std::vector<std::string>{"level", "value", "level_mode", "attempt_num", "play_time",
                                                   "level_score", "success"}));
    EXPECT_EQ(Param(end, "play_time"), Value(expected)) << seconds;
    EXPECT_EQ(Param(Last(), "play_time"), Value(expected));
    EXPECT_EQ(Param(Last(), "success"), Value(false));
  }
}

// The stored count is raised first and then judged: 0 becomes 1 and is silent, 1 becomes 2 and 29
// becomes 30 and are sent, 30 becomes 31 and is silent. Counting goes on past the last reported
// day.
TEST_F(TrackingManagerTest, TheLoginDayCounterReportsOnlyTheSecondToTheThirtiethDay) {
  Start(kTwoSinks);
  engine::Preferences& preferences = engine::Preferences::Get();
  struct Case {
    int stored;
    bool sent;
  };
  for (Case test : {Case{0, false}, Case{1, true}, Case{29, true}, Case{30, false}}) {
    preferences.SetInt("rizevacore_played_day", test.stored);
    std::size_t before = Sent().size();
    TrackingManager::OnFirstLoginDay();
    EXPECT_EQ(preferences.GetInt("rizevacore_played_day"), test.stored + 1);
    ASSERT_EQ(Sent().size(), before + (test.sent ? 1 : 0)) << test.stored;
    if (test.sent) EXPECT_EQ(Param(Last(), "day"), Value(test.stored + 1));
  }
  // The count outlives the run.
  engine::Preferences::ResetShared();
  // The shared object was dropped, so 31, left by the last case, has to come from what was stored.
  EXPECT_EQ(engine::Preferences::Get().GetInt("rizevacore_played_day"), 31);
}

// The count goes up before the check, so a stored 69 is reported as 70, while the next match is
// counted as 71 and not reported.
TEST_F(TrackingManagerTest, TheMatchCounterReportsTheFirstSeventyMatches) {
  Start(kTwoSinks);
  TrackingManager::OnMatchFinished();
  EXPECT_EQ(Param(Last(), "count"), Value(1));
  engine::Preferences::Get().SetInt("rizevacore_match_count", 69);
  TrackingManager::OnMatchFinished();
  EXPECT_EQ(Param(Last(), "count"), Value(70));
  TrackingManager::OnMatchFinished();
  EXPECT_EQ(Sent().size(), 2u);
  EXPECT_EQ(engine::Preferences::Get().GetInt("rizevacore_match_count"), 71);
  // A count at its limit stays there and is not reported as a small or negative one.
  engine::Preferences::Get().SetInt("rizevacore_match_count", INT_MAX);
  // Adding one to INT_MAX would overflow a signed int, which is undefined, so the count has to
  // stop before the addition.
  TrackingManager::OnMatchFinished();
  EXPECT_EQ(Sent().size(), 2u);
  EXPECT_EQ(engine::Preferences::Get().GetInt("rizevacore_match_count"), INT_MAX);
}

// An ad event writes its network and placement even when they are unknown, as keys with a null
// value. This differs from pair lists, where a null value removes the pair.
TEST_F(TrackingManagerTest, AdEventsKeepAnUnknownNetworkAndPlainOnesLeaveItOut) {
  Start(kTwoSinks);
  TrackingManager::OnRewardAdsComplete(std::nullopt, "revive", "continue");
  // The sink receives the base type. The cast proves that the ad class itself arrived, and
  // ASSERT_TRUE stops the test before a null pointer is used.
  auto ads = std::dynamic_pointer_cast<TrackingAdsEvent>(Sent().back());
  ASSERT_TRUE(ads);
  EXPECT_EQ(ads->Name(), "rewarded_complete");
  EXPECT_EQ(ads->Type(), EventType::Ads);
  EXPECT_EQ(ads->GetAdsType(), AdsType::REWARDED);
  EXPECT_EQ(ads->Action(), AdsAction::RewardReceived);
  EXPECT_FALSE(ads->AdsNetwork());
  EXPECT_EQ(Keys(*ads), (std::vector<std::string>{"ad_network", "placement", "action"}));
  EXPECT_TRUE(Param(*ads, "ad_network").IsNull());

  TrackingManager::OnBannerLoad("stub", std::nullopt);
  EXPECT_EQ(Last().Name(), "banner_load");
  EXPECT_TRUE(Param(Last(), "placement").IsNull());

  TrackingManager::OnNativeLoadFailed(std::nullopt, "home");
  // A failed native load goes out as a normal event, so its unknown network leaves no key.
  EXPECT_EQ(Last().Type(), EventType::Normal);
  EXPECT_EQ(Keys(Last()), std::vector<std::string>{"placement"});

  // A pair written after the network replaces it.
  auto replaced = TrackingAdsEvent::CreateAds("x", AdsType::BANNER, AdsAction::Show, "a", "b", {"ad_network", "c"});
  // The pair list is applied after the network, so "c" replaces "a" while the key stays in first
  // place.
  EXPECT_EQ(Keys(*replaced), (std::vector<std::string>{"ad_network", "placement"}));
  EXPECT_EQ(Param(*replaced, "ad_network"), Value("c"));
}

TEST_F(TrackingManagerTest, RevenueReportsMapTheFormatAndCarryTheLevelContext) {
  Start(kTwoSinks);
  TrackingManager::OnLevelStart(8, "Hard", 1);
  // The match is exact in case: "INTER" is mapped, "inter" passes unchanged. "LEADER" and "BANNER"
  // both become "banner", and a format without a mapping, such as "NATIVE", is sent as it came.
  for (auto [format, sent] :
       {std::pair{"INTER", "interstitial"}, std::pair{"inter", "inter"}, std::pair{"LEADER", "banner"},
        std::pair{"BANNER", "banner"}, std::pair{"REWARDED", "rewarded_video"}, std::pair{"NATIVE", "NATIVE"}}) {
    TrackingManager::OnAdRevenueSdk(format, "USD", 0.002);
    EXPECT_EQ(Last().Name(), "ad_revenue_sdk");
    EXPECT_EQ(Param(Last(), "ad_format"), Value(sent)) << format;
  }
  EXPECT_EQ(Keys(Last()), (std::vector<std::string>{"ad_format", "level", "level_mode", "value", "currency"}));
  // The revenue call gets neither level nor mode; both come from the OnLevelStart above.
  EXPECT_EQ(Param(Last(), "level"), Value(8));
  EXPECT_EQ(Param(Last(), "level_mode"), Value("Hard"));
  EXPECT_EQ(Param(Last(), "value"), Value(0.002));
}

// Logs the calls to both adapters in one list, so that their order relative to each other can be
// checked.
class AttributionTest : public TrackingManagerTest {
 protected:
  // The hooks are set before Start, so they are in place for the first event. They write into this
  // fixture's own list, and each SetUp installs a fresh pair.
  void SetUp() override {
    TrackingManagerTest::SetUp();
    AttributionHooks hooks;
    hooks.adjustAdRevenue = [this](AdRevenueSource source, const AttributionRevenue& revenue) {
      calls.push_back("adjust " + Describe(source, revenue));
    };
    hooks.appsFlyerAdRevenue = [this](AdRevenueSource source, const AttributionRevenue& revenue) {
      calls.push_back("appsflyer " + Describe(source, revenue));
    };
    SetAttributionHooks(hooks);
    Start(kTwoSinks);
  }

  // The source's number is the index into the names, so the array has to follow the order of
  // AdRevenueSource and grow with it. The brackets make an empty ad unit visible as [].
  static std::string Describe(AdRevenueSource source, const AttributionRevenue& revenue) {
    const char* names[] = {"max", "ironsource", "admob"};
    return std::string(names[static_cast<int>(source)]) + " " + revenue.adsSourceName + " " +
           TrackingHelper::ParameterText(revenue.eventRevenue) + " " + revenue.revenueCurrency + " [" +
           revenue.adUnitName + "] " + revenue.adFormat;
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& sent : Sent()) names.push_back(sent->Name());
    return names;
  }

  std::vector<std::string> calls;
};

// One impression sends two events and calls both adapters. The impression event and the adapters
// get the raw "INTER"; only ad_revenue_sdk carries the mapped "interstitial".
TEST_F(AttributionTest, AnImpressionReachesTheAdaptersOfItsMediationOnly) {
  TrackingManager::OnAdsImpress("AppLovin", "max", "net", "unit-1", "INTER", "USD", 0.01);
  EXPECT_EQ(Names(), (std::vector<std::string>{"ad_impression", "ad_revenue_sdk"}));
  EXPECT_EQ(Keys(*Sent()[0]), (std::vector<std::string>{"ad_platform", "medium", "ad_source", "ad_unit_name",
                                                        "ad_format", "currency", "value"}));
  EXPECT_EQ(Param(*Sent()[0], "ad_format"), Value("INTER"));
  EXPECT_EQ(Param(Last(), "ad_format"), Value("interstitial"));
  TrackingManager::OnAdsImpress("ironSource", "is", "net", "unit-2", "BANNER", "EUR", 0.02);
  // The platform name is matched by case, so "applovin" belongs to no mediation and adds no
  // adapter call.
  TrackingManager::OnAdsImpress("applovin", "max", "net", "unit-3", "BANNER", "USD", 0.03);
  // For each impression the appsflyer hook comes first and gets no ad unit; the adjust hook
  // follows with it.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"appsflyer max net 0.01 USD [] INTER", "adjust max net 0.01 USD [unit-1] INTER",
                                      "appsflyer ironsource net 0.02 EUR [] BANNER",
                                      "adjust ironsource net 0.02 EUR [unit-2] BANNER"}));
}

// The limit itself still passes: 0.5 sends both events and calls both adapters, while 0.75 sends
// the error event in their place.
TEST_F(AttributionTest, AnAdmobRevenueAboveHalfAUnitIsReportedAsAnErrorOnly) {
  AdsValue paid{.AdUnit = "unit-9",
                .AdsFormat = "REWARDED",
                .AdsSourceName = "src",
                .ValueMicros = 0.5,
                .CurrencyCode = "USD",
                .PrecisionType = 2};
  TrackingManager::OnAdmobAdRevenue(paid);
  EXPECT_EQ(Names(), (std::vector<std::string>{"admob_ad_revenue", "ad_revenue_sdk"}));
  EXPECT_EQ(Keys(*Sent()[0]),
            (std::vector<std::string>{"valuemicros", "currency", "precision", "adunitid", "network"}));
  EXPECT_EQ(Param(*Sent()[0], "network"), Value("admob_native"));
  EXPECT_EQ(Param(Last(), "ad_format"), Value("rewarded_video"));
  EXPECT_EQ(calls, (std::vector<std::string>{"appsflyer admob src 0.5 USD [] REWARDED",
                                             "adjust admob src 0.5 USD [unit-9] REWARDED"}));

  paid.ValueMicros = 0.75;
  TrackingManager::OnAdmobAdRevenue(paid);
  EXPECT_EQ(Names().back(), "ad_revenue_sdk_error");
  EXPECT_EQ(Names().size(), 3u);
  EXPECT_EQ(Keys(Last()), (std::vector<std::string>{"level", "level_mode", "ad_format", "value", "currency"}));
  EXPECT_EQ(Param(Last(), "ad_format"), Value("unit-9"));
  // Still the two calls from the first report, so the refused revenue reached no adapter.
  EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace orvix::tracking
