/*
 * Loads navigation records and online reward slots from small test files and checks the lookups by
 * id. A reward bundle can come from the slot itself or, through the overload that takes a layer,
 * from that layer's entry for the slot. The last test also moves the shared active layer by
 * setting the stat source and updating group 60, then checks that the asset follows it until its
 * layer switch is turned off.
 */
#include "framework/data/navigation/online_reward_asset.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/data/layers/layer_asset.h"
#include "framework/data/layers/layer_helper.h"
#include "framework/data/navigation/navigation_asset.h"
#include "framework/data/unlock/user_stat_source.h"
#include "framework/framework_test.h"

namespace test_online_rewards {

using orvix::LayerDetail;
using orvix::NavigationAsset;
using orvix::OnlineRewardAsset;

class OnlineRewards : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    WriteContent("GameAssets/NavigationAsset.json", R"({"navigationDatas": [
      {"id": 3, "name": "To shop", "paths": [{"gameEventId": 4001, "delayTime": 0}, {"gameEventId": 4002, "delayTime": 0.5}]},
      {"id": 3, "name": "Shadowed"}]})");
    WriteContent("GameAssets/OnlineRewardAsset.json", R"({"layerEnabled": true, "layerGroupId": 60,
      "onlineRewards": [{"id": 11, "minutes": 5, "rewards": [{"id": 21, "currencies": [{"contentId": 1001}]}, {"id": 22}]},
                        {"id": 12, "minutes": 15}]})");
  }
  OnlineRewardAsset& Asset() {
    OnlineRewardAsset* asset = OnlineRewardAsset::Ins();
    // This throws because the ASSERT macros of gtest return without a value and so cannot be used
    // in a function that returns a reference.
    if (!asset) throw std::runtime_error("the online reward asset did not load");
    return *asset;
  }
};

TEST_F(OnlineRewards, NavigationsAreFoundByIdWithTheirPathsInOrder) {
  NavigationAsset* asset = NavigationAsset::Ins();
  ASSERT_NE(asset, nullptr);
  auto navigation = asset->FindNavigationData(3);
  ASSERT_NE(navigation, nullptr);
  // Two records share id 3, and the lookup stops at the first in file order.
  EXPECT_EQ(navigation->name, "To shop");
  ASSERT_EQ(navigation->paths.size(), 2u);
  EXPECT_EQ(navigation->paths[1]->gameEventId, 4002);
  EXPECT_EQ(navigation->paths[1]->delayTime, 0.5f);
  EXPECT_EQ(asset->FindNavigationData(4), nullptr);
}

TEST_F(OnlineRewards, SlotsAndTheirBundles) {
  OnlineRewardAsset& asset = Asset();
  auto slot = asset.Find(11);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->Seconds(), 300);
  EXPECT_EQ(asset.Find(12)->ToString(), "15 minutes");
  EXPECT_EQ(asset.FindReward(11, 21), slot->rewards[0]);
  EXPECT_EQ(asset.FindReward(11, 21)->currencies[0]->contentId, 1001);
  // Slot 11 exists but has no bundle 23, and slot 13 does not exist at all. Both give null rather
  // than an exception.
  EXPECT_EQ(asset.FindReward(11, 23), nullptr);
  EXPECT_EQ(asset.FindReward(13, 21), nullptr);
}

TEST_F(OnlineRewards, LayeredBundlesComeFromTheLayersEntryForTheSlot) {
  OnlineRewardAsset& asset = Asset();
  // EXPECT_THROW checks only the type, so the inner handler compares the message and rethrows for
  // the outer check.
  EXPECT_THROW(
      {
        try {
          asset.FindReward(nullptr, 11, 21);
        } catch (const std::invalid_argument& error) {
          EXPECT_STREQ(error.what(), "Layer is null");
          throw;
        }
      },
      std::invalid_argument);

  // A layer without entries of its own gives none.
  EXPECT_EQ(asset.FindReward(std::make_shared<LayerDetail>(), 11, 21), nullptr);

  WriteContent("GameAssets/LayerAsset.json", R"({"groups": [{"id": 60, "statId": 60}], "datas": [
    {"id": 8, "groupId": 60, "onlineRewards": [{"onlineRewardId": 11, "rewards": [{"id": 31}]}]}]})");
  std::shared_ptr<LayerDetail> layer = orvix::LayerAsset::Ins()->FindLayer(60, 8);
  ASSERT_NE(layer, nullptr);
  // Bundle 31 exists only in the layer and bundle 21 only in the slot, so these checks show that
  // the two sources are never mixed.
  EXPECT_EQ(asset.FindReward(layer, 11, 31), layer->onlineRewards[0]->rewards[0]);
  EXPECT_EQ(asset.FindReward(layer, 11, 21), nullptr) << "the slot's own bundle is not the layer's";
  EXPECT_EQ(asset.FindReward(layer, 12, 31), nullptr);

  EXPECT_EQ(asset.GetActiveLayer(), nullptr) << "no layer is active before the stat is read";
  // Layer 8 gives no requireValue, and a stat of 0 is enough to make it active.
  orvix::SetUserStatSource([](int) { return orvix::StatValue(0); });
  orvix::LayerHelper::UpdateActiveLayer(60);
  EXPECT_EQ(asset.GetActiveLayer(), layer);
  EXPECT_EQ(asset.GetLayerById(8), layer);
  EXPECT_EQ(asset.GetLayerById(9), nullptr);
  asset.layerEnabled = false;
  EXPECT_EQ(asset.GetActiveLayer(), nullptr);
  EXPECT_EQ(asset.GetLayerById(8), nullptr);
}

}  // namespace test_online_rewards
