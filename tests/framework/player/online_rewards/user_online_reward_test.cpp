/*
 * Tests the daily rewards for time spent online: slots sorted by minutes, claimed one after
 * another, and drawn anew once the day's deadline has passed. UpdateNewDayLogin draws the day when
 * the deadline is over, the clock adds play time, and ClaimReward pays the current slot and sets
 * the play time back to zero. Tests move the clock by hand and run frames only to let tasks
 * finish. Later tests restart the player to check the saved state, and the cloud fixture compares
 * the part with the player's stored document.
 */
#include "framework/player/online_rewards/user_online_reward.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/value.h"
#include "framework/data/layers/layer_helper.h"
#include "framework/data/unlock/user_stat_source.h"
#include "framework/player/core/core_handler.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/hub_fixture.h"
#include "framework/player/profile/user_data.h"
#include "logged_errors.h"

namespace player_test {
namespace {

using engine::DateTime;
using engine::ParseJson;
using engine::Value;
using orvix::OnlineReward;
using orvix::UserOnlineReward;

// Must match the contentId in the bundles below, or the coin balance would not show the grants.
constexpr int kCoin = 1001;

// Three slots, out of order in the asset: 20 minutes (one bundle), 5 minutes (two) and 10 minutes (one).
const char* const kOnlineRewards = R"({"layerEnabled": false, "onlineRewards": [
    {"id": 73, "minutes": 20, "rewards": [{"id": 731, "currencies": [{"contentId": 1001, "amount": {"min": 30, "max": 30}}]}]},
    {"id": 71, "minutes": 5, "rewards": [
        {"id": 711, "currencies": [{"contentId": 1001, "amount": {"min": 10, "max": 10}}]},
        {"id": 712, "currencies": [{"contentId": 1001, "amount": {"min": 10, "max": 10}}]}]},
    {"id": 72, "minutes": 10, "rewards": [{"id": 721, "currencies": [{"contentId": 1001, "amount": {"min": 20, "max": 20}}]}]}
]})";

class OnlineRewardTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    // Tests that need other slots write this file again, either before they first use the part or
    // before a restart.
    WriteContent("GameAssets/OnlineRewardAsset.json", kOnlineRewards);
  }

  // Asked for anew at each use, because RestartPlayer forgets the instance and a kept pointer
  // would still show the old part.
  static std::shared_ptr<UserOnlineReward> Part() { return UserOnlineReward::Ins(); }
  // The new-day login's reset, run to its end.
  void NewDayLogin() {
    // The task is kept and frames are run until it ends. The ASSERT below leaves only this helper,
    // so after a failure the calling test still goes on.
    engine::Task<> reset = Part()->UpdateNewDayLogin();
    // Server deadline pushes go out in batches every 0.05 s.
    Frame(6);
    ASSERT_TRUE(reset.IsDone() && !reset.Failed());
  }
  // Moves the clock without running a frame. The part takes the time in at its next call, such as
  // ClaimReward or UpdateOnlineDuration.
  static void Play(double seconds) { SetClock(Now().AddSeconds(seconds)); }
  static double Coins() { return orvix::UserCurrency::Get(kCoin)->Value(); }
  static std::vector<int> Order() {
    std::vector<int> ids;
    for (const auto& slot : Part()->Rewards()) ids.push_back(slot->Id());
    return ids;
  }
  // Same order as Order(), so with the standard asset the entries stand for slots 71, 72 and 73.
  static std::vector<bool> Claims() {
    std::vector<bool> claimed;
    for (const auto& slot : Part()->Rewards()) claimed.push_back(slot->Claimed());
    return claimed;
  }
};

