/*
 * Mirrors the ads facade's banner state into the owner's active flag, taking it from the
 * visibility event, and asking again whenever the safe area is applied.
 */
#include "game/ads/ui_ads_banner.h"

#include "engine/scene/scene_object.h"
#include "framework/ads/facade/ads.h"

namespace game {
namespace {

using orvix::AdsType;
using orvix::ads::Ads;

}  // namespace

void UIAdsBanner::Reflect(engine::TypeInfo<UIAdsBanner>& type) {
  type.Base<engine::Component>()
      .Field("safeArea", &UIAdsBanner::safeArea)
      .Method("UpdateBannerBackground", &UIAdsBanner::UpdateBannerBackground);
}

void UIAdsBanner::Start() {
  Ads::onBannerVisibilityChanged().Add([this](bool visible) { UpdateBannerBackground(visible); }, this);
  // A banner may already be up before the listener above is added, so the state is asked for once
  // here.
  UpdateBannerBackground(Ads::IsShowing(AdsType::BANNER));
  if (safeArea) safeArea->onApplied.Add([this] { UpdateBannerBackground(Ads::IsShowing(AdsType::BANNER)); }, this);
}

void UIAdsBanner::UpdateBannerBackground(bool visible) { Owner().SetActive(visible); }

}  // namespace game
