#pragma once

#include <memory>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/ads/widgets/ui_reward_ads_button.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/player/currency/currency.h"

namespace game {

// A currency amount for a watched rewarded video, a few times a day: the claims refill at midnight, and the
// scene binds CollectReward to the video button's reward event.
class UICurrencyAdsReward : public engine::Component {
 public:
  static constexpr int kDailyClaims = 3;

  static void Reflect(engine::TypeInfo<UICurrencyAdsReward>& type);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void CheckAdsAmount();
  void ShowAdsAmountText();
  void CollectReward();

  orvix::CurrencyId currencyId;
  std::shared_ptr<orvix::Currency> currency;
  float value = 0;
  engine::Handle<engine::Text> adsAmountText;
  engine::Handle<orvix::ads::UIRewardAdsButton> uIRewardAdsButton;
  engine::Handle<engine::SceneObject> AdsNotReadyNode;
  engine::Handle<engine::SceneObject> AdsNotAmountNode;
  engine::Handle<engine::SceneObject> AdsNotReady;
  engine::Handle<engine::Button> adsButton;
};

}  // namespace game
