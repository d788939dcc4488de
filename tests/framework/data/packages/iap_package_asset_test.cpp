/*
 * Loads in-app packages, their groups and their offer triggers from a test file and checks how
 * each is looked up. Package lookups by product id depend on a flag in the global config, and
 * group lookups by layer go through the layer table and may follow a link to another layer. The
 * trigger tests need no content: they build triggers in memory and pass in functions that supply
 * the player's numbers, which decide whether conditions pass and which package ids are offered.
 */
#include "framework/data/packages/iap_package_asset.h"

#include <gtest/gtest.h>

#include "framework/framework_test.h"
#include "framework/startup/global_config.h"

namespace test_packages {

using orvix::IAPPackageAsset;
using orvix::IAPTrigger;

class Packages : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    WriteContent("GameAssets/IAPPackageAsset.json", R"({"layerEnabled": true, "layerGroupId": 60,
      "groups": [{"id": 5001, "name": "Coins", "x2FirstBuy": true,
                  "refreshConfig": {"enabled": true, "limit": {"type": "ByAmount", "value": 2}, "period": {"type": "Week"}}}],
      "datas": [{"id": 1, "name": "Small", "groupId": 5001, "productId": "coins_small", "androidProductId": "and_small",
                 "type": "NonConsumable", "quantity": 2},
                {"id": 2, "name": "Starter", "groupId": 5001, "productId": "starter", "promotionProductId": "starter_sale"},
                {"id": 3, "name": "Unnamed", "groupId": 5001}],
      "triggers": [{"id": 9, "locationId": 5003, "frequences": 3, "actions": [7],
                    "nonTargetedPackageIds": [{"id": 1}]}]})");
  }
  IAPPackageAsset& Asset() {
    IAPPackageAsset* asset = IAPPackageAsset::Ins();
    if (!asset) throw std::runtime_error("the package asset did not load");
    return *asset;
  }
};

TEST_F(Packages, RecordsLoadWithTheirKindsAndDefaults) {
  IAPPackageAsset& asset = Asset();
  ASSERT_EQ(asset.Packages().size(), 3u);
  auto small = asset.Find(1);
  EXPECT_EQ(small->type, orvix::ProductType::NonConsumable);
  EXPECT_EQ(small->quantity, 2);
  EXPECT_EQ(small->ToString(), "Small - coins_small");
  auto group = asset.FindGroup(5001);
  EXPECT_TRUE(group->x2FirstBuy);
  EXPECT_EQ(group->refreshConfig.limit.type, orvix::LimitType::ByAmount);
  EXPECT_EQ(group->refreshConfig.period.type, orvix::PeriodType::Week);
  // The file gives the period only a type, so 1 is the default duration.
  EXPECT_EQ(group->refreshConfig.period.duration, 1);
  EXPECT_EQ(asset.triggers[0]->frequences, 3);
  EXPECT_EQ(orvix::PackageIdOf(asset.triggers[0]->nonTargetedPackageIds[0]), 1);

  orvix::IAPPackage fresh("Fresh", 5001);
  // A new package starts with one bundle that is itself empty, so code can reach rewards[0]
  // without adding one first.
  ASSERT_EQ(fresh.rewards.size(), 1u);
  EXPECT_TRUE(fresh.rewards[0]->Rewards().empty());
  EXPECT_EQ(fresh.quantity, -1);
  EXPECT_EQ(fresh.promotionDuration, 300);
  EXPECT_TRUE(fresh.activeOnLoad);
}

TEST_F(Packages, ProductIdsFindPackagesButAnEmptyIdFindsNone) {
  IAPPackageAsset& asset = Asset();
  // While unifyProductId is on, productId and the promotion id are matched, and androidProductId
  // is ignored.
  EXPECT_EQ(asset.Find("coins_small"), asset.Find(1));
  EXPECT_EQ(asset.Find("starter_sale"), asset.Find(2));
  EXPECT_EQ(asset.Find("and_small"), nullptr);
  // Packages 1 and 3 have no promotion id, and 3 has no product id either.
  EXPECT_EQ(asset.Find(""), nullptr);

  // With the flag off, androidProductId takes the place of productId, so "and_small" now finds
  // package 1 and "coins_small" finds nothing. The promotion id matches in both modes.
  orvix::GlobalConfig::Ins()->unifyProductId = false;
  EXPECT_EQ(asset.Find("and_small"), asset.Find(1));
  EXPECT_EQ(asset.Find("coins_small"), nullptr);
  EXPECT_EQ(asset.Find("starter_sale"), asset.Find(2));
  // Packages 2 and 3 have no androidProductId, so comparing the strings alone would match them
  // here.
  EXPECT_EQ(asset.Find(""), nullptr);
}

