#include <gtest/gtest.h>

#include <vector>

#include "engine/core/date_time.h"
#include "engine/device/preferences.h"
#include "framework/player/core/core_handler.h"
#include "framework/player/gatcha/user_gatcha.h"
#include "framework/player/hub_fixture.h"
#include "framework/player/inventory/user_inventory.h"
#include "framework/player/profile/user_data.h"
#include "framework/player/shops/user_shop.h"
#include "framework/player/store/user_store.h"

namespace player_test {
namespace {

using engine::DateTime;
using orvix::CoreHandler;
using orvix::UserData;

class DailyLoginTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    CoreHandler::OnLoginEvent().Add([this](bool newDay) { logins_.push_back(newDay); });
  }

  // The start-up's login step: Init, then one awaited login.
  void Start() {
    hub_ = CoreHandler::Ins();
    hub_->Init();
    Login();
  }
  void Login() {
    engine::Task<void> login = hub_->DoLogin();
    Frame(2);
    ASSERT_TRUE(login.IsDone() && !login.Failed());
  }

  CoreHandler* hub_ = nullptr;
  std::vector<bool> logins_;
};

TEST_F(DailyLoginTest, TheFirstLoginIsANewDayAndTheNextOneOnTheSameDayIsNot) {
  Start();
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
  hub_->PrepareForNextDayLogin();
  Frame(80);  // 1.33 s: the deadline has passed, the gap has not
  EXPECT_EQ(logins_.size(), 1u);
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
  Frame(120);
  EXPECT_EQ(logins_.size(), 1u) << "no login while paused";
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
  orvix::UserInventory::Ins()->CreateRemoteUpdater();
  auto document = LoadDocument();
  ASSERT_NE(document, nullptr);
  CoreHandler::Ins();
  Frame(40);
  EXPECT_TRUE(document->requests.Empty());
  std::size_t updates = backend_.documents->updates.size();
  orvix::UserInventory::Find(101)->AddAmount(-1, orvix::UnitApplyType::Single);
  ASSERT_FALSE(document->requests.Empty());
  Frame(40);
  EXPECT_TRUE(document->requests.Empty());
  EXPECT_EQ(backend_.documents->updates.size(), updates + 1);

  UseCloud(false);
  orvix::UserInventory::Find(101)->AddAmount(-1, orvix::UnitApplyType::Single);
  Frame(40);
  EXPECT_FALSE(document->requests.Empty());
}

TEST_F(DailyLoginTest, TheLoginFillsTheTimedShopsAndThePackagesAndTheTickRefillsADueShop) {
  WriteContent("GameAssets/ShopAsset.json", R"({"groups": [
      {"id": 7002, "name": "Timed", "refreshConfig": {"enabled": true, "maxSlot": 1, "period": 1}}],
    "datas": [{"id": 7201, "name": "A", "shopId": 7002, "type": "Currency", "contentId": 1001},
              {"id": 7202, "name": "B", "shopId": 7002, "type": "Currency", "contentId": 1001}]})");
  WriteContent("GameAssets/IAPPackageAsset.json", R"({"groups": [
      {"id": 5002, "name": "Daily", "refreshConfig": {"enabled": true}}],
    "datas": [{"id": 5201, "name": "P", "groupId": 5002}]})");
  Start();
  std::shared_ptr<orvix::Shop> shop = orvix::UserShop::Ins()->Find(7002);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->ShopItems().size(), 1u);
  EXPECT_EQ(hub_->refreshableShops, std::vector<std::shared_ptr<orvix::Shop>>{shop});
  EXPECT_EQ(orvix::UserStore::Ins()->FindActiveInGroup(5002).size(), 1u) << "the new day filled the packages";

  const DateTime deadline = shop->refreshTime.LocalTime();
  Frame(40);
  EXPECT_EQ(shop->refreshTime.LocalTime(), deadline) << "not due yet";
  SetClock(deadline.AddSeconds(1));
  Frame(40);
  EXPECT_GT(shop->refreshTime.LocalTime(), deadline.AddSeconds(1)) << "the tick refilled the due shop";
}

}  // namespace
}  // namespace player_test
