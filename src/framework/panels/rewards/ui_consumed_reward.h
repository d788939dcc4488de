#pragma once

#include <memory>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "framework/data/rewards/consumed_rewards.h"
#include "framework/ui/lists/base_ui_data.h"

namespace orvix {

// One thing a grant gave: its name, "x" and the amount, its icon, and a copy of its own widget when it has one.
class UIConsumedReward : public BaseUIData<std::shared_ptr<ConsumedReward>> {
 public:
  static void Reflect(engine::TypeInfo<UIConsumedReward>& type);

  void SetData(std::shared_ptr<ConsumedReward> result) override;

  const std::shared_ptr<ConsumedReward>& RewardResult() const { return rewardResult_; }
  // The widget copy the last SetData made; every SetData clears the holder first.
  engine::SceneObject* RewardInstance() const { return rewardInstance_.Get(); }

  engine::Handle<engine::Text> nameText;
  engine::Handle<engine::Text> amountText;
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::SceneObject> instanceContainer;

 private:
  std::shared_ptr<ConsumedReward> rewardResult_;
  engine::Handle<engine::SceneObject> rewardInstance_;
};

}  // namespace orvix
