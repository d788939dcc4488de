#pragma once

#include <memory>
#include <string>

#include "engine/canvas/sprite_info.h"
#include "engine/scene/template_name.h"
#include "framework/data/base_data.h"

namespace orvix {

// One game feature: how it is shown, and whether the player starts with it locked.
class FeatureConfig : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<FeatureConfig>& type);

  FeatureConfig() = default;
  explicit FeatureConfig(std::string name) : BaseData(std::move(name)) {}

  // The framework's own features: made once, together, on first use, with random ids and names that the
  // designer tool may not change. The game definition asset holds these very records.
  static const std::shared_ptr<FeatureConfig>& OnlineReward();
  static const std::shared_ptr<FeatureConfig>& Achievement();
  static const std::shared_ptr<FeatureConfig>& Arena();
  static const std::shared_ptr<FeatureConfig>& Gatcha();

  std::string displayName;
  engine::SpriteName icon;
  engine::TemplateName uiTemplate;
  bool locked = false;
  int unlockConditionId = -1;
  std::string description;
  bool canEditName = true;
};

}  // namespace orvix