TEST_F(OnlineRewardTest, EachSlotNeedsItsOwnMinutesAfterThePreviousClaim) {
  int refreshes = 0;
  Part()->onRefreshed.Add([&refreshes] { ++refreshes; });
  NewDayLogin();
  EXPECT_EQ(refreshes, 1) << "a new part's deadline is its creation, so the first login resets it";
  EXPECT_EQ(Order(), (std::vector<int>{71, 72, 73})) << "sorted by minutes, not by asset order";
  // The clock stands at 10:00, which leaves 24 - 10 = 14 hours.
  EXPECT_NEAR(Part()->LastSeconds(), 14 * 3600, 1) << "the next reset is at the next midnight";
  EXPECT_TRUE(Part()->FirstTimeReceive());
  // Slot 71 draws one of two bundles. Both pay 10 coins, so the sums below hold whichever is
  // drawn.
  int drawn = Part()->onlineRewards[71]->RewardId();
  EXPECT_TRUE(drawn == 711 || drawn == 712);
  EXPECT_EQ(Part()->onlineRewards[71]->ToString(), "5 Minutes");

  double coins = Coins();
  Play(4 * 60);
  Part()->ClaimReward();
  EXPECT_EQ(Claims(), (std::vector<bool>{false, false, false})) << "four minutes are not five";
  EXPECT_EQ(Coins(), coins);

  // A refused claim keeps the play time: 4 + 3 = 7 minutes pass the 5 needed, though 3 alone would
  // not.
  Play(3 * 60);
  std::vector<int> claimed;
  Part()->onRewardClaimed.Add([&claimed](OnlineReward& slot) { claimed.push_back(slot.Id()); });
  Part()->ClaimReward();
  EXPECT_EQ(Claims(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(claimed, std::vector<int>{71});
  EXPECT_EQ(Coins(), coins + 10);
  EXPECT_EQ(Part()->OnlineDuration(), 0) << "the two minutes beyond the slot are dropped";
  EXPECT_EQ(Part()->CurrentReward()->Id(), 72);

  Play(9 * 60);
  Part()->ClaimReward();
  EXPECT_EQ(Part()->CurrentReward()->Id(), 72) << "the ten minutes count from the claim, not in total";
  // 9 + 1 minutes make exactly 10, which is enough for slot 72.
  Play(60);
  Part()->ClaimReward();
  Play(20 * 60);
  Part()->ClaimReward();
  EXPECT_EQ(Claims(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(Part()->CurrentReward(), nullptr);
  // The three slots paid 10 + 20 + 30 coins.
  EXPECT_EQ(Coins(), coins + 60);

  // CurrentReward is null from here on, and ClaimReward has to cope with that.
  Play(60 * 60);
  Part()->ClaimReward();
  EXPECT_EQ(Coins(), coins + 60) << "with every slot claimed nothing more is granted";
}

TEST_F(OnlineRewardTest, OnlyALoginPastTheDeadlineResetsTheDay) {
  NewDayLogin();
  Play(5 * 60);
  Part()->ClaimReward();
  Part()->DisableFirstTime();
  // Read after the play time has passed, so the later comparison differs only by the few frames of
  // the second login.
  double deadline = Part()->LastSeconds();

  Part()->UpdateLogin();
  NewDayLogin();
  Frame(3);
  EXPECT_EQ(Claims(), (std::vector<bool>{true, false, false})) << "the same day keeps its claims";
  EXPECT_FALSE(Part()->FirstTimeReceive());
  EXPECT_NEAR(Part()->LastSeconds(), deadline, 1) << "and the deadline stays";

  // Five seconds past the midnight deadline, so the new day lasts 24 * 3600 - 5 = 86395 s.
  SetClock(DateTime::FromCivil(2026, 3, 3, 0, 0, 5));
  // Adds the time since the claim first, so the zero checked below comes from the reset and not
  // from time that was never counted.
  Part()->UpdateOnlineDuration();
  NewDayLogin();
  EXPECT_EQ(Claims(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(Part()->FirstTimeReceive());
  EXPECT_EQ(Part()->OnlineDuration(), 0);
  EXPECT_NEAR(Part()->LastSeconds(), 24 * 3600 - 5, 1);
}

TEST_F(OnlineRewardTest, TheHubsFirstLoginOfADayDrawsItAndALaterLoginKeepsIt) {
  orvix::CoreHandler* hub = orvix::CoreHandler::Ins();
  hub->Init();
  // Reaches the same reset through the hub's DoLogin instead of calling the part, to show that the
  // hub runs it.
  auto login = [this, hub] {
    engine::Task<void> done = hub->DoLogin();
    Frame(6);
    ASSERT_TRUE(done.IsDone() && !done.Failed());
  };
  login();
  ASSERT_EQ(Order(), (std::vector<int>{71, 72, 73}));
  Play(5 * 60);
  Part()->ClaimReward();
  login();
  EXPECT_EQ(Claims(), (std::vector<bool>{true, false, false}));
  // 9:00 on the next day lies past the midnight deadline, so this login draws a new day and the
  // claim on slot 71 is gone.
  SetClock(DateTime::FromCivil(2026, 3, 3, 9));
  login();
  EXPECT_EQ(Claims(), (std::vector<bool>{false, false, false}));
}

TEST_F(OnlineRewardTest, PlayTimeAndClaimsSurviveARestartAndAPausedMinuteIsSaved) {
  NewDayLogin();
  Play(5 * 60);
  Part()->ClaimReward();
  int drawn = Part()->onlineRewards[71]->RewardId();

  Play(60);
  // Cleared by hand, because the claim may have set it; the check below then proves that OnPause
  // marks the part itself.
  Part()->dirty = false;
  Part()->OnPause();
  EXPECT_TRUE(Part()->dirty) << "the pause save writes the minute played";
  EXPECT_NEAR(Part()->OnlineDuration(), 60, 1e-3);
  // Frames run on while paused: time in the background counts as play time too.
  Play(120);
  orvix::LocalData::Ins()->SaveAll(false);

  // The pause had added 60 seconds to the play time. The 120 played after it were never added
  // before the save, so they do not come back.
  RestartPlayer();
  EXPECT_NEAR(Part()->OnlineDuration(), 60, 1e-3) << "a new run counts from its load";
  EXPECT_EQ(Claims(), (std::vector<bool>{true, false, false}));
  // The draw is saved by id: a fresh draw at load could turn 711 into 712.
  EXPECT_EQ(Part()->onlineRewards[71]->RewardId(), drawn);
  // Reward is the bundle found again in the asset from its saved id, so it must be set and not
  // just the id.
  ASSERT_TRUE(Part()->onlineRewards[72]->Reward);
  EXPECT_EQ(Part()->onlineRewards[72]->Reward->id, 721);
}

TEST_F(OnlineRewardTest, AClaimIsWrittenAtOnceAndASlotWhoseRewardWasRemovedIsDropped) {
  NewDayLogin();
  Play(5 * 60);
  // The claim is written at once, with no save after it.
  Part()->ClaimReward();

  // The designer removes the 10-minute slot and replaces the 20-minute slot's bundle.
  WriteContent("GameAssets/OnlineRewardAsset.json", R"({"onlineRewards": [
      {"id": 71, "minutes": 5, "rewards": [{"id": 711}, {"id": 712}]},
      {"id": 73, "minutes": 20, "rewards": [{"id": 739}]}]})");
  // Slot 72 is gone from the asset, and slot 73 had drawn 731, which no longer exists, so both are
  // dropped. Slot 71 stays because both bundles it could have drawn are still listed.
  RestartPlayer();
  EXPECT_EQ(Order(), std::vector<int>{71});
  EXPECT_EQ(Claims(), std::vector<bool>{true}) << "the part itself was not lost";
}

TEST_F(OnlineRewardTest, UnderALayerTheDayIsDrawnFromItsEntriesAndFoundThereAgainAtLoad) {
  WriteContent("GameAssets/OnlineRewardAsset.json", R"({"layerEnabled": true, "layerGroupId": 7, "onlineRewards": [
      {"id": 71, "minutes": 5, "rewards": [{"id": 711}]},
      {"id": 72, "minutes": 10, "rewards": [{"id": 721}]}]})");
  WriteContent("GameAssets/LayerAsset.json", R"({"groups": [{"id": 7, "name": "Level", "statId": 7}], "datas": [
      {"id": 6501, "groupId": 7, "requireValue": 0, "onlineRewards": [{"onlineRewardId": 71, "rewards": [{"id": 781}]}]}]})");
  // The order matters: the source gives the stat's value, UpdateActiveLayer uses it to choose the
  // layer, and the login then draws from that layer. Layer 6501 requires 0 and so is active from
  // the start.
  orvix::SetUserStatSource([](int statId) { return orvix::UserData::Stat(statId); });
  orvix::LayerHelper::UpdateActiveLayer(7);

  NewDayLogin();
  EXPECT_EQ(Part()->layerId, 6501);
  EXPECT_EQ(Part()->onlineRewards[71]->RewardId(), 781);
  EXPECT_EQ(Part()->onlineRewards[72]->RewardId(), 721) << "a slot the layer leaves out draws its own bundles";
  orvix::LocalData::Ins()->SaveAll(true);

  RestartPlayer();
  EXPECT_EQ(Order(), (std::vector<int>{71, 72}));
  // Bundle 781 is not among slot 71's own bundles, so the load can find it only in the layer's
  // entry.
  EXPECT_EQ(Part()->onlineRewards[71]->Reward->id, 781);
}

