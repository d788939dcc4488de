/*
 * Creates the four built-in features on first use and hands out the same shared records on every
 * later call. The accessors pick a record by its position, so the order of names and the accessor
 * indices must change together.
 */
#include "framework/data/definitions/feature_config.h"

#include <array>

namespace orvix {
namespace {

struct BuiltInFeatures {
  std::array<std::shared_ptr<FeatureConfig>, 4> records;

  BuiltInFeatures() {
    const std::array<const char*, 4> names = {"OnlineReward", "Achievement", "Arena", "Gatcha"};
    for (std::size_t i = 0; i < names.size(); ++i) {
      records[i] = std::make_shared<FeatureConfig>(names[i]);
      // Set after construction because new records start out with an editable name.
      records[i]->canEditName = false;
    }
  }
};

// The const covers the array of pointers, not the records: a change made through an accessor is
// seen by every holder, the game definition asset included.
const BuiltInFeatures& BuiltIns() {
  static const BuiltInFeatures features;
  return features;
}

}  // namespace

void FeatureConfig::Reflect(engine::TypeInfo<FeatureConfig>& type) {
  type.Base<BaseData>()
      .Field("displayName", &FeatureConfig::displayName)
      .Field("icon", &FeatureConfig::icon)
      .Field("uiTemplate", &FeatureConfig::uiTemplate)
      .Field("locked", &FeatureConfig::locked)
      .Field("unlockConditionId", &FeatureConfig::unlockConditionId)
      .Field("description", &FeatureConfig::description)
      .Field("canEditName", &FeatureConfig::canEditName);
}

const std::shared_ptr<FeatureConfig>& FeatureConfig::OnlineReward() { return BuiltIns().records[0]; }
const std::shared_ptr<FeatureConfig>& FeatureConfig::Achievement() { return BuiltIns().records[1]; }
const std::shared_ptr<FeatureConfig>& FeatureConfig::Arena() { return BuiltIns().records[2]; }
const std::shared_ptr<FeatureConfig>& FeatureConfig::Gatcha() { return BuiltIns().records[3]; }

}  // namespace orvix
