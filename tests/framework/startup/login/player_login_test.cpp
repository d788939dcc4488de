/*
 * Tests drive the login steps of a player: making an offline id, binding the player's data parts
 * to a cloud document, and running the login. SyncRemoteData() and UpdateUserLogin() return tasks
 * that progress as frames pass, so tests hold the task, advance frames and then check it. The
 * player's singletons are shared state; RestartPlayer() renews them, leaving the device's saves
 * and the cloud document as the sources a later launch can read from.
 */
#include "framework/startup/login/player_login.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/data/save/local_data.h"
#include "framework/online/cloud/remote_data_manager.h"
#include "framework/online/cloud/user/firestore_user_data.h"
#include "framework/player/arena/user_arena.h"
#include "framework/player/core/core_handler.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/hub_fixture.h"
#include "framework/player/inventory/user_inventory.h"
#include "framework/player/online_rewards/user_online_reward.h"
#include "framework/player/profile/user_data.h"
#include "framework/player/progress/user_progress.h"
#include "framework/player/quests/user_quest.h"
#include "framework/player/shops/user_shop.h"
#include "framework/player/store/user_store.h"
#include "framework/player/tutorial/user_tutorial.h"

namespace player_test {
namespace {

using orvix::StatValue;
using orvix::UserData;
using orvix::UserQuest;

// The coin and quest ids must match the JSON written in PlayerLoginTest::SetUp: 1001 is the
// reward's contentId and 4101 the quest's id.
constexpr int kCoin = 1001;
constexpr int kLevel = 7;
constexpr int kQuest = 4101;
constexpr int kTutorial = 9001;

// True also for an empty text, so the callers check the length as well.
bool AllOf(const std::string& text, const std::string& alphabet) {
  return text.find_first_not_of(alphabet) == std::string::npos;
}

// The shipped player, whose user id starts empty.
class OfflineIdTest : public PlayerTest {};

TEST_F(OfflineIdTest, AFirstLaunchMakesAnOfflineIdThatLaterLaunchesKeep) {
  ASSERT_EQ(UserData::UserId(), "");
  orvix::login::MakeOfflineId();
  const std::string userId = UserData::UserId();
  const std::string profileId = UserData::ProfileId();
  EXPECT_EQ(userId.size(), 12u);
  EXPECT_TRUE(AllOf(userId, "ABCDEFGHIJKLMNOPQRSTUVWXYZ")) << userId;
  EXPECT_EQ(profileId.size(), 6u);
  EXPECT_TRUE(AllOf(profileId, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) << profileId;

  // Without this save the restart would find no ids on the device, and the second call would make
  // new ones instead of keeping the first.
  orvix::LocalData::Ins()->SaveAll(true);
  RestartPlayer();
  orvix::login::MakeOfflineId();
  EXPECT_EQ(UserData::UserId(), userId);
  EXPECT_EQ(UserData::ProfileId(), profileId);
}

// The small game of player_content.h, user id "u1", with one quest paid in coins and the boot's three bodies.
class PlayerLoginTest : public HubTest {
 protected:
  // The quest needs action 71 once and pays 50 coins, with min and max equal so that the payout is
  // not random. It stays listed after the claim because removeOnClaimed is false, which lets the
  // test look at its claimed flag.
  void SetUp() override {
    HubTest::SetUp();
    WriteContent("GameAssets/QuestAsset.json", R"({"groups": [{"id": 4001, "name": "G"}], "datas": [
        {"id": 4101, "name": "Q", "groupId": 4001, "removeOnClaimed": false,
         "require": {"action": {"id": 71, "actionParams": [{}, {}, {}]}, "count": 1},
         "reward": {"id": 14101, "name": "R", "currencies": [{"contentId": 1001, "amount": {"min": 50, "max": 50}}]}}]})");
  }

