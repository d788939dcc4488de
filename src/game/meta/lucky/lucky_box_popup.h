#pragma once

#include <functional>

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "framework/ads/widgets/ui_reward_ads_button.h"
#include "framework/panels/rewards/ui_reward_detail.h"
#include "framework/ui/popups/base_popup.h"
#include "game/meta/lucky/ui_custom_lucky_box_controller.h"

namespace game {

// The day's lucky boxes: a free pick, then either no more, which reveals the rest, or a rewarded video for a
// second pick before the rest is revealed. Only one shows at a time.
class LuckyBoxPopup : public orvix::BasePopup {
 public:
  static constexpr const char* kPopupName = "LuckyBox";

  static void Reflect(engine::TypeInfo<LuckyBoxPopup>& type);

  // Outside the queue; while one is open it is returned and no other opens.
  static LuckyBoxPopup* Show();
  static LuckyBoxPopup* Ins();

  // Shows the object from scale 0 or hides it to scale 0, over the seconds after the delay, then calls back.
  static void ScaleAnimation(engine::SceneObject* object, bool active, float duration, float delay,
                             std::function<void()> callBack = {});

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnWillHide() override;

  void OnNoMoreClick();
  void OnAdsRewarded();

  engine::Handle<engine::Button> backButton;
  engine::Handle<engine::Button> noMoreButton;
  engine::Handle<orvix::ads::UIRewardAdsButton> uiRewardAdsButton;
  engine::Handle<engine::SceneObject> txtInfo;
  engine::Handle<engine::SceneObject> timeNode;
  engine::Handle<engine::SceneObject> completeGroup;
  engine::Handle<UICustomLuckyBoxController> customLuckyBoxController;
  engine::Handle<orvix::UIRewardDetail> uiRewardDetail;

 private:
  void OnInitUIComplete();
  void OnOpenBox();
  void RevealThenClose();
  void ShowTimeNode();
  engine::SceneObject* Object(const engine::Component* component) const;
};

}  // namespace game
