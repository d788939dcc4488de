/*
 * Fits a container to the banner's strip according to the VIP state. OnCreate turns the configured
 * banner height into an offset and a size change, and CheckVip, followed from OnEnable to
 * OnDisable, applies either those or zeros. The height is read once per component, so a later
 * remote value does not reach one already created.
 */
#include "game/ads/change_size_for_vip.h"

#include <exception>

#include "engine/core/log.h"
#include "framework/startup/remote_config/remote_config.h"
#include "game/ads/vip_state.h"
#include "game/level/config/game_defines.h"

namespace game {
namespace {

using Handler = orvix::BaseUserData::Handler;

constexpr double kBannerAdsSize = 100;
// Used when reading the remote value throws; the 100 above is the default passed to the read
// itself.
constexpr double kBannerAdsSizeOnError = 120;

}  // namespace

void ChangeSizeForVip::Reflect(engine::TypeInfo<ChangeSizeForVip>& type) {
  type.Base<engine::Component>()
      .Field("rt", &ChangeSizeForVip::rt)
      .Field("containerAnchorePos", &ChangeSizeForVip::containerAnchorePos)
      .Field("adsSizeDelta", &ChangeSizeForVip::adsSizeDelta);
}

void ChangeSizeForVip::OnCreate() {
  if (!rt) rt = GetComponent<engine::RectTransform>();
  GetBannerAdsSize();
}

void ChangeSizeForVip::OnEnable() { vip::Follow(Handler::Bind(*this, &ChangeSizeForVip::CheckVip)); }

void ChangeSizeForVip::OnDisable() { vip::Unfollow(Handler::Bind(*this, &ChangeSizeForVip::CheckVip)); }

float ChangeSizeForVip::BannerAdsSize() {
  double size = kBannerAdsSize;
  try {
    size = orvix::RemoteConfig::GetDouble(RemoteDefine::kBannerAdsSize, kBannerAdsSize);
  } catch (const std::exception& error) {
    engine::LogWarning("banner_ads_size unreadable ({}), keeping {}", error.what(), kBannerAdsSizeOnError);
    size = kBannerAdsSizeOnError;
  }
  return static_cast<float>(size);
}

// For a height of 100 the offset is 50 and the size change -100: with a centred pivot the top edge
// stays put and the bottom edge rises by 100.
void ChangeSizeForVip::GetBannerAdsSize() {
  float height = BannerAdsSize();
  containerAnchorePos = {0, height * 0.5f};
  adsSizeDelta = {0, -height};
}

void ChangeSizeForVip::CheckVip(orvix::BaseUserData&) {
  if (!rt) return;
  bool noAds = vip::IsVip();
  rt->SetAnchoredPosition(noAds ? glm::vec2(0) : containerAnchorePos);
  rt->SetSizeDelta(noAds ? glm::vec2(0) : adsSizeDelta);
}

}  // namespace game
