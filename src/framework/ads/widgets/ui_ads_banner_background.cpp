/*
 * Keeps a backdrop's active state and height in step with the ad banner. Start listens for
 * visibility changes and then applies the current state itself, since the banner may already be
 * up. Each time the safe area is applied, the same update runs again.
 */
#include "framework/ads/widgets/ui_ads_banner_background.h"

#include "framework/ads/facade/ads.h"
#include "framework/foundation/scene/scene_object_ext.h"

namespace orvix::ads {

void UIAdsBannerBackground::Reflect(engine::TypeInfo<UIAdsBannerBackground>& type) {
  type.Base<engine::Component>().Field("safeArea", &UIAdsBannerBackground::safeArea);
}

void UIAdsBannerBackground::Start() {
  rect_ = GetComponent<engine::RectTransform>();
  if (rect_) canvas_ = rect_->RootCanvas();
  Ads::onBannerVisibilityChanged().Add([this](bool visible) { UpdateVisibility(visible); }, this);
  UpdateVisibility(Ads::IsShowing(AdsType::BANNER));
  if (safeArea) safeArea->onApplied.Add([this] { UpdateVisibility(Ads::IsShowing(AdsType::BANNER)); }, this);
}

void UIAdsBannerBackground::UpdateVisibility(bool visible) {
  Owner().SetActive(visible);
  if (!visible) return;
  float scale = canvas_ ? canvas_->ScaleFactor() : 1.f;
  // Dividing by the canvas scale gives canvas units: a banner of 150 at scale 3 is 50 high.
  float height = Ads::BannerSize() / scale;
  SceneObjectExt::CallInNextFrame(*this, [this, height, scale] {
    // The inset is read a frame later than the height; a bottom inset of 102 at scale 3 adds 34.
    float inset = 0;
    if (safeArea && safeArea->ApplyingSafeArea()) inset = SafeArea::GetSafeArea().min.y / scale;
    ApplyHeight(height + inset);
  });
}

void UIAdsBannerBackground::ApplyHeight(float height) {
  if (rect_) rect_->SetSizeDelta({0, height});
}

}  // namespace orvix::ads
