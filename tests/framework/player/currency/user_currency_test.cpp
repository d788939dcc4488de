/*
 * Checks how currencies clamp, report, regrow, persist and sync to the player's document. Most
 * tests install a small currency definition file first, then change amounts through AddValue or
 * SetValue and compare the value with the part's events and with what a recording analytics vendor
 * received. Regrowth is driven by hand: the clock is moved, Tick runs one step, and the time left
 * to the deadline is read back. The cloud tests add a remote document, which has to be loaded
 * before changes can reach it.
 */
#include "framework/player/currency/user_currency.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/player/player_fixture.h"
#include "framework/player/profile/user_data.h"
#include "framework/tracking/recording_vendor.h"
#include "framework/tracking/tracking_event.h"
#include "framework/tracking/tracking_manager.h"

namespace orvix {
namespace {

using engine::DateTime;
using engine::ParseJson;
using engine::Value;

constexpr int kCoin = 1001;
constexpr int kLife = 1002;
constexpr int kGem = 1010;

// Coins capped at 100, five lives that regrow one every 600 s, and gems kept off the player's document.
const char* const kCurrencies = R"({"currencies": [
    {"id": 1001, "name": "Coin", "initialValue": 30, "maxValue": 100},
    {"id": 1002, "name": "Life", "initialValue": 5, "growOverTime": true, "growMaxValue": 5, "growPeriod": 600},
    {"id": 1010, "name": "Gem", "initialValue": 0, "sync": false}]})";
// The same definitions without gems. Swapping this in before a restart leaves a saved currency
// with no definition.
const char* const kWithoutGems = R"({"currencies": [
    {"id": 1001, "name": "Coin", "initialValue": 30, "maxValue": 100},
    {"id": 1002, "name": "Life", "initialValue": 5, "growOverTime": true, "growMaxValue": 5, "growPeriod": 600}]})";

class UserCurrencyTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // The spends and gains are read from what reaches an analytics sink.
    tracking::RegisterTestVendors();
    // The vendor is named by its class as text, so the test vendors are registered before Init
    // builds the list from this file.
    WriteContent("GameAssets/ThirdPartyConfig.json",
                 R"({"trackingConfig": {"vendors": [{"id": 1, "className": "RecordingVendor"}]}})");
    tracking::TrackingManager::Init();
  }
  // Called before the test first touches UserCurrency, or just before a restart, so that the part
  // is built from these definitions.
  void UseOwnCurrencies(const char* definitions = kCurrencies) {
    WriteContent("GameAssets/GameDefinitionAsset.json", definitions);
  }
  // Counts the part's used and added events.
  void CountEvents() {
    std::shared_ptr<UserCurrency> part = UserCurrency::Ins();
    part->OnCurrencyUsed.Add([this](Currency& currency, UnitApplyType) { events_.push_back("used " + currency.name); });
    part->OnCurrencyAdded.Add(
        [this](Currency& currency, UnitApplyType) { events_.push_back("added " + currency.name); });
  }
  // Turns negative once the deadline has passed; a full currency keeps such a past deadline.
  static double SecondsToDeadline(const Currency& currency) { return currency.LastSeconds(); }
  // The frames after the step give calls to the timer backend time to answer before the test reads
  // the result.
  void Tick(Currency& currency) {
    currency.UpdateGrow();
    Frame(10);
  }

  // "Coin -5" for a spend, "Coin +5" for a gain, in the order the sink got them.
  static std::vector<std::string> Reports() {
    std::vector<std::string> reports;
    for (const auto& sent : Sink().events) {
      const engine::Value* value = sent->contents.Find("value");
      const engine::Value* name = sent->contents.Find("virtual_currency_name");
      if (!value || !name) continue;
      const bool spent = sent->Name() == "spend_virtual_currency";
      if (!spent && sent->Name() != "earn_virtual_currency") continue;
      reports.push_back(name->AsString() + (spent ? " " : " +") + std::to_string(value->AsInt()));
    }
    return reports;
  }
  static void ClearReports() { Sink().events.clear(); }
  // SetUp configures a single vendor, so index 0 is the recorder. A missing vendor or one of
  // another type throws here and fails the test.
  static tracking::RecordingVendor& Sink() {
    return dynamic_cast<tracking::RecordingVendor&>(*tracking::TrackingManager::Ins()->Vendors().at(0));
  }
  std::vector<std::string> events_;
};