TEST_F(OnlineRewardTest, WithServerTimersTheResetTakesTheServersDeadline) {
  UseServerTimers(true);
  // The service answers with 50400 s, which is 14 hours. LastSeconds is checked against this
  // number.
  Answer("syncdate-pushdays", R"([{"id": 99999999, "seconds": 50400}])");
  // A timer the service does not hold yet reads as today's midnight, so the first login resets.
  NewDayLogin();
  EXPECT_EQ(Order(), (std::vector<int>{71, 72, 73}));
  EXPECT_NEAR(Part()->LastSeconds(), 50400, 1);
}

TEST_F(OnlineRewardTest, PlayTimeCountedAtALogoutIsNotCountedAgain) {
  NewDayLogin();
  Play(60);
  Part()->Logout();
  // The frames of the login add a tenth of a second.
  EXPECT_NEAR(Part()->OnlineDuration(), 60, 0.5);
  // A second minute after the logout must give 120 s; counting the first one twice would give 180.
  Play(60);
  Part()->UpdateOnlineDuration();
  EXPECT_NEAR(Part()->OnlineDuration(), 120, 0.5);
}

TEST_F(OnlineRewardTest, AFailedDeadlineRequestLeavesTheDayAsItIsUntilTheNextNewDayLogin) {
  UseServerTimers(true);
  Answer("syncdate-pushdays", R"([{"id": 99999999, "seconds": 50400}])");
  NewDayLogin();
  Play(5 * 60);
  Part()->ClaimReward();

  // The next morning the service does not answer the deadline request: the failure goes to the log.
  testing_support::ExpectLoggedError("no function syncdate-get");
  SetClock(DateTime::FromCivil(2026, 3, 3, 9));
  // Called directly because NewDayLogin asserts success, and here the task has to end as failed.
  engine::Task<> failed = Part()->UpdateNewDayLogin();
  Frame(6);
  ASSERT_TRUE(failed.IsDone());
  EXPECT_TRUE(failed.Failed());
  EXPECT_EQ(Claims(), (std::vector<bool>{true, false, false})) << "no reset without the deadline";

  // A deadline one hour in the past lets the same part reset on the next try. The new deadline
  // then comes from the push answer registered above, 50400 s.
  Answer("syncdate-get", R"({"seconds": -3600})");
  NewDayLogin();
  EXPECT_EQ(Claims(), (std::vector<bool>{false, false, false}));
  EXPECT_NEAR(Part()->LastSeconds(), 50400, 1);
}

