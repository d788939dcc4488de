/*
 * Walks the loaded assets, with no content written by the tests themselves, and checks that ids in
 * one asset lead to records in another. ExpectKnownContent() is the shared check for a reward
 * bundle and is applied to online slots, quests, group point steps, invites and packages. Messages
 * carry the name of the record, so a failure points to the entry to correct. The last test gathers
 * ids from four assets, because they must be unique across all of them.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/data/definitions/game_definition_asset.h"
#include "framework/data/definitions/shop_asset.h"
#include "framework/data/definitions/user_property_asset.h"
#include "framework/data/navigation/navigation_asset.h"
#include "framework/data/navigation/online_reward_asset.h"
#include "framework/data/packages/iap_package_asset.h"
#include "framework/data/quests/quest_asset.h"
#include "framework/data/rewards/reward_asset.h"
#include "framework/framework_test.h"

namespace test_shipped_rewards {

using orvix::RewardDetail;

class ShippedRewards : public testing_support::FrameworkTest {
 protected:
  // Every reward of the bundle names something the game defines.
  static void ExpectKnownContent(const std::shared_ptr<RewardDetail>& bundle, const std::string& where) {
    // A fatal failure leaves only this helper, so the caller's loop goes on and reports later
    // bundles as well.
    ASSERT_NE(bundle, nullptr) << where;
    orvix::GameDefinitionAsset* definitions = orvix::GameDefinitionAsset::Ins();
    for (const auto& currency : bundle->currencies) {
      EXPECT_NE(definitions->FindCurrency(currency->contentId), nullptr) << where;
      // A minimum below 1 would allow a reward that grants nothing.
      EXPECT_GE(currency->amount.min, 1) << where;
    }
    for (const auto& stat : bundle->stats) {
      EXPECT_NE(orvix::UserPropertyAsset::Ins()->FindStat(stat->contentId), nullptr) << where;
    }
  }
};

TEST_F(ShippedRewards, NavigationsSendKnownEvents) {
  orvix::NavigationAsset* navigations = orvix::NavigationAsset::Ins();
  ASSERT_NE(navigations, nullptr);
  // An empty list would let the loop below pass without checking anything, so it counts as a
  // failure.
  ASSERT_FALSE(navigations->navigationDatas.empty());
  for (const auto& navigation : navigations->navigationDatas) {
    EXPECT_FALSE(navigation->paths.empty()) << navigation->name;
    for (const auto& path : navigation->paths) {
      EXPECT_NE(orvix::GameDefinitionAsset::Ins()->FindGameEvent(path->gameEventId), nullptr) << navigation->name;
    }
  }
}

TEST_F(ShippedRewards, OnlineSlotsOfferKnownRewardsInRisingTime) {
  orvix::OnlineRewardAsset* online = orvix::OnlineRewardAsset::Ins();
  ASSERT_NE(online, nullptr);
  ASSERT_FALSE(online->onlineRewards.empty());
  // Starting at 0 forces the first slot to be above zero, and each later slot must be strictly
  // later than the one before. Times of 5, 10, 10 would fail at the third slot.
  int minutes = 0;
  for (const auto& slot : online->onlineRewards) {
    EXPECT_GT(slot->minutes, minutes) << slot->ToString();
    minutes = slot->minutes;
    EXPECT_FALSE(slot->rewards.empty()) << slot->ToString();
    for (const auto& bundle : slot->rewards) ExpectKnownContent(bundle, slot->ToString());
  }
}

TEST_F(ShippedRewards, QuestsBelongToTheirGroupsAndLeadToKnownPlaces) {
  orvix::QuestAsset* quests = orvix::QuestAsset::Ins();
  ASSERT_NE(quests, nullptr);
  ASSERT_FALSE(quests->Groups().empty());
  for (const auto& quest : quests->Quests()) {
    EXPECT_NE(quests->FindGroup(quest->groupId), nullptr) << quest->name;
    ExpectKnownContent(quest->reward, quest->name);
    // The navigation id matters only for quests that navigate; others may leave it unset.
    if (quest->isNavigation) {
      EXPECT_NE(orvix::NavigationAsset::Ins()->FindNavigationData(quest->navigationId), nullptr) << quest->name;
    }
    for (int next : quest->activeOnCompleteds) {
      // This has to be an ASSERT because the next line dereferences the quest that was found.
      ASSERT_NE(quests->Find(next), nullptr) << quest->name;
      // A quest may only activate quests of its own group on completion.
      EXPECT_EQ(quests->Find(next)->groupId, quest->groupId) << quest->name;
    }
  }
  for (const auto& group : quests->Groups()) {
    for (const auto& step : group->pointRewards) ExpectKnownContent(step->reward, group->name);
  }
  orvix::RewardAsset* invites = orvix::RewardAsset::Ins();
  ASSERT_NE(invites, nullptr);
  for (const auto& step : invites->inviteRewards) ExpectKnownContent(step->rewardDetail, "invite");
}

TEST_F(ShippedRewards, PackagesAndTriggersNameKnownRecords) {
  orvix::IAPPackageAsset* packages = orvix::IAPPackageAsset::Ins();
  ASSERT_NE(packages, nullptr);
  ASSERT_FALSE(packages->Packages().empty());
  // The set is filled across all packages, so a clash between two different packages is found as
  // well as one within a package.
  std::set<std::string> productIds;
  for (const auto& package : packages->Packages()) {
    EXPECT_NE(packages->FindGroup(package->groupId), nullptr) << package->name;
    ASSERT_FALSE(package->rewards.empty()) << package->name;
    for (const auto& bundle : package->rewards) ExpectKnownContent(bundle, package->name);
    // The regular and the promotion id go into the same set, so one package's promotion id may not
    // equal another's regular id. Empty ids are skipped, or the second package without one would
    // count as a duplicate.
    for (const std::string& id : {package->ProductId(), package->promotionProductId}) {
      if (!id.empty()) EXPECT_TRUE(productIds.insert(id).second) << "product id sold twice: " << id;
    }
  }
  for (const auto& trigger : packages->triggers) {
    for (const auto& id : trigger->nonTargetedPackageIds) {
      // The trigger's entries are converted by PackageIdOf() before the lookup, since Find() takes
      // the converted id.
      EXPECT_NE(packages->Find(orvix::PackageIdOf(id)), nullptr) << trigger->name;
    }
  }
}

// Quest groups and package groups keep timers under their ids, as currencies and shops do.
TEST_F(ShippedRewards, GroupIdsShareTheTimerIdSpaceWithoutClashing) {
  // The ids of all four kinds go into one list, so a shop and a quest group that share an id fail
  // just as two shops would.
  std::vector<int> ids;
  for (const auto& currency : orvix::GameDefinitionAsset::Ins()->currencies) ids.push_back(currency->id);
  for (const auto& shop : orvix::ShopAsset::Ins()->Shops()) ids.push_back(shop->id);
  for (const auto& group : orvix::QuestAsset::Ins()->Groups()) ids.push_back(group->id);
  for (const auto& group : orvix::IAPPackageAsset::Ins()->Groups()) ids.push_back(group->id);
  // These ids may not be used by any of the four kinds, even if they occur only once.
  const std::set<int> reserved = {0, 1, 10, 11, 12, 13, 14, 15, 101, 99999999};
  std::set<int> seen;
  for (int id : ids) {
    EXPECT_FALSE(reserved.contains(id)) << id;
    // insert() reports false in second when the id is already there, which is how a repeat is
    // noticed.
    EXPECT_TRUE(seen.insert(id).second) << "id used twice: " << id;
  }
}

}  // namespace test_shipped_rewards
