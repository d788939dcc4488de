/*
 * Boots a player with cloud storage on, takes 30 coins through UserCurrency, and checks what has
 * changed before the call returns and what changes later. The game-action handler reads quest and
 * trigger progress while it runs, so the text it records proves that both had already moved. The
 * stored document still shows the old amount at that point and catches up after 40 frames. The
 * analytics file is read last, once those frames have passed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/device/data_directory.h"
#include "framework/ads/offers/iap_trigger_controller.h"
#include "framework/data/actions/action_definition.h"
#include "framework/online/backend/firebase_manager.h"
#include "framework/player/core/core_handler.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/hub_fixture.h"
#include "framework/player/quests/user_quest.h"
#include "framework/tracking/tracking_manager.h"
#include "services/analytics/local_analytics.h"

namespace player_test {
namespace {

constexpr int kCoin = 1001;
constexpr int kSpendQuest = 4101;
constexpr int kOutOfCoins = 5901;  // the shipped offer trigger that counts coin spends

// One coin spend, followed from the currency to everyone who hears of it: a quest counting spent coins, the shipped
// offer trigger, the tutorial's wait on game actions, the player's document and the analytics file.
class OneSpendTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    // The quest asks for 100 coins, so a spend of 30 leaves it unfinished and its progress can be
    // read as the plain number 30.
    WriteContent("GameAssets/QuestAsset.json", R"({"groups": [{"id": 4001, "name": "G"}], "datas": [
        {"id": 4101, "name": "Spend", "groupId": 4001,
         "require": {"action": {"id": 1980997796, "actionParams": [{"type": "Currency", "content": 1001}, {}, {}]},
                     "count": 100},
         "reward": {"id": 14101, "name": "R", "currencies": [{"contentId": 1001, "amount": {"min": 5, "max": 5}}]}}]})");
    WriteContent("GameAssets/ThirdPartyConfig.json", R"({"trackingConfig": {"vendors": [
        {"id": 1, "name": "Backend", "className": "FirebaseTrackingVendor", "enabled": true, "asDefault": true}]}})");
    // The content files are written before this point so that the Init calls and BootPlayer find
    // them in place.
    UseCloud(true);
    orvix::FirebaseManager::Init();
    orvix::tracking::TrackingManager::Init();
    BootPlayer();
    Frame(40);  // the new document's first writes go out on the hub's tick
  }

  static std::int64_t QuestProgress() { return orvix::UserQuest::Ins()->Find(kSpendQuest)->GetProgress().value; }
  // Gives -1 when the trigger is not loaded, so the test's opening check for 0 fails instead of
  // mistaking a missing trigger for an untouched one.
  static int TriggerProgress() {
    for (const auto& data : orvix::IAPTriggerController::Ins()->triggerDatas) {
      if (data->Trigger().id == kOutOfCoins) return data->progress;
    }
    return -1;
  }
  // Reads the backend's copy of the document, not the currency in memory. Amounts are keyed by the
  // id as text, here "1001".
  double StoredCoins() const {
    engine::Value stored = Stored();
    return stored["Currencies"][std::to_string(kCoin)].AsFloat();
  }
  // A file that can't be opened gives empty text, which makes both searches in the test fail.
  static std::string AnalyticsFile() {
    std::ifstream in(engine::DataDirectory() / services::LocalAnalytics::kFileName);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(OneSpendTest, ReachesTheQuestsThenTheTriggersThenTheTutorialThenTheDocumentAndTheAnalyticsFile) {
  ASSERT_EQ(QuestProgress(), 0);
  ASSERT_EQ(TriggerProgress(), 0);
  const double coinsBefore = StoredCoins();
  std::vector<std::string> heard;
  // Progress is read inside the handler, not after the spend, because that is what pins the order
  // of the listeners. Other game actions are ignored.
  orvix::CoreHandler::OnGameActionEvent().Add([&heard](orvix::ActionData action) {
    if (action.id != orvix::ActionDefinition::kUseCurrency) return;
    heard.push_back("tutorial after quest " + std::to_string(QuestProgress()) + " and trigger " +
                    std::to_string(TriggerProgress()));
  });

  orvix::UserCurrency::Get(kCoin)->AddValue(-30, false, orvix::UnitApplyType::Single);

  // Comparing the whole list also proves that the action was heard exactly once.
  EXPECT_EQ(heard, std::vector<std::string>{"tutorial after quest 30 and trigger 1"});
  EXPECT_EQ(StoredCoins(), coinsBefore) << "the document waits for the hub's tick";
  Frame(40);  // a little over one 0.5 s tick
  EXPECT_EQ(StoredCoins(), coinsBefore - 30);
  const std::string analytics = AnalyticsFile();
  EXPECT_NE(analytics.find(R"("name":"spend_virtual_currency")"), std::string::npos) << analytics;
  // The reported value keeps the sign of the change, so a spend is negative.
  EXPECT_NE(analytics.find(R"("value":-30)"), std::string::npos) << analytics;
}

}  // namespace
}  // namespace player_test
