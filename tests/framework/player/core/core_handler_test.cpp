/*
 * Checks what the hub connects: an action sent through it reaches quests, then offer triggers,
 * then its event, and changes of stats and currencies reach layers, unlocks, quests and progress
 * tracks. These watches start with Init, so the tests set early state before it and watch the
 * reactions after it. The fixture logs each raised action as text, which lets a test compare both
 * their number and their order.
 */
#include "framework/player/core/core_handler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ads/offers/iap_trigger_controller.h"
#include "framework/data/actions/action_definition.h"
#include "framework/data/layers/layer_helper.h"
#include "framework/panels/collect/collecting_manager.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/hub_fixture.h"
#include "framework/player/inventory/user_inventory.h"
#include "framework/player/profile/user_data.h"
#include "framework/player/progress/user_progress.h"
#include "framework/player/quests/user_quest.h"

namespace player_test {
namespace {

using orvix::ActionData;
using orvix::ActionDefinition;
using orvix::CoreHandler;
using orvix::StatValue;
using orvix::UnitApplyType;
using orvix::UserData;
using orvix::UserInventory;
using orvix::UserProgress;
using orvix::UserQuest;
using Ids = std::vector<std::int32_t>;

// Fails on every notification of the scope it is bound to, while `on`.
struct Failing {
  void Heard(orvix::BaseUserData&) {
    if (on) throw std::runtime_error("broken quest");
  }
  bool on = true;
};

class CoreHandlerTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    // Logged as "event id/arg1"; an action without an argument shows -1.
    CoreHandler::OnGameActionEvent().Add([this](ActionData action) { heard_.push_back("event " + Text(action)); });
  }

  static std::string Text(const ActionData& action) {
    return std::to_string(action.id) + "/" + std::to_string(action.arg1);
  }
  static void Init() { CoreHandler::Ins()->Init(); }
  static int Stat(int id) { return UserData::Stat(id).AsInt(); }
  static bool Locked(int featureId) { return UserData::FindFeature(featureId)->Locked(); }

  std::vector<std::string> heard_;
};

TEST_F(CoreHandlerTest, AQuestThatFailsOnAnActionStopsItBeforeTheTriggersAndTheEvent) {
  WriteContent("GameAssets/QuestAsset.json", R"({"groups": [{"id": 4001, "name": "G"}], "datas": [
      {"id": 4101, "name": "Q", "groupId": 4001,
       "require": {"action": {"id": 71, "actionParams": [{}, {}, {}]}, "count": 5}}]})");
  WriteContent("GameAssets/IAPPackageAsset.json", R"({"triggers": [{"name": "t", "locationId": 5003,
      "frequences": 9, "actions": [71], "nonTargetedPackageIds": [{"id": 11}]}]})");
  // Called directly because this test never runs the hub's Init; DoAction is static and works
  // without it.
  orvix::IAPTriggerController::Ins()->Init();
  Failing failing;
  // Scope "4001" is the quest's group, so the handler throws as soon as the quest reports its
  // progress.
  UserQuest::Ins()->Subscribe("4001", orvix::BaseUserData::Handler::Bind(failing, &Failing::Heard), false);

  EXPECT_THROW(CoreHandler::DoAction(ActionData(71), 1), std::runtime_error);
  // The count was made before the notification threw, and it is not rolled back.
  EXPECT_EQ(UserQuest::Ins()->Find(4101)->progress.value, 1) << "the quest counted it";
  EXPECT_EQ(orvix::IAPTriggerController::Ins()->triggerDatas.at(0)->progress, 0);
  EXPECT_TRUE(heard_.empty());
  failing.on = false;
  // The same action again, now with a quiet listener, gets through to the trigger and the event.
  // The trigger stands at 1, since the failed action never reached it.
  CoreHandler::DoAction(ActionData(71), 1);
  EXPECT_EQ(orvix::IAPTriggerController::Ins()->triggerDatas.at(0)->progress, 1);
  EXPECT_EQ(heard_, std::vector<std::string>{"event 71/-1"});
}