// With cloud storage on: the part's "OnlineReward" of the player's document.
class OnlineRewardCloudTest : public OnlineRewardTest {
 protected:
  void SetUp() override {
    OnlineRewardTest::SetUp();
    UseCloud(true);
    // Done before a test calls LoadDocument, so each test can decide what happens to the part
    // before its document exists.
    Part()->CreateRemoteUpdater();
  }
};

TEST_F(OnlineRewardCloudTest, ANewDocumentTakesTheDayAsItStandsClaimsIncluded) {
  NewDayLogin();
  Play(5 * 60);
  // Before the document has loaded, the writers do nothing and a quit is no error.
  Part()->ClaimReward();
  // The fraction is cut off, not rounded: 90.7 s are stored as 90.
  Play(90.7);
  Part()->OnQuit();

  std::shared_ptr<orvix::remotedata::FirestoreUserData> document = LoadDocument();
  ASSERT_TRUE(document);
  Flush();
  Value stored = Stored()["OnlineReward"];
  EXPECT_EQ(stored["LayerId"], Value(-1));
  EXPECT_EQ(stored["DurationTime"], Value(90)) << "the play time in whole seconds";
  EXPECT_EQ(stored["Datas"]["71"]["Claimed"], Value(true)) << "a claim before the document existed is kept";
  EXPECT_EQ(stored["Datas"]["72"], ParseJson(R"({"Id": 72, "RewardId": 721, "Claimed": false})"));
  EXPECT_EQ(stored["NextRefreshTime"], Value(orvix::remotedata::Timestamp(DateTime::FromCivil(2026, 3, 2)).ToStored()));
}