// Runs without UseOwnCurrencies, so it checks the content that the fixture provides. Ids are not
// written out: Life is found by name, then looked up again by the id it reports.
TEST_F(UserCurrencyTest, AFreshPlayerHasTheNineCurrenciesAndFiveLives) {
  std::vector<std::string> names;
  for (const auto& currency : UserCurrency::Currencies()) names.push_back(currency->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Coin", "Life", "Decor", "Hint", "Freeze", "Shuffle", "ThrowOut", "Magnet",
                                             "Clock"}));
  std::shared_ptr<Currency> life = UserCurrency::Get("Life");
  ASSERT_TRUE(life);
  EXPECT_EQ(life->Value(), 5);
  EXPECT_EQ(UserCurrency::Get(life->Id()), life);
  ASSERT_EQ(UserCurrency::GrowableCurrencies().size(), 1u);
  EXPECT_EQ(UserCurrency::GrowableCurrencies()[0], life);
  EXPECT_EQ(UserCurrency::Get("life"), nullptr) << "names are exact";
  EXPECT_EQ(UserCurrency::Get(4242), nullptr);
}

TEST_F(UserCurrencyTest, ChangesAreClampedAndOnlyRealOnesAreReported) {
  UseOwnCurrencies();
  // The modifier is the change that really took place, not the one asked for: 3 with -5 added
  // stops at 0, so the modifier is -3, and the event and the report follow that number.
  struct Case {
    double start;
    double add;
    double value;
    double modifier;
    std::vector<std::string> events;
    std::vector<std::string> reports;
  };
  const Case cases[] = {
      {3, -5, 0, -3, {"used Coin"}, {"Coin -3"}},
      {96, 10, 100, 4, {"added Coin"}, {"Coin +4"}},
      {50, 2.7, 52.7, 2.7, {"added Coin"}, {"Coin +2"}},
      {0, -1, 0, 0, {}, {}},
      {100, 1, 100, 0, {}, {}},
  };
  CountEvents();
  std::shared_ptr<Currency> coin = UserCurrency::Get(kCoin);
  std::vector<std::string> heard;
  coin->Subscribe(LogTo("Coin", heard));
  EXPECT_EQ(heard.size(), 1u) << "told at once";
  for (const Case& c : cases) {
    // Setting the start value may leave traces of its own, so the logs are cleared after it and
    // before the change under test.
    coin->SetValue(c.start);
    events_.clear();
    ClearReports();
    heard.clear();
    coin->SetNewValueChanged(false);
    // Raised by hand so that a cleared flag proves a save, even in the rows where the amount does
    // not move.
    UserCurrency::Ins()->dirty = true;
    coin->AddValue(c.add, true, UnitApplyType::Single);
    EXPECT_DOUBLE_EQ(coin->Value(), c.value) << c.start << " + " << c.add;
    EXPECT_NEAR(coin->Modifier(), c.modifier, 1e-9);
    EXPECT_DOUBLE_EQ(coin->LastValue(), c.start);
    EXPECT_EQ(events_, c.events);
    EXPECT_EQ(Reports(), c.reports);
    // Even a change the bounds absorb tells the widgets and honours the save.
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(coin->NewValueChanged());
    EXPECT_FALSE(UserCurrency::Ins()->dirty) << "saved at once";
  }

  // Adding zero differs from a change that the bounds absorb: it returns without telling
  // subscribers, marking a new value or saving, although a save was asked for.
  heard.clear();
  coin->SetNewValueChanged(false);
  UserCurrency::Ins()->dirty = true;
  coin->AddValue(0, true, UnitApplyType::Single);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(coin->NewValueChanged());
  EXPECT_TRUE(UserCurrency::Ins()->dirty) << "nothing was saved";

  // SetValue clamps too, but it counts as a new starting point: the last value becomes the clamped
  // 100, the modifier is 0 and no event is raised.
  coin->SetValue(1000);
  EXPECT_EQ(coin->Value(), 100);
  EXPECT_EQ(coin->Modifier(), 0);
  EXPECT_EQ(coin->LastValue(), 100);
  EXPECT_TRUE(events_.empty());
}

TEST_F(UserCurrencyTest, OnlyASpendFromTheCeilingStartsTheRegrowthDeadline) {
  UseOwnCurrencies();
  std::shared_ptr<Currency> life = UserCurrency::Get(kLife);
  life->AddValue(-1, false, UnitApplyType::Single);
  EXPECT_NEAR(SecondsToDeadline(*life), 600, 1);

  SetClock(Now().AddSeconds(100));
  life->AddValue(-1, false, UnitApplyType::Single);
  EXPECT_NEAR(SecondsToDeadline(*life), 500, 1) << "already below the ceiling: the running deadline stays";
  // From 3 lives to 7. The ceiling of 5 limits regrowth, not gains, and Life has no maxValue here,
  // so nothing is cut.
  life->AddValue(4, false, UnitApplyType::Single);
  EXPECT_EQ(life->Value(), 7);
  EXPECT_NEAR(SecondsToDeadline(*life), 500, 1);

  // Above the ceiling nothing regrows, however long the deadline has passed.
  SetClock(Now().AddSeconds(3600));
  Tick(*life);
  EXPECT_EQ(life->Value(), 7);
  // From 7 to 4 crosses the ceiling of 5, which starts a fresh period of 600 s even though the old
  // deadline is long past.
  life->AddValue(-3, false, UnitApplyType::Single);
  EXPECT_EQ(life->Value(), 4);
  EXPECT_NEAR(SecondsToDeadline(*life), 600, 1) << "crossed below the ceiling again";
}

