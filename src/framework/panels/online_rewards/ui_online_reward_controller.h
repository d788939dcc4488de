#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/foundation/notify/observer.h"
#include "framework/panels/online_rewards/ui_online_reward.h"
#include "framework/ui/countdown/ui_count_down_time.h"
#include "framework/ui/lists/ui_list_container.h"

namespace orvix {

class UserOnlineReward;

// Today's online-time ladder: one row a step under this object, the current step highlighted and claimable once
// its time is reached, and the time to the daily refresh. It claims nothing: a row's click goes to its listeners.
class UIOnlineRewardController : public engine::Component, public IObserver {
 public:
  static void Reflect(engine::TypeInfo<UIOnlineRewardController>& type);

  void OnEnable() override;
  void OnDisable() override;
  void OnNotify(IObservable& data, std::span<const std::string> scopes) override;

  const std::vector<engine::Handle<UIOnlineReward>>& Rows() const { return onlineRewardContainer.UIList(); }

  engine::Handle<UICountDownTime> refreshTime;
  UIListContainer<std::shared_ptr<OnlineReward>, UIOnlineReward> onlineRewardContainer;
  engine::Event<UIOnlineReward&> OnOnlineRewardClicked;

 private:
  void HandleOnlineRewardClicked(UIOnlineReward& row);
  void BindClick(UIOnlineReward& row);

  std::vector<engine::Handle<UIOnlineReward>> clickBound_;
  // The part subscribed to, so that the same one is left.
  std::weak_ptr<UserOnlineReward> part_;
};

}  // namespace orvix
