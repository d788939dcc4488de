#include "framework/data/navigation/online_reward_asset.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/data/layers/layer_detail.h"
#include "framework/data/navigation/navigation_asset.h"
#include "framework/framework_test.h"

namespace test_online_rewards {

using orvix::LayerDetail;
using orvix::NavigationAsset;
using orvix::OnlineRewardAsset;

// A content layer with no entries of its own; the lookups only pass it around.
using LayerStub = LayerDetail;

std::shared_ptr<LayerDetail> AsLayer(const std::shared_ptr<LayerStub>& layer) { return layer; }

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
    if (!asset) throw std::runtime_error("the online reward asset did not load");
    return *asset;
  }
};

TEST_F(OnlineRewards, NavigationsAreFoundByIdWithTheirPathsInOrder) {
  NavigationAsset* asset = NavigationAsset::Ins();
  ASSERT_NE(asset, nullptr);
  auto navigation = asset->FindNavigationData(3);
  ASSERT_NE(navigation, nullptr);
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
  EXPECT_EQ(asset.FindReward(11, 23), nullptr);
  EXPECT_EQ(asset.FindReward(13, 21), nullptr);
}

TEST_F(OnlineRewards, LayeredBundlesComeFromTheLayersEntryForTheSlot) {
  OnlineRewardAsset& asset = Asset();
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

  auto layer = std::make_shared<LayerStub>();
  auto entry = std::make_shared<orvix::OnlineRewardLayer>();
  entry->onlineRewardId = 11;
  entry->rewards.push_back(std::make_shared<orvix::RewardDetail>());
  entry->rewards[0]->id = 31;
  // A layer without entries of its own gives none.
  EXPECT_EQ(asset.FindReward(AsLayer(layer), 11, 31), nullptr);
  OnlineRewardAsset::SetLayerEntries(
      [entry](const LayerDetail&) { return std::vector<std::shared_ptr<orvix::OnlineRewardLayer>>{entry}; });
  EXPECT_EQ(asset.FindReward(AsLayer(layer), 11, 31), entry->rewards[0]);
  EXPECT_EQ(asset.FindReward(AsLayer(layer), 11, 21), nullptr);
  EXPECT_EQ(asset.FindReward(AsLayer(layer), 12, 31), nullptr);

  orvix::SetLayerLookup(
      {[layer](int statId) { return statId == 60 ? AsLayer(layer) : nullptr; },
       [layer](int groupId, int layerId) { return groupId == 60 && layerId == 8 ? AsLayer(layer) : nullptr; },
       {}});
  EXPECT_EQ(asset.GetActiveLayer(), AsLayer(layer));
  EXPECT_EQ(asset.GetLayerById(8), AsLayer(layer));
  asset.layerEnabled = false;
  EXPECT_EQ(asset.GetActiveLayer(), nullptr);
  EXPECT_EQ(asset.GetLayerById(8), nullptr);
}

}  // namespace test_online_rewards