TEST_F(UserCurrencyTest, ARegrowthStepCountsWholePeriodsSinceThePassedDeadline) {
  UseOwnCurrencies();
  struct Case {
    double lives;
    double passedBy;  // seconds since the deadline; negative while it is ahead
    double grown;
    double nextIn;  // seconds from now to the next deadline
  };
  // The rows fit max(1, floor(passed / 600)) units, cut at the ceiling of 5. With 1500 s passed
  // that is 2 units, and the remainder of 300 s becomes the next wait. With 100 s passed the
  // minimum of one unit applies and the wait is a full 600 s. With 36000 s passed there would be
  // 60 units, but the five missing lives fill up and the deadline stays where it was.
  const Case cases[] = {
      {2, 100, 3, 600},       // one unit; the part of the period already gone is not carried over
      {2, 1500, 4, 300},      // two units; the remainder itself until the next
      {2, 1300, 4, 100},      // less than two periods past the deadline: two units all the same
      {2, 1200, 4, 600},      // no remainder: a whole period
      {0, 36000, 5, -36000},  // full: no new deadline
      {3, -50, 3, 50},        // not due yet
  };
  CountEvents();
  std::shared_ptr<Currency> life = UserCurrency::Get(kLife);
  for (const Case& c : cases) {
    life->SetValue(c.lives);
    // The deadline is written directly, after SetValue, so each row starts from a known distance.
    // A negative passedBy puts it ahead of the clock.
    life->growTime->localTime = Now().AddSeconds(-c.passedBy);
    Tick(*life);
    EXPECT_EQ(life->Value(), c.grown) << c.lives << " lives, " << c.passedBy << " s past";
    EXPECT_NEAR(SecondsToDeadline(*life), c.nextIn, 1) << c.lives << " lives, " << c.passedBy << " s past";
  }
  EXPECT_TRUE(events_.empty()) << "regrowth is no gain";
  EXPECT_TRUE(Reports().empty());
}

TEST_F(UserCurrencyTest, LivesRegrowAcrossARestart) {
  std::shared_ptr<Currency> life = UserCurrency::Get("Life");
  // Saved at once, because the restart that follows has to find 3 lives and the running deadline.
  life->AddValue(-2, true, UnitApplyType::Single);
  EXPECT_EQ(life->Value(), 3);
  const double period = life->Definition()->growPeriod;
  EXPECT_NEAR(SecondsToDeadline(*life), period, 1);

  RestartPlayer();
  // The deadline was one period after the spend, so it is now about three periods gone. That is
  // enough for both missing lives, and the step stops at five.
  SetClock(Now().AddSeconds(4 * period));
  UserCurrency::UpdateLogin();
  // Looked up afresh, since the pointer taken before the restart belongs to the previous player's
  // part.
  std::vector<std::shared_ptr<Currency>> growing = UserCurrency::GrowableCurrencies();
  ASSERT_EQ(growing.size(), 1u);
  EXPECT_EQ(growing[0]->Value(), 3) << "nothing grows until the step runs";
  Tick(*growing[0]);
  EXPECT_EQ(UserCurrency::Get("Life")->Value(), 5);

  // Written out explicitly so that the second restart proves that the regrown lives persist too.
  UserCurrency::Ins()->Save();
  RestartPlayer();
  EXPECT_EQ(UserCurrency::Get("Life")->Value(), 5);
}

TEST_F(UserCurrencyTest, ACurrencyWhoseDefinitionIsGoneStaysSavedButIsFoundByNoLookup) {
  UseOwnCurrencies();
  UserCurrency::Get(kGem)->AddValue(40, true, UnitApplyType::Single);
  UserCurrency::Get(kCoin)->AddValue(5, true, UnitApplyType::Single);

  UseOwnCurrencies(kWithoutGems);
  RestartPlayer();
  EXPECT_EQ(UserCurrency::Get(kGem), nullptr);
  EXPECT_EQ(UserCurrency::Get("Gem"), nullptr);
  EXPECT_EQ(UserCurrency::Currencies().size(), 2u);
  EXPECT_EQ(UserCurrency::Get(kCoin)->Value(), 35) << "the others load as saved";
  EXPECT_TRUE(UserCurrency::Ins()->idMaps.Contains(kGem));
  // This save happens while gems have no definition. It must write their entry back untouched,
  // otherwise the 40 gems would be missing once the definition returns.
  UserCurrency::Ins()->Save();

  UseOwnCurrencies();
  RestartPlayer();
  ASSERT_TRUE(UserCurrency::Get("Gem"));
  EXPECT_EQ(UserCurrency::Get(kGem)->Value(), 40);
}