TEST_F(CoreHandlerTest, CurrencyChangesBecomeUseAndGainActionsOfTheirWholeActualChange) {
  // Two quests add up the values of the coins' gain and use actions.
  WriteContent("GameAssets/QuestAsset.json", R"({"groups": [{"id": 4001, "name": "G"}], "datas": [
      {"id": 4101, "name": "Gain", "groupId": 4001, "require": {"action": {"id": 1980997797,
       "actionParams": [{"type": "Currency", "content": 1001}, {}, {}]}, "count": 100000}},
      {"id": 4102, "name": "Use", "groupId": 4001, "require": {"action": {"id": 1980997796,
       "actionParams": [{"type": "Currency", "content": 1001}, {}, {}]}, "count": 100000}}]})");
  // The requirement of 100000 keeps both quests open, so their progress shows the plain sum of the
  // action values.
  Init();
  std::shared_ptr<orvix::Currency> coin = orvix::UserCurrency::Get(1001);
  // The 52.2 noted below implies a starting balance of 100: 100 + 2.7 - 50.5.
  coin->AddValue(2.7, false, UnitApplyType::Bundle);
  coin->AddValue(-50.5, false, UnitApplyType::Single);
  coin->AddValue(5000, false, UnitApplyType::Single);  // 52.2 capped at 1000
  // Neither setting the balance nor taking from an empty one raises an action, so three events
  // remain.
  coin->SetValue(0);
  coin->AddValue(-3, false, UnitApplyType::Single);  // nothing left to take
  EXPECT_EQ(heard_,
            (std::vector<std::string>{"event 1980997797/1001", "event 1980997796/1001", "event 1980997797/1001"}));
  // Each change loses its fraction by itself: 2.7 counts 2, and the capped gain of 947.8 counts
  // 947. Truncating the sum of 950.5 once would give 950.
  EXPECT_EQ(UserQuest::Ins()->Find(4101)->progress.value, 2 + 947);
  EXPECT_EQ(UserQuest::Ins()->Find(4102)->progress.value, 50);
}

TEST_F(CoreHandlerTest, InitRunsEveryWatchOnceAndTheUnlockRuleFollowsTheStat) {
  // Set before Init, so the results below must come from Init looking at the current value, not
  // from a change it heard.
  UserData::SetStat(7, StatValue(10));
  std::vector<std::vector<int>> unlockedLists;
  // Added ahead of Init to catch the first list, {201}.
  UserInventory::Ins()->onItemsUnlocked.Add([&unlockedLists](const UserInventory::ItemList& items) {
    std::vector<int> ids;
    for (const auto& item : items) ids.push_back(item->Id());
    unlockedLists.push_back(ids);
  });

  Init();
  EXPECT_EQ(orvix::LayerHelper::GetActiveLayer(7)->id, 6501);
  EXPECT_FALSE(Locked(3001));
  EXPECT_TRUE(Locked(3002));
  EXPECT_TRUE(Locked(3003)) << "its condition watches another stat";
  EXPECT_TRUE(Locked(3004)) << "no condition: never by the rule";
  EXPECT_EQ(unlockedLists, (std::vector<std::vector<int>>{{201}}));
  EXPECT_EQ(UserProgress::Ins()->FindGroup(801)->CanClaims(), Ids{8102}) << "the level already reached";

  // One step of the stat moves the layer and opens feature 3002 and item 202, all without another
  // Init.
  UserData::SetStat(7, StatValue(25));
  EXPECT_EQ(orvix::LayerHelper::GetActiveLayer(7)->id, 6502);
  EXPECT_FALSE(Locked(3002));
  EXPECT_TRUE(Locked(3003));
  EXPECT_EQ(unlockedLists, (std::vector<std::vector<int>>{{201}, {202}}));
  UserData::SetStat(7, StatValue(26));
  EXPECT_EQ(unlockedLists.size(), 2u) << "nothing more to unlock, nothing raised";
  // Feature 3003 follows stat 8, which is why the rise of stat 7 to 25 left it locked.
  UserData::SetStat(8, StatValue(5));
  EXPECT_FALSE(Locked(3003));
  EXPECT_TRUE(Locked(3004));
}

