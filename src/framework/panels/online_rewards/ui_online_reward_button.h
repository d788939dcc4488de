#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/foundation/notify/observer.h"
#include "framework/panels/rewards/ui_reward.h"
#include "framework/player/online_rewards/online_reward.h"
#include "framework/ui/countdown/ui_count_down_time.h"

namespace orvix {

class UserOnlineReward;

// The home button of the online-time rewards: the next step's reward with a count-down to it, lit once it is due,
// and a click that claims it. A fresh player's first due click only clears the first-time mark.
class UIOnlineRewardButton : public engine::Component, public IObserver {
 public:
  static void Reflect(engine::TypeInfo<UIOnlineRewardButton>& type);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnNotify(IObservable& data, std::span<const std::string> scopes) override;

  void OnClick();
  // For a derived button: a click before the step is due, or the first-time click.
  virtual void HandleOnClick() {}

  engine::Handle<engine::Button> button;
  engine::Handle<UICountDownTime> countDownTime;
  engine::Handle<UIReward> reward;
  engine::Handle<engine::SceneObject> highlightNode;
  int MaxSeconds = 0;
  std::shared_ptr<OnlineReward> nextOnlineReward;

 private:
  // The play time still missing for the next step, counted up to now.
  float RemainingSeconds(UserOnlineReward& part) const;

  std::weak_ptr<UserOnlineReward> part_;
};

}  // namespace orvix
