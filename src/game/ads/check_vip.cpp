/*
 * Writes the loading duration into the user's properties whenever the followed VIP state is
 * reported, choosing between two remotely configured times. It follows from Start to OnDestroy,
 * and SetLoadingDuration can also be called by name through the reflection.
 */
#include "game/ads/check_vip.h"

#include "framework/startup/remote_config/remote_config.h"
#include "game/ads/vip_state.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/state/user_property.h"

namespace game {
namespace {

using Handler = orvix::BaseUserData::Handler;

constexpr double kLoadingTimeAds = 5;

}  // namespace

void CheckVip::Reflect(engine::TypeInfo<CheckVip>& type) {
  type.Base<engine::Component>().Method("SetLoadingDuration", &CheckVip::SetLoadingDuration);
}

void CheckVip::Start() { vip::Follow(Handler::Bind(*this, &CheckVip::OnChanged)); }

void CheckVip::OnDestroy() { vip::Unfollow(Handler::Bind(*this, &CheckVip::OnChanged)); }

void CheckVip::OnChanged(orvix::BaseUserData&) { SetLoadingDuration(); }

void CheckVip::SetLoadingDuration() {
  GameConfig* config = GameConfig::Ins();
  double ads = orvix::RemoteConfig::GetDouble(RemoteDefine::kLoadingTimeAds, kLoadingTimeAds);
  // Without a remote value the configured VIP duration is used, or 0 when there is no game config;
  // the time with ads falls back to 5.
  double noAds = orvix::RemoteConfig::GetDouble(RemoteDefine::kLoadingTimeNoAds, config ? config->loadingDurForVip : 0);
  UserProperty::SetLoadingDuration(static_cast<float>(vip::IsVip() ? noAds : ads));
}

}  // namespace game
