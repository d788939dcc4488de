#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "framework/data/definitions/ads_values.h"

namespace orvix::ads {

class Ads;

// A frame that a native ad of one size covers: it asks for the ad over its content rectangle as soon as one is
// ready, shows its background behind it, and tells the screen through its events whether an ad is shown.
class UINativeAds : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UINativeAds>& type);

  // The rectangle of the content in screen pixels divided by the render scale, measured from the top.
  AdsRect ContentRect() const;
  bool Initialized() const { return initialized_; }
  bool WaitAdsForShow() const { return waitAdsForShow_; }
  bool AdsShown() const { return adsShown_; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  NativeAdsType adsType = NativeAdsType::MEDIUM;
  engine::Handle<engine::SceneObject> background;
  engine::Handle<engine::RectTransform> content;
  engine::Color textColor{1, 1, 1, 1};
  engine::Color actionColor{1, 1, 1, 1};
  engine::WiredEvent<bool> showEvent;
  engine::WiredEvent<bool> dismissEvent;

 private:
  void UpdateShowing();
  void OnAdsChanged(Ads& ads);
  void ShowAd();
  void SetVisible(bool show);
  engine::Canvas* GetCanvas() const;

  bool initialized_ = false;
  bool waitAdsForShow_ = false;
  bool adsShown_ = false;
  mutable engine::Handle<engine::Canvas> canvas_;
};

}  // namespace orvix::ads