TEST_F(OnlineRewardCloudTest, ClaimsAndResetsWriteTheRecordAndAQuitSendsThePlayTimeAtOnce) {
  NewDayLogin();
  LoadDocument();
  Flush();

  Play(5 * 60);
  Part()->ClaimReward();
  Flush();
  EXPECT_EQ(Stored()["OnlineReward"]["Datas"]["71"]["Claimed"], Value(true));
  EXPECT_EQ(Stored()["OnlineReward"]["DurationTime"], Value(0));

  Play(42.9);
  // Only frames run after this, with no Flush, so the value can arrive only if the quit sends it
  // by itself. 42.9 s become 42.
  Part()->OnQuit();
  Frame(5);
  EXPECT_EQ(Stored()["OnlineReward"]["DurationTime"], Value(42)) << "sent without waiting for a flush";

  // Past the deadline of 3 March, so the login resets the record and the next deadline is the
  // midnight of 4 March.
  SetClock(DateTime::FromCivil(2026, 3, 3, 8));
  NewDayLogin();
  Flush();
  Value stored = Stored()["OnlineReward"];
  EXPECT_EQ(stored["Datas"]["71"]["Claimed"], Value(false));
  EXPECT_EQ(stored["DurationTime"], Value(0));
  EXPECT_EQ(stored["NextRefreshTime"], Value(orvix::remotedata::Timestamp(DateTime::FromCivil(2026, 3, 4)).ToStored()));
}

TEST_F(OnlineRewardCloudTest, ASyncTakesTheDocumentsTimeAndClaimsAndKeepsTheLocalDraw) {
  NewDayLogin();
  // Removed locally so that the sync has to add slot 73 from the document.
  Part()->onlineRewards.Erase(73);
  int drawn = Part()->onlineRewards[71]->RewardId();
  // Always the bundle that was not drawn, so the document and the part disagree on slot 71
  // whatever the draw was.
  const std::string other = drawn == 711 ? "712" : "711";
  const std::string deadline = orvix::remotedata::Timestamp(DateTime::FromCivil(2026, 3, 3)).ToStored();
  // Stored before the load, so the document is found and not created. Its deadline is still ahead,
  // slot 73 names a bundle the asset holds, and 99 has no slot in the asset.
  backend_.documents->Put(kDocument, ParseJson(R"({"OnlineReward": {"LayerId": -1, "NextRefreshTime": ")" + deadline +
                                               R"(", "DurationTime": 130, "Datas": {
      "71": {"Id": 71, "RewardId": )" + other + R"(, "Claimed": true},
      "73": {"Id": 73, "RewardId": 731, "Claimed": true},
      "99": {"Id": 99, "RewardId": 1, "Claimed": true}}}})"));
  LoadDocument();
  // The document's 130 seconds replace the local play time, while the draw of slot 71 stays local:
  // time and claims come from the document, bundles from the part.
  EXPECT_EQ(Part()->OnlineDuration(), 130);
  EXPECT_EQ(Order(), (std::vector<int>{71, 72, 73})) << "the document's slot is added, the unknown one skipped";
  EXPECT_EQ(Claims(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(Part()->onlineRewards[71]->RewardId(), drawn) << "a slot already held keeps its own draw";
  EXPECT_EQ(Part()->onlineRewards[73]->Reward->id, 731);
  EXPECT_EQ(Part()->refreshTime.LocalTime(), DateTime::FromCivil(2026, 3, 3));
}

}  // namespace
}  // namespace player_test
