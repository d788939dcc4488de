#pragma once

#include <string>

#include "engine/canvas/button.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "framework/data/definitions/ads_values.h"

namespace orvix::ads {

class Ads;

// A button that asks for a rewarded ad. It is there only while rewarded ads may show at all, can be tapped only
// while one is loaded, and tells the screen what came of the ad through its events, so that the screen decides
// what a watched ad grants.
class UIRewardAdsButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIRewardAdsButton>& type);

  // How the button shows whether an ad can be had; a subclass may show it otherwise.
  virtual void UpdateAvailabilityAds();

  // For an owner whose offer is used up: the button takes no more taps, whatever ads load later.
  void KeepOff();

  void OnCreate() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  RewardsAdsPlacementName adsPlacementName;
  engine::Handle<engine::Button> button;
  engine::Handle<engine::SceneObject> readyNode;
  engine::Handle<engine::SceneObject> notAvailableNode;
  engine::WiredEvent<bool> showAdsCompleted;
  engine::WiredEvent<> onAdsRewarded;
  engine::WiredEvent<> onAdsCanceled;
  std::string action = "default";

 private:
  void OnAdsChanged(Ads& ads);
  void OnClick();
  void OnCompleted(bool result);

  bool keptOff_ = false;
};

}  // namespace orvix::ads
