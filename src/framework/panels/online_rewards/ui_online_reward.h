#pragma once

#include <memory>

#include "engine/canvas/button.h"
#include "engine/canvas/localized_text.h"
#include "engine/canvas/text.h"
#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "framework/panels/rewards/ui_reward.h"
#include "framework/player/online_rewards/online_reward.h"
#include "framework/ui/countdown/ui_count_down_time.h"
#include "framework/ui/lists/base_ui_data.h"

namespace orvix {

// One step of the online-time ladder in the panel: its minutes, its first reward, a count-down, and marks for the
// current step and a claimed one. Its claim button only reports the click.
class UIOnlineReward : public BaseUIData<std::shared_ptr<OnlineReward>> {
 public:
  static void Reflect(engine::TypeInfo<UIOnlineReward>& type);

  void OnCreate() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetData(std::shared_ptr<OnlineReward> step) override;
  void SetHighlight(bool highlighted);
  // Hides the count-down when nothing is left.
  void SetRemainingTime(float seconds);
  void SetCanClaim(bool canClaim);
  void HandleEndCountdown();

  const std::shared_ptr<OnlineReward>& GetOnlineReward() const { return onlineReward_; }
  // The parameter holder on minuteText; null when it has none.
  engine::LocalizedText* MinuteTextParam();

  engine::Handle<engine::Button> button;
  engine::Handle<engine::SceneObject> receivedNode;
  engine::Handle<engine::SceneObject> highlightNode;
  engine::Handle<engine::Text> minuteText;
  engine::Handle<UIReward> reward;
  engine::Handle<UICountDownTime> countDownTime;
  engine::Event<UIOnlineReward&> OnClick;

 private:
  void FindButton();

  std::shared_ptr<OnlineReward> onlineReward_;
  engine::Handle<engine::LocalizedText> minuteTextParam_;
  bool minuteTextParamLooked_ = false;
};

}  // namespace orvix
