/*
 * Follows the daily login from start-up over midnight, through pauses, overlapping logins and a
 * refusing server. A login needs Init first; it reports whether a new day began, refreshes the
 * parts when it did, and arms a timer for the next day. The hub's tick, driven here by running
 * frames, also flushes queued document writes and refills due shops. Time comes from the test
 * clock, so a test that moves it has to re-arm the timer or resume the hub itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/device/preferences.h"
#include "framework/data/actions/action_definition.h"
#include "framework/player/arena/user_arena.h"
#include "framework/player/core/core_handler.h"
#include "framework/player/gatcha/user_gatcha.h"
#include "framework/player/hub_fixture.h"
#include "framework/player/inventory/user_inventory.h"
#include "framework/player/online_rewards/user_online_reward.h"
#include "framework/player/profile/user_data.h"
#include "framework/player/quests/user_quest.h"
#include "framework/player/shops/user_shop.h"
#include "framework/player/store/user_store.h"
#include "logged_errors.h"

namespace player_test {
namespace {

using engine::DateTime;
using orvix::CoreHandler;
using orvix::UserData;

class DailyLoginTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    // One entry for each login event: true for a new day, false for a repeat on the same day.
    CoreHandler::OnLoginEvent().Add([this](bool newDay) { logins_.push_back(newDay); });
  }

  // The start-up's login step: Init, then one awaited login.
  void Start() {
    hub_ = CoreHandler::Ins();
    hub_->Init();
    Login();
  }
  // Needs hub_ to be set. The two frames are enough when no server is asked; tests with server
  // timers run more and await the task themselves.
  void Login() {
    engine::Task<void> login = hub_->DoLogin();
    Frame(2);
    ASSERT_TRUE(login.IsDone() && !login.Failed());
  }

  // A shop of one timed slot refilled every minute, and a package group renewed every day.
  void WriteTimedShopAndPackages() {
    // Two goods compete for the single slot, so a filled shop holds exactly one item.
    WriteContent("GameAssets/ShopAsset.json", R"({"groups": [
      {"id": 7002, "name": "Timed", "refreshConfig": {"enabled": true, "maxSlot": 1, "period": 1}}],
    "datas": [{"id": 7201, "name": "A", "shopId": 7002, "type": "Currency", "contentId": 1001},
              {"id": 7202, "name": "B", "shopId": 7002, "type": "Currency", "contentId": 1001}]})");
    WriteContent("GameAssets/IAPPackageAsset.json", R"({"groups": [
      {"id": 5002, "name": "Daily", "refreshConfig": {"enabled": true}}],
    "datas": [{"id": 5201, "name": "P", "groupId": 5002}]})");
  }

  // Null until a test calls Start or fetches the hub itself.
  CoreHandler* hub_ = nullptr;
  std::vector<bool> logins_;
};

TEST_F(DailyLoginTest, TheFirstLoginIsANewDayAndTheNextOneOnTheSameDayIsNot) {
  Start();
  // No time has passed, so this login still raises its event, but it reports false and leaves the
  // login day at 1.
  Login();
  EXPECT_EQ(logins_, (std::vector<bool>{true, false}));
  EXPECT_EQ(UserData::LoginDay(), 1);
  EXPECT_TRUE(hub_->nextDayLoginCall) << "the next-day timer is armed";
  EXPECT_NE(orvix::UserGatcha::Ins()->spin, nullptr) << "the new day gave today's wheel";
  EXPECT_EQ(engine::Preferences::Get().GetInt("rizevacore_played_day"), 1) << "and counted a played day";
}

TEST_F(DailyLoginTest, WithTheAppOpenOverMidnightTheLoginRepeatsHalfASecondAfterTheDeadline) {
  Start();
  SetClock(DateTime::FromCivil(2026, 3, 2, 23, 59, 59));
  // Start armed the timer with the old clock. Arming it again makes it count the one second left
  // to midnight.
  hub_->PrepareForNextDayLogin();
  Frame(80);  // 1.33 s: the deadline has passed, the gap has not
  EXPECT_EQ(logins_.size(), 1u);
  // 100 frames in all are 1.67 s, past the 1.5 s made up of one second to midnight and the
  // half-second gap.
  Frame(20);
  EXPECT_EQ(logins_, (std::vector<bool>{true, true}));
  EXPECT_EQ(UserData::LoginDay(), 2);
}

TEST_F(DailyLoginTest, APauseStopsTheTimerAndAResumeAfterTheDeadlineLogsInAtOnce) {
  Start();
  SetClock(DateTime::FromCivil(2026, 3, 2, 23, 59, 59));
  hub_->PrepareForNextDayLogin();
  hub_->OnAppPause(true);
  EXPECT_FALSE(hub_->nextDayLoginCall);
  // Two seconds, long enough for the login to have come if the pause had left the timer running.
  Frame(120);
  EXPECT_EQ(logins_.size(), 1u) << "no login while paused";
  // The deadline passed during the pause, so the resume logs in at once and does not wait for a
  // new timer.
  hub_->OnAppPause(false);
  Frame(2);
  EXPECT_EQ(logins_, (std::vector<bool>{true, true}));

  // Resumed before the deadline: the timer is armed again for the time left.
  hub_->OnAppPause(true);
  hub_->OnAppPause(false);
  Frame(2);
  EXPECT_EQ(logins_.size(), 2u);
  EXPECT_TRUE(hub_->nextDayLoginCall);
}

TEST_F(DailyLoginTest, TheTickFlushesTheQueuedDocumentWritesOnlyWithCloudStorageOn) {
  UseCloud(true);
  // The updater has to exist before the document loads for the inventory to take part in the
  // storage.
  orvix::UserInventory::Ins()->CreateRemoteUpdater();
  auto document = LoadDocument();
  ASSERT_NE(document, nullptr);
  // Creating the hub is enough for the flush: its tick runs without Init or a login.
  CoreHandler::Ins();
  // Sends whatever the loading queued, so that the count taken next is a clean base for a single
  // update.
  Frame(40);
  EXPECT_TRUE(document->requests.Empty());
  std::size_t updates = backend_.documents->updates.size();
  orvix::UserInventory::Find(101)->AddAmount(-1, orvix::UnitApplyType::Single);
  ASSERT_FALSE(document->requests.Empty());
  Frame(40);
  EXPECT_TRUE(document->requests.Empty());
  EXPECT_EQ(backend_.documents->updates.size(), updates + 1);

  // With storage off, the change is still queued but the tick leaves it there.
  UseCloud(false);
  orvix::UserInventory::Find(101)->AddAmount(-1, orvix::UnitApplyType::Single);
  Frame(40);
  EXPECT_FALSE(document->requests.Empty());
}

TEST_F(DailyLoginTest, TheLoginFillsTheTimedShopsAndThePackagesAndTheTickRefillsADueShop) {
  WriteTimedShopAndPackages();
  Start();
  std::shared_ptr<orvix::Shop> shop = orvix::UserShop::Ins()->Find(7002);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->ShopItems().size(), 1u);
  // The hub keeps the timed shops in this list, and its tick looks for due ones.
  EXPECT_EQ(hub_->refreshableShops, std::vector<std::shared_ptr<orvix::Shop>>{shop});
  EXPECT_EQ(orvix::UserStore::Ins()->FindActiveInGroup(5002).size(), 1u) << "the new day filled the packages";

  const DateTime deadline = shop->refreshTime.LocalTime();
  // 40 frames are well under the one-minute period, so the tick must leave the deadline alone.
  Frame(40);
  EXPECT_EQ(shop->refreshTime.LocalTime(), deadline) << "not due yet";
  // One second late. The new deadline must lie beyond the present clock, or the shop would be due
  // again at once.
  SetClock(deadline.AddSeconds(1));
  Frame(40);
  EXPECT_GT(shop->refreshTime.LocalTime(), deadline.AddSeconds(1)) << "the tick refilled the due shop";
}

TEST_F(DailyLoginTest, NoLoginRunsBeforeInitOrWhileAnotherIsRunning) {
  hub_ = CoreHandler::Ins();
  hub_->OnAppPause(false);  // a resume with the deadline long past
  // Before Init a login returns already finished and does nothing, so the day is left for the real
  // start-up login.
  engine::Task<void> early = hub_->DoLogin();
  EXPECT_TRUE(early.IsDone() && !early.Failed());
  Frame(5);
  EXPECT_TRUE(logins_.empty());
  EXPECT_EQ(UserData::LoginDay(), 0) << "the start-up's login counts the first day";

  // With the server keeping the deadlines a login waits for it over several frames.
  UseServerTimers(true);
  // The next-day timer is 36000 s, or 10 hours, overdue, which makes the login a new day; the push
  // then moves it 50400 s, or 14 hours, ahead.
  Answer("syncdate-gets", R"({"1": -36000})");
  Answer("syncdate-pushdays", R"([{"id": 1, "seconds": 50400}])");
  hub_->Init();
  engine::Task<void> login = hub_->DoLogin();
  ASSERT_FALSE(login.IsDone());
  EXPECT_TRUE(hub_->LoggingIn());
  // A resume finds the deadline still overdue here, since the running login has not moved it yet.
  // It must not start a second login.
  hub_->OnAppPause(true);
  hub_->OnAppPause(false);
  // A direct call during a running login comes back finished at once; the single event below shows
  // that it did nothing.
  engine::Task<void> second = hub_->DoLogin();
  EXPECT_TRUE(second.IsDone());
  // Pauses again so that the first login ends while the app is paused.
  hub_->OnAppPause(true);
  Frame(10);
  ASSERT_TRUE(login.IsDone() && !login.Failed());
  EXPECT_FALSE(hub_->LoggingIn());
  EXPECT_EQ(logins_, std::vector<bool>{true});
  EXPECT_EQ(UserData::LoginDay(), 1);
  EXPECT_FALSE(hub_->nextDayLoginCall) << "ended while paused: the resume arms the timer";
  hub_->OnAppPause(false);
  EXPECT_TRUE(hub_->nextDayLoginCall);
}

TEST_F(DailyLoginTest, AHubLoginAfterAFailedDeadlinePushOnlyPushesAgain) {
  UseServerTimers(true);
  Answer("syncdate-gets", R"({"1": -36000})");
  // The server refuses to move the next-day deadline (timer 1) and moves every other.
  backend_.functions->Register("syncdate-pushdays", [](const engine::Value& request) -> engine::Value {
    // Builds the reply one id at a time, but a throw on timer 1 loses the whole reply, so other
    // timers in the same batch are not moved either.
    std::string reply = "[";
    for (const engine::Value& id : request["ids"].AsArray()) {
      if (id.AsInt() == 1) throw std::runtime_error("refused");
      reply += std::string(reply.size() > 1 ? "," : "") + R"({"id": )" + std::to_string(id.AsInt()) +
               R"(, "seconds": 50400})";
    }
    return engine::Value(reply + "]");
  });
  hub_ = CoreHandler::Ins();
  hub_->Init();
  // The new-day refreshes whose pushes go out in the same refused batch fail on their own, unawaited.
  for (int i = 0; i < 3; ++i) testing_support::ExpectLoggedError("refused");
  engine::Task<void> failed = hub_->DoLogin();
  Frame(10);
  ASSERT_TRUE(failed.Failed());
  // The day was counted before the push failed and stays counted.
  EXPECT_EQ(UserData::LoginDay(), 1);
  EXPECT_FALSE(hub_->LoggingIn()) << "a failed login lets the next one run";

  // Replaces the refusing handler, so the next login can move the deadline.
  Answer("syncdate-pushdays", R"([{"id": 1, "seconds": 50400}])");
  engine::Task<void> again = hub_->DoLogin();
  Frame(10);
  ASSERT_TRUE(again.IsDone() && !again.Failed());
  EXPECT_EQ(UserData::LoginDay(), 1) << "the day is not counted twice";
  // The failed login had already raised its event with true. The repeat reports false, as the new
  // day's work is done and only the deadline was still open.
  EXPECT_EQ(logins_, (std::vector<bool>{true, false}));
  // The tolerance covers the time that passes while the frames run.
  EXPECT_NEAR(UserData::SecondsForNextDay(), 50400, 2);
}

TEST_F(DailyLoginTest, ANewDayRefreshesThePartsInTheirOrderAndTheLoginDayFollowsTheQuests) {
  WriteTimedShopAndPackages();
  std::vector<std::string> order;
  // Runs of the same note are folded into one, since a part may raise its event once per shop or
  // group. A part that came back later would still show as a second entry.
  auto note = [&order](const std::string& what) {
    if (order.empty() || order.back() != what) order.push_back(what);
  };
  hub_ = CoreHandler::Ins();
  hub_->Init();
  orvix::UserShop::Ins()->OnShopRefresh.Add([&](orvix::Shop&) { note("shops"); });
  orvix::UserArena::Ins()->onNewSeason.Add([&] { note("season"); });
  orvix::UserOnlineReward::Ins()->onRefreshed.Add([&] { note("online rewards"); });
  orvix::UserStore::Ins()->onGroupRefreshed.Add([&](orvix::InStorePackageGroup&) { note("packages"); });
  auto quests = [&](const std::shared_ptr<orvix::QuestGroup>&) {
    // The wheel's state is part of the text: the plain "quests" expected below means that the spin
    // was still null when the quests were refreshed.
    note(orvix::UserGatcha::Ins()->spin ? "quests after the wheel" : "quests");
  };
  orvix::UserQuest::Ins()->onGroupActived.Add(quests);
  orvix::UserQuest::Ins()->onGroupRefreshed.Add(quests);
  CoreHandler::OnGameActionEvent().Add([&](orvix::ActionData action) {
    if (action.id == orvix::ActionDefinition::kLoginDay) note("login day");
  });
  CoreHandler::OnLoginEvent().Add([&](bool newDay) {
    // By the time of the login event the wheel must be there, so listeners can already use it.
    note(orvix::UserGatcha::Ins()->spin ? "login event" : "login event before the wheel");
    note(newDay ? "new day" : "same day");
  });

  Login();
  EXPECT_EQ(order, (std::vector<std::string>{"shops", "season", "online rewards", "packages", "quests", "login day",
                                             "login event", "new day"}));
  // Starts a fresh list, so the second login is judged by what it raises itself.
  order.clear();
  Login();
  EXPECT_EQ(order, (std::vector<std::string>{"login event", "same day"})) << "nothing is due on the same day";
}

}  // namespace
}  // namespace player_test
