#pragma once

#include "engine/canvas/button.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "framework/data/definitions/ads_config.h"

namespace orvix::ads {

class Ads;

// The common part of the buttons that ask for one full-screen format: while enabled they follow the format's
// scope and can be tapped only while an ad of it is loaded. They never hide themselves.
class UIAdsFormatButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIAdsFormatButton>& type);

  explicit UIAdsFormatButton(AdsType format) : format_(format) {}

  // How the button shows whether an ad can be had; a subclass may show it otherwise.
  virtual void UpdateAvailabilityAds(bool available);

  void OnCreate() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<engine::Button> button;
  engine::Handle<engine::SceneObject> readyNode;
  engine::Handle<engine::SceneObject> notAvailableNode;
  engine::WiredEvent<bool> showAdsCompleted;

 protected:
  virtual void OnClick() = 0;
  void UpdateWithCurrentAvailability();

 private:
  void OnAdsChanged(Ads& ads);

  AdsType format_;
};

// Asks for an interstitial and reports success at once, whether or not an ad shows.
class UIInterstitialButton : public UIAdsFormatButton {
 public:
  static void Reflect(engine::TypeInfo<UIInterstitialButton>& type) { type.Base<UIAdsFormatButton>(); }

  UIInterstitialButton() : UIAdsFormatButton(AdsType::INTERSTITIAL) {}

 protected:
  void OnClick() override;
};

// Asks for a rewarded interstitial and reports what came of it once the ad has closed.
class UIRewardInterstitialButton : public UIAdsFormatButton {
 public:
  static void Reflect(engine::TypeInfo<UIRewardInterstitialButton>& type) { type.Base<UIAdsFormatButton>(); }

  UIRewardInterstitialButton() : UIAdsFormatButton(AdsType::RWD_INTER) {}

 protected:
  void OnClick() override;

 private:
  void OnCompleted(bool result);
};

}  // namespace orvix::ads