TEST_F(UserCurrencyTest, AFailedTimerCallAbandonsTheStepAndLetsTheNextTickTryAgain) {
  UseOwnCurrencies();
  UseServerTimers(true);
  std::shared_ptr<Currency> life = UserCurrency::Get(kLife);
  // Cut off before the spend, so that the call starting the deadline on the server is the one that
  // fails. The spend itself still stands: 5 lives become 4.
  backend_.functions->unreachable = true;
  life->AddValue(-1, false, UnitApplyType::Single);
  Frame(10);
  EXPECT_EQ(life->Value(), 4);

  // The failed deadline start left no mark behind: the step runs, and the server would count from midnight.
  SetClock(Now().AddSeconds(1));
  Tick(*life);
  EXPECT_EQ(life->Value(), 5);

  // A step whose deadline read fails is abandoned, and the next tick tries again.
  life->AddValue(-2, false, UnitApplyType::Single);
  Frame(10);
  SetClock(Now().AddSeconds(10));
  Tick(*life);
  EXPECT_EQ(life->Value(), 3);
  backend_.functions->unreachable = false;
  // The server now says that the deadline passed 100 s ago, which is worth one life: 3 becomes 4.
  // The second answer confirms the new deadline of 600 s for currency 1002. Both must be ready
  // before the tick that asks for them.
  Answer("syncdate-get", R"({"seconds": -100})");
  Answer("syncdate-pushseconds", R"([{"id": 1002, "seconds": 600}])");
  Tick(*life);
  EXPECT_EQ(life->Value(), 4);
  EXPECT_NEAR(SecondsToDeadline(*life), 600, 1);
}

// With cloud storage on: the currencies' entries of the player's document.
class UserCurrencyCloudTest : public UserCurrencyTest {
 protected:
  // Stops short of loading the document, so a test can first make an early change or store a
  // document of its own.
  void SetUp() override {
    UserCurrencyTest::SetUp();
    UseOwnCurrencies();
    UseCloud(true);
    UserCurrency::Ins()->CreateRemoteUpdater();
  }
};

TEST_F(UserCurrencyCloudTest, EveryChangeAndEveryRegrownLifeReachesTheDocument) {
  // Before the document has loaded a change writes nothing, and is no error.
  UserCurrency::Get(kCoin)->AddValue(-10, false, UnitApplyType::Single);
  // No document exists yet, so loading creates one from the amounts in memory. That is how the
  // early spend still shows up as 20 coins, although it queued no write.
  LoadDocument();
  Flush();
  EXPECT_EQ(Stored()["Currencies"], ParseJson(R"({"1001": 20.0, "1002": 5.0, "1010": 0.0})"))
      << "every currency at creation, synchronised or not";

  std::shared_ptr<Currency> life = UserCurrency::Get(kLife);
  life->AddValue(-2, false, UnitApplyType::Single);
  UserCurrency::Get(kGem)->AddValue(3, false, UnitApplyType::Single);
  Flush();
  EXPECT_EQ(Stored()["Currencies"]["1002"], Value(3.0));
  EXPECT_EQ(Stored()["Currencies"]["1010"], Value(0.0)) << "not synchronised";

  // The spend from 5 to 3 set a deadline 600 s ahead, so 700 s later it is 100 s past and one life
  // regrows.
  SetClock(Now().AddSeconds(700));
  Tick(*life);
  EXPECT_EQ(life->Value(), 4);
  Flush();
  EXPECT_EQ(Stored()["Currencies"]["1002"], Value(4.0)) << "a regrown life is kept by the next sync";
}

TEST_F(UserCurrencyCloudTest, AnExistingDocumentGivesTheSynchronisedAmountsOnly) {
  // Stored before loading, so the part takes values from it instead of creating one. The 500 coins
  // are cut to the maximum of 100, the 9 gems are ignored because gems do not sync, and the
  // unknown id 77 does no harm.
  backend_.documents->Put(kDocument, ParseJson(R"({"Currencies": {"1001": 500, "1002": 2, "1010": 9, "77": 1}})"));
  CountEvents();
  LoadDocument();
  EXPECT_EQ(UserCurrency::Get(kCoin)->Value(), 100) << "clamped";
  EXPECT_EQ(UserCurrency::Get(kLife)->Value(), 2);
  EXPECT_EQ(UserCurrency::Get(kGem)->Value(), 0);
  EXPECT_TRUE(events_.empty());
  Flush();
  // Memory holds 100 by now, so a write-back of the clamped amount would show here.
  EXPECT_EQ(Stored()["Currencies"]["1001"], Value(500)) << "taking values writes nothing back";
}

}  // namespace
}  // namespace orvix