TEST_F(CoreHandlerTest, InitHooksTheCollectRegistryToTheGainsOnce) {
  std::shared_ptr<orvix::Currency> coin = orvix::UserCurrency::Get(1001);
  // Gained before the hook exists, so it must be missing from the amount checked at the end.
  coin->AddValue(5, false, UnitApplyType::Single);
  orvix::CollectingManager* registry = orvix::CollectingManager::Ins();
  EXPECT_EQ(registry->FindCurrency(1001, false), nullptr) << "not before Init";
  Init();
  coin->AddValue(7, false, UnitApplyType::Single);
  // A second Init must not add a second hook. With two, the gain of 3 would be filed twice and the
  // amount would be 13, not 7 + 3 = 10.
  registry->Init();
  coin->AddValue(3, false, UnitApplyType::Single);
  ASSERT_NE(registry->FindCurrency(1001, false), nullptr);
  EXPECT_EQ(registry->FindCurrency(1001, false)->amount, 10) << "filed once a gain";
}

TEST_F(CoreHandlerTest, APassiveTrackLevelsUpOnlyPastTheNextRequirementAndCarriesTheSurplus) {
  Init();
  struct Case {
    int rank;
    int points;
    int rankAfter;
    int pointsAfter;
  };
  // The cases show steps of 5 that must be exceeded: 5 stays, 6 leaves 1, and 11 climbs twice (11
  // - 5 = 6, 6 - 5 = 1). At rank 3 even 50 points change nothing.
  for (Case c : {Case{0, 5, 0, 5}, Case{0, 6, 1, 1}, Case{0, 11, 2, 1}, Case{3, 50, 3, 50}}) {
    // The rank goes first. Points set before it would be judged against the rank left by the
    // previous case.
    UserData::SetStat(10, StatValue(c.rank));
    UserData::SetStat(11, StatValue(c.points));
    EXPECT_EQ(Stat(10), c.rankAfter) << c.rank << " with " << c.points;
    EXPECT_EQ(Stat(11), c.pointsAfter) << c.rank << " with " << c.points;
  }
}

TEST_F(CoreHandlerTest, AnAccumulatingTrackSetsItsLevelFromThePointsUnlessTheLevelMayNotGoDown) {
  Init();
  std::shared_ptr<orvix::StatProgressGroup> track = UserProgress::Ins()->FindGroup(803);
  EXPECT_EQ(track->CanClaims(), Ids{8301}) << "reached at Init";
  // Points are not spent on this track: the level in stat 12 is worked out from the total in stat
  // 14.
  UserData::SetStat(14, StatValue(15));
  EXPECT_EQ(Stat(12), 2);
  EXPECT_EQ(track->CanClaims(), (Ids{8301, 8302}));
  // 5 points would mean a lower level, but level 2 is held, so the points are raised to the 10 at
  // which it begins.
  UserData::SetStat(14, StatValue(5));
  EXPECT_EQ(Stat(12), 2) << "level 2 may not be left downwards: the points come back to it";
  EXPECT_EQ(Stat(14), 10);
  UserData::SetStat(14, StatValue(25));
  EXPECT_EQ(Stat(12), 3);
  UserData::SetStat(14, StatValue(12));
  EXPECT_EQ(Stat(12), 2) << "level 3 may go down";
  // Falling back from level 3 does not withdraw its reward, 8303.
  EXPECT_EQ(track->CanClaims(), (Ids{8301, 8302, 8303}));
}

TEST_F(CoreHandlerTest, BuyingPremiumOpensThePremiumSideOfTheLevelsReachedOnce) {
  // Reached before the premium side is bought, so the purchase has to open these levels
  // afterwards.
  UserData::SetStat(7, StatValue(20));
  Init();
  int opened = 0;
  UserProgress::Ins()->onPremiumUnlocked.Add([&opened](orvix::StatProgressGroup&) { ++opened; });
  std::shared_ptr<orvix::StatProgressGroup> track = UserProgress::Ins()->FindGroup(801);
  EXPECT_FALSE(track->PaidPremium());
  UserData::SetStat(9, StatValue(2));
  EXPECT_FALSE(track->PaidPremium()) << "only the value 1 buys it";
  UserData::SetStat(9, StatValue(1));
  EXPECT_TRUE(track->PaidPremium());
  EXPECT_EQ(track->PremiumCanClaims(), (Ids{8101, 8103}));
  UserProgress::Ins()->ClaimReward(801, track->Detail()->Find(8101).get(), true);
  // The same value again must not raise the event or bring back 8101, which was claimed just
  // above.
  UserData::SetStat(9, StatValue(1));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(track->PremiumCanClaims(), Ids{8103});
}

}  // namespace
}  // namespace player_test
