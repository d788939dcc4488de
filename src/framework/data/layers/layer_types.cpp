#include "framework/data/layers/layer_types.h"

#include "framework/data/layers/layer_asset.h"

namespace orvix {

void RegisterLayerTypes() {
  engine::types::Register<ChestLayer>("ChestLayer");
  engine::types::Register<BattlePassLevelLayer>("BattlePassLevelLayer");
  engine::types::Register<LayerRewardList>("LayerRewardList");
  engine::types::Register<LayerRewardDetail>("LayerRewardDetail");
  engine::types::Register<LayerGroup>("LayerGroup");
  engine::types::Register<LayerDetail>("LayerDetail");
  engine::types::Register<LayerAsset>("LayerAsset");
}

}  // namespace orvix