  static double Coins() { return orvix::UserCurrency::Get(kCoin)->Value(); }
};

TEST_F(PlayerLoginTest, WithCloudStorageOffNothingIsBoundAndTheLoginRuns) {
  engine::Task<void> sync = orvix::login::SyncRemoteData();
  EXPECT_TRUE(sync.IsDone() && !sync.Failed()) << "at once";
  engine::Task<void> login = orvix::login::UpdateUserLogin();
  Frame(30);
  EXPECT_FALSE(backend_.documents->Peek(kDocument)) << "no document is read or made";
  ASSERT_TRUE(login.IsDone() && !login.Failed());
  EXPECT_EQ(UserData::LoginDay(), 1);
  EXPECT_TRUE(orvix::CoreHandler::Ins()->Initialized());
}

TEST_F(PlayerLoginTest, TheDocumentWaitsAFifthOfASecondAndThenIsLoadedForThePlayer) {
  UseCloud(true);
  engine::Task<void> sync = orvix::login::SyncRemoteData();
  // At 60 frames a second, 6 frames are 0.1 s, still inside the wait of 0.2 s. The 20 that follow
  // bring the total to 26 frames, about 0.43 s.
  Frame(6);
  EXPECT_FALSE(sync.IsDone());
  EXPECT_FALSE(backend_.documents->Peek(kDocument)) << "not asked for yet";
  Frame(20);
  ASSERT_TRUE(sync.IsDone() && !sync.Failed());
  EXPECT_TRUE(backend_.documents->Peek(kDocument));
  EXPECT_NE(orvix::UserTutorial::Ins()->RemoteData(), nullptr) << "the last part bound";
}

TEST_F(PlayerLoginTest, ThePartsAreBoundInTheirOrderAndAPartNotSavedOnTheDeviceIsLeftUnbound) {
  UseCloud(true);
  // Has to be set before the sync starts, because the handlers are read right after the call, with
  // no frame in between.
  orvix::UserShop::Ins()->saveLocally = false;
  engine::Task<void> sync = orvix::login::SyncRemoteData();
  using Record = orvix::remotedata::FirestoreUserData;
  const std::vector<std::shared_ptr<orvix::remotedata::BaseRemoteDataUpdater>> expected = {
      orvix::UserCurrency::Ins()->handler,  UserData::Ins()->handler,         orvix::UserProgress::Ins()->handler,
      orvix::UserInventory::Ins()->handler, UserQuest::Ins()->handler,        orvix::UserOnlineReward::Ins()->handler,
      orvix::UserArena::Ins()->handler,     orvix::UserStore::Ins()->handler, orvix::UserTutorial::Ins()->handler,
  };
  // Two null pointers compare equal, so the list comparison alone could not show that a part was
  // really bound.
  for (const auto& handler : expected) EXPECT_NE(handler, nullptr);
  EXPECT_EQ(orvix::UserShop::Ins()->handler, nullptr);
  EXPECT_EQ(orvix::remotedata::RemoteDataManager::GetUpdaters<Record>(), expected);
  Frame(20);
  EXPECT_TRUE(sync.IsDone() && !sync.Failed());
}

TEST_F(PlayerLoginTest, ACloudPlayerWhoseSavesAreDeletedGetsEverythingBackAndClaimsNothingTwice) {
  UseCloud(true);
  BootPlayer();
  // One action 71 fulfils the quest, and the claim takes the coins from 100 to 150.
  orvix::CoreHandler::DoAction(orvix::ActionData(71), 1);
  UserQuest::DoClaim(UserQuest::Ins()->Find(kQuest), 1);
  ASSERT_TRUE(UserQuest::Ins()->Find(kQuest)->claimed);
  UserData::SetStat(kLevel, StatValue(12));
  orvix::UserTutorial::Ins()->OnTutorialEnd(kTutorial);
  const double coins = Coins();
  ASSERT_EQ(coins, 150);
  Frame(40);  // the hub's tick sends the writes

  orvix::LocalData::DeleteAll();
  // Taken after the frames that sent the writes and before the restart, so that it holds the
  // claimed state. It is put back below, ahead of the boot that loads it.
  const engine::Value kept = Stored();
  RestartPlayer();
  backend_.documents->Put(kDocument, kept);  // the server keeps the document
  // Shows that the 150 checked after the boot comes from the document: with the saves deleted, the
  // player is back at the starting 100.
  ASSERT_EQ(Coins(), 100) << "the device forgot";
  BootPlayer();
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(UserData::Stat(kLevel), StatValue(12));
  EXPECT_TRUE(orvix::UserTutorial::Ins()->IsTutorialPlayed(kTutorial));
  std::shared_ptr<orvix::Quest> quest = UserQuest::Ins()->Find(kQuest);
  ASSERT_NE(quest, nullptr);
  EXPECT_TRUE(quest->claimed);
  // The restored claimed flag is what stops this claim; without it the coins would rise to 200.
  UserQuest::DoClaim(quest, 1);
  EXPECT_EQ(Coins(), coins) << "a claimed quest pays once";
}

}  // namespace
}  // namespace player_test
