/*
 * Tests the reward tracks on the device: which levels become claimable, what a claim grants, which
 * events are told, and what is left after a restart. A level passes from claimable to claimed
 * separately on the normal and the premium side, and a claimed one stays out until its track is
 * reset. The tests act through the shared part and compare its lists, its events and the player's
 * coins or items.
 */
#include "framework/player/progress/user_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/progress/stat_progress_asset.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/hub_fixture.h"
#include "framework/player/inventory/user_inventory.h"

namespace player_test {
namespace {

using orvix::ProgressDetail;
using orvix::StatProgressAsset;
using orvix::StatProgressGroup;
using orvix::UserCurrency;
using orvix::UserProgress;
using Ids = std::vector<std::int32_t>;

class ProgressTest : public HubTest {
 protected:
  // Gives shared ownership, as UnlockProgresses takes a list of shared pointers; calls that want a
  // plain pointer use get().
  static std::shared_ptr<ProgressDetail> Level(int trackId, int levelId) {
    return StatProgressAsset::Ins()->FindGroup(trackId)->Find(levelId);
  }
  static double CoinsHeld() { return UserCurrency::Get(1001)->Value(); }

  // The events of the part, as text, in order.
  std::vector<std::string>& Record() {
    // Call it once in a test: a second call would add the handlers again and note each event
    // twice. The returned reference keeps filling as events come.
    std::shared_ptr<UserProgress> part = UserProgress::Ins();
    auto named = [this](const char* what) {
      return [this, what](StatProgressGroup& track) { heard_.push_back(what + std::to_string(track.Id())); };
    };
    part->onUnlocked.Add(named("unlocked "));
    part->onPremiumUnlocked.Add(named("premium "));
    part->onReset.Add(named("reset "));
    part->onClaimed.Add([this](StatProgressGroup& track, bool premium) {
      heard_.push_back((premium ? "claimed premium " : "claimed ") + std::to_string(track.Id()));
    });
    return heard_;
  }

  std::vector<std::string> heard_;
};

TEST_F(ProgressTest, EveryTrackOfTheAssetHasItsStateAndARemovedTrackGoesAtTheNextLoad) {
  std::shared_ptr<UserProgress> part = UserProgress::Ins();
  std::vector<int> ids;
  for (const auto& [id, track] : part->groups) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<int>{801, 802, 803}));
  // Leaves some state in track 802, the one that stays in the asset, to show that it survives the
  // change.
  part->UnlockProgress(802, Level(802, 8202).get());
  part->Save();

  // The new asset drops 801 and 803, keeps 802 and adds 804.
  WriteContent("GameAssets/StatProgressAsset.json", R"({"groups": [{"id": 802, "name": "Rank", "statId": 10,
    "progressId": 11, "progresses": [{"id": 8202, "groupId": 802, "statValue": 1, "requireValue": 5,
    "reward": )" + player_test::Coins(1) + R"(}]}, {"id": 804, "name": "New", "statId": 15}]})");
  RestartPlayer();
  part = UserProgress::Ins();
  ids.clear();
  for (const auto& [id, track] : part->groups) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<int>{802, 804}));
  EXPECT_EQ(part->FindGroup(802)->CanClaims(), Ids{8202});
}

