/*
 * Loads the shipped feature assets and checks that references between them resolve. It starts from
 * the chests' layer group and then walks the chest entries of every layer, whichever group the
 * layer is in. No content is written here, so a failure points at the shipped data or at its
 * loading.
 */
#include <gtest/gtest.h>

#include "framework/data/features/achievement_asset.h"
#include "framework/data/features/arena_asset.h"
#include "framework/data/features/chest_asset.h"
#include "framework/data/features/gatcha_asset.h"
#include "framework/data/layers/layer_asset.h"
#include "framework/framework_test.h"

namespace test_features {

using ShippedFeatures = testing_support::FrameworkTest;

TEST_F(ShippedFeatures, FeatureAssetsLoadAndTheirLayersNameRealRecords) {
  auto* chests = orvix::ChestAsset::Ins();
  auto* layers = orvix::LayerAsset::Ins();
  ASSERT_NE(chests, nullptr);
  ASSERT_NE(layers, nullptr);
  ASSERT_NE(orvix::ArenaAsset::Ins(), nullptr);
  ASSERT_NE(orvix::AchievementAsset::Ins(), nullptr);
  orvix::GatchaAsset* gatcha = orvix::GatchaAsset::Ins();
  ASSERT_NE(gatcha, nullptr);
  // The set's id is printed on failure, so the bad record can be found in the content.
  for (const auto& boxes : gatcha->luckyBoxes) EXPECT_EQ(boxes->boxes.size(), 9u) << boxes->id;
  ASSERT_NE(layers->FindGroup(chests->layerGroupId), nullptr);
  for (const auto& layer : layers->Layers()) {
    for (const auto& entry : layer->chests) {
      auto chest = chests->Find(entry->chestId);
      // Stops the test on a missing chest, since the next check reads through the pointer. The
      // layer's id is printed because that is the record holding the bad reference.
      ASSERT_NE(chest, nullptr) << layer->id;
      EXPECT_TRUE(chest->layerEnabled) << "a layer entry the chest would never take: " << chest->id;
    }
  }
}

}  // namespace test_features
