#pragma once

#include <memory>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/rewards/consumed_rewards.h"
#include "framework/panels/rewards/ui_consumed_reward.h"
#include "framework/ui/lists/ui_list_container.h"

namespace orvix {

// What one grant gave, one UIConsumedReward cell under this object per entry. It keeps its own copy of the
// entries, since the grant reuses its result for the next grant.
class UIConsumedRewards : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIConsumedRewards>& type);

  virtual void SetData(const ConsumedRewards& results);

  // The cells under this object, hidden ones too, gathered on first read.
  const std::vector<engine::Handle<UIConsumedReward>>& UIRewards();
  const ConsumedRewards& RewardResults() const { return rewardResults_; }

  UIListContainer<std::shared_ptr<ConsumedReward>, UIConsumedReward> listContainer;

 private:
  ConsumedRewards rewardResults_;
  std::vector<engine::Handle<UIConsumedReward>> uiRewards_;
  bool gathered_ = false;
};

}  // namespace orvix