TEST_F(ProgressTest, ALevelBecomesClaimableOnceOnEachSideThatHasARewardAndOnlyForItsOwnTrack) {
  std::shared_ptr<UserProgress> part = UserProgress::Ins();
  std::vector<std::string>& heard = Record();
  std::shared_ptr<StatProgressGroup> track = part->FindGroup(801);

  // Level 8103 has a premium reward alone, and premium is still shut, so nothing is recorded and
  // no event is sent.
  part->UnlockProgress(801, Level(801, 8103).get());
  EXPECT_TRUE(track->CanClaims().empty()) << "its normal reward is empty";
  part->UnlockProgress(801, Level(801, 8102).get());
  // A repeat, a level of another track, a null level and an unknown track are each ignored without
  // an event.
  part->UnlockProgress(801, Level(801, 8102).get());
  part->UnlockProgress(801, Level(802, 8202).get());
  part->UnlockProgress(801, nullptr);
  part->UnlockProgress(999, Level(801, 8101).get());
  EXPECT_EQ(track->CanClaims(), Ids{8102});
  EXPECT_EQ(heard, std::vector<std::string>{"unlocked 801"});

  // The premium side stays shut until it is bought, whatever is asked.
  std::vector<std::shared_ptr<ProgressDetail>> all = StatProgressAsset::Ins()->FindGroup(801)->progresses;
  // The last argument asks for the premium side.
  part->UnlockProgresses(801, all, true);
  EXPECT_TRUE(track->PremiumCanClaims().empty());
  EXPECT_TRUE(part->UnlockPremium(801));
  EXPECT_FALSE(part->UnlockPremium(801));
  part->UnlockProgresses(801, all, true);
  EXPECT_EQ(track->PremiumCanClaims(), (Ids{8101, 8103})) << "8102 has no premium reward";
  // Works on both sides now that premium is open. Level 8101 is already claimable there, so just
  // the normal list grows, in order of unlocking.
  part->UnlockProgress(801, Level(801, 8101).get());
  EXPECT_EQ(track->CanClaims(), (Ids{8102, 8101}));
  EXPECT_EQ(track->PremiumCanClaims(), (Ids{8101, 8103}));
  // The batch of levels sends one event although two became claimable, and the batch tried before
  // the purchase sent none.
  EXPECT_EQ(heard, (std::vector<std::string>{"unlocked 801", "premium 801", "unlocked 801", "unlocked 801"}));
}

TEST_F(ProgressTest, AClaimGrantsTheRewardOnceAndAClaimedLevelIsNeverClaimableAgain) {
  std::shared_ptr<UserProgress> part = UserProgress::Ins();
  std::vector<std::string>& heard = Record();
  std::shared_ptr<StatProgressGroup> track = part->FindGroup(801);
  double start = CoinsHeld();

  part->ClaimReward(801, Level(801, 8102).get(), false);
  EXPECT_EQ(CoinsHeld(), start) << "not claimable yet";
  part->UnlockProgress(801, Level(801, 8102).get());
  part->ClaimReward(801, Level(801, 8102).get(), false);
  part->ClaimReward(801, Level(801, 8102).get(), false);
  // Two claims, but the reward of 20 coins is granted once.
  EXPECT_EQ(CoinsHeld(), start + 20);
  EXPECT_TRUE(track->CanClaims().empty());
  EXPECT_EQ(track->Claimeds(), Ids{8102});
  part->UnlockProgress(801, Level(801, 8102).get());
  EXPECT_TRUE(track->CanClaims().empty()) << "claimed already";
  EXPECT_EQ(heard, (std::vector<std::string>{"unlocked 801", "claimed 801"}));

  // A reset empties the claimed list, which is what kept the level from being unlocked again.
  part->ResetGroup(801);
  EXPECT_TRUE(track->Claimeds().empty());
  EXPECT_EQ(heard.back(), "reset 801");
}

// The reward of a claim is on the device after the process dies right after it, and only once.
TEST_F(ProgressTest, ARewardClaimedJustBeforeAKillIsThereAfterwardsOnce) {
  std::shared_ptr<UserProgress> part = UserProgress::Ins();
  // Has to come before the unlock: 8103 has its reward on the premium side, so with premium shut
  // there would be nothing to claim.
  part->UnlockPremium(801);
  part->UnlockProgress(801, Level(801, 8103).get());
  std::int64_t pandas = orvix::UserInventory::Find(101)->Amount();
  // The test makes no Save call after this, so the claim itself must have written both the item
  // and the claimed mark.
  part->ClaimReward(801, Level(801, 8103).get(), true);

  // Killed: nothing more is written, no pause or quit save runs.
  RestartPlayer();
  EXPECT_EQ(orvix::UserInventory::Find(101)->Amount(), pandas + 1);
  part = UserProgress::Ins();
  // The mark must survive along with the item; with the item alone, the level could be claimed
  // again.
  EXPECT_EQ(part->FindGroup(801)->PremiumClaimeds(), Ids{8103});
  part->ClaimReward(801, Level(801, 8103).get(), true);
  // Tries the longer way too, unlocking and then claiming; the stored mark stops the unlock, so
  // the amount stays at one more than before.
  part->UnlockProgresses(801, {Level(801, 8103)}, true);
  part->ClaimReward(801, Level(801, 8103).get(), true);
  EXPECT_EQ(orvix::UserInventory::Find(101)->Amount(), pandas + 1);
}

}  // namespace
}  // namespace player_test