TEST_F(Packages, GroupLayersFollowOneLinkAtMost) {
  // Layer 1 lists the group directly; layer 2 links to 1; layer 3 links to 2, which links on again; layer 4 links
  // to a layer that does not exist; layer 7 lies in a layer group the packages do not read.
  WriteContent("GameAssets/LayerAsset.json", R"({"groups": [{"id": 60, "statId": 60}, {"id": 61, "statId": 61}],
    "datas": [{"id": 1, "groupId": 60, "iapPackageGroups": [{"groupId": 5001, "name": "own"}]},
              {"id": 2, "groupId": 60, "iapPackageGroups": [{"groupId": 5001, "iapLinkedLayer": 1, "name": "link"}]},
              {"id": 3, "groupId": 60, "iapPackageGroups": [{"groupId": 5001, "iapLinkedLayer": 2, "name": "chain"}]},
              {"id": 4, "groupId": 60, "iapPackageGroups": [{"groupId": 5001, "iapLinkedLayer": 9, "name": "broken"}]},
              {"id": 5, "groupId": 60},
              {"id": 7, "groupId": 61, "iapPackageGroups": [{"groupId": 5001, "name": "elsewhere"}]}]})");
  IAPPackageAsset& asset = Asset();

  EXPECT_EQ(asset.GetIAPGroupLayer(1, 5001)->name, "own");
  EXPECT_EQ(asset.GetIAPGroupLayer(2, 5001)->name, "own");
  // Layer 3 links to layer 2, and the entry found there is returned as it is, although it links on
  // to layer 1. Stopping after one step also means that links forming a circle cannot loop.
  EXPECT_EQ(asset.GetIAPGroupLayer(3, 5001)->name, "link");
  // A link to a missing layer gives null. The lookup does not fall back to the linking entry,
  // named "broken".
  EXPECT_EQ(asset.GetIAPGroupLayer(4, 5001), nullptr);
  EXPECT_EQ(asset.GetIAPGroupLayer(5, 5001), nullptr);
  EXPECT_EQ(asset.GetIAPGroupLayer(1, 5002), nullptr);
  // Layer 7 does list group 5001, but it belongs to layer group 61 while the asset reads
  // layerGroupId 60.
  EXPECT_EQ(asset.GetIAPGroupLayer(7, 5001), nullptr);
  asset.layerEnabled = false;
  EXPECT_EQ(asset.GetIAPGroupLayer(1, 5001), nullptr);
}

// Only the id and the value are set, and such a condition passes on equality in the tests below: a
// stat of 5 passes against 5 but fails against 4.
std::shared_ptr<orvix::IAPTriggerCondition> Condition(int contentId, int value) {
  auto condition = std::make_shared<orvix::IAPTriggerCondition>();
  condition->contentId = contentId;
  condition->value = value;
  return condition;
}

TEST(OfferTriggers, ConditionsCombineByTheTriggerType) {
  // The player's numbers: stat 1 is 5, stat 2 is 0.
  auto valueOf = [](const orvix::IAPTriggerCondition& condition) { return condition.contentId == 1 ? 5 : 0; };
  struct Case {
    orvix::TriggerType type;
    std::vector<std::shared_ptr<orvix::IAPTriggerCondition>> conditions;
    bool passes;
  };
  // An empty list passes under both types, even for AnyConditionMatched, where a plain search for
  // a passing condition would find none. In the fifth case stat 1 fails with 5 against 4, but stat
  // 2 passes with 0 against 0, and one is enough.
  const Case cases[] = {
      {orvix::TriggerType::AllConditionsMatched, {}, true},
      {orvix::TriggerType::AnyConditionMatched, {}, true},
      {orvix::TriggerType::AllConditionsMatched, {Condition(1, 5), Condition(2, 0)}, true},
      {orvix::TriggerType::AllConditionsMatched, {Condition(1, 5), Condition(2, 3)}, false},
      {orvix::TriggerType::AnyConditionMatched, {Condition(1, 4), Condition(2, 0)}, true},
      {orvix::TriggerType::AnyConditionMatched, {Condition(1, 4), Condition(2, 3)}, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    IAPTrigger trigger;
    trigger.triggerType = cases[i].type;
    trigger.conditions = cases[i].conditions;
    EXPECT_EQ(trigger.ConditionsPass(valueOf), cases[i].passes) << "case " << i;
  }
}

TEST(OfferTriggers, TargetedTriggersOfferTheFirstContentWhoseStatsPass) {
  auto statOf = [](int statId) { return statId == 1 ? 5 : 0; };
  auto content = [](int statId, int value, int packageId) {
    auto made = std::make_shared<orvix::IAPTriggerTargetedContent>("target");
    made->userStats.push_back(Condition(statId, value));
    made->contents.push_back(orvix::IAPPackageId::From(packageId));
    return made;
  };
  IAPTrigger trigger;
  trigger.nonTargetedPackageIds.push_back(orvix::IAPPackageId::From(1));
  // With stat 1 at 5, the first content fails, and the second passes and offers package 3. The
  // third would pass too, as stat 2 is 0, but it comes later.
  trigger.targetedContents = {content(1, 4, 2), content(1, 5, 3), content(2, 0, 4)};
  // Until userTargeted is set, the targeted contents are ignored and the plain list is offered.
  EXPECT_EQ(orvix::PackageIdOf(trigger.PackageIds(statOf).at(0)), 1);
  trigger.userTargeted = true;
  EXPECT_EQ(orvix::PackageIdOf(trigger.PackageIds(statOf).at(0)), 3);
  // When targeted contents exist but none passes, nothing is offered; the plain list does not step
  // in.
  trigger.targetedContents = {content(1, 4, 2)};
  EXPECT_TRUE(trigger.PackageIds(statOf).empty());
  // With no targeted contents at all, the plain list is used again, even though userTargeted is
  // still true.
  trigger.targetedContents.clear();
  EXPECT_EQ(orvix::PackageIdOf(trigger.PackageIds(statOf).at(0)), 1);
}

}  // namespace test_packages
