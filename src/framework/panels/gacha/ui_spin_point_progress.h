#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/panels/gacha/ui_spin_point_reward.h"
#include "framework/player/gatcha/spin.h"
#include "framework/ui/lists/ui_list_container.h"
#include "framework/ui/progress/ui_progress_bar.h"

namespace orvix {

// The wheel's points track: a bar up to the largest threshold and the threshold rewards along it, each placed at
// its share of the track's width.
class UISpinPointProgress : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UISpinPointProgress>& type);

  // A wheel without point rewards leaves the track unbound.
  void SetSpin(std::shared_ptr<orvix::Spin> spin);
  void SetValue(std::int32_t point);
  virtual void OnRewardClicked(UISpinPointReward& widget);
  void DoClaimReward(UISpinPointReward& widget, int multiply);

  const std::shared_ptr<orvix::Spin>& Spin() const { return spin_; }
  std::int32_t MaxRequired() const { return maxRequired_; }

  engine::Handle<UIProgressBar> progressMeter;
  engine::Handle<engine::SceneObject> rewardContainer;
  UIListContainer<std::shared_ptr<PointReward>, UISpinPointReward> listContainer;

 private:
  void PlaceRewards();

  std::shared_ptr<orvix::Spin> spin_;
  std::int32_t maxRequired_ = 0;
};

}  // namespace orvix
