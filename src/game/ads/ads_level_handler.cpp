/*
 * Decides whether a full-screen ad may show and reports refusals through the caller's callback.
 * The ordinary gate reads its level threshold on first use and keeps it in state shared by the
 * static methods; the forced gate asks only whether the format is displayable. When an ad may
 * show, the callback is handed on to the ad layer, otherwise it is called here with false.
 */
#include "game/ads/ads_level_handler.h"

#include "engine/core/process_reset.h"
#include "framework/ads/facade/ads.h"
#include "framework/startup/remote_config/remote_config.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/state/user_property.h"

namespace game {
namespace {

using orvix::AdsType;
using orvix::ads::Ads;

struct Threshold {
  int levelShowAds = -1;
  bool init = false;
};

Threshold& Shared() {
  static engine::ProcessState<Threshold> threshold;
  return threshold.Get();
}

}  // namespace

void AdsLevelHandler::Reflect(engine::TypeInfo<AdsLevelHandler>& type) { type.Base<engine::Component>(); }

int AdsLevelHandler::levelShowAds() { return Shared().levelShowAds; }

bool AdsLevelHandler::init() { return Shared().init; }

void AdsLevelHandler::CheckInterstitialAds(const std::string& tracking, Completion onDone) {
  Threshold& threshold = Shared();
  if (!threshold.init) {
    GameConfig* config = GameConfig::Ins();
    threshold.levelShowAds =
        orvix::RemoteConfig::GetInt(RemoteDefine::kLevelShowAds, config ? config->interAdsLevel : 0);
    threshold.init = true;
  }
  // With a threshold of 5, level 4 is refused and level 5 passes, provided Vip is 0 and the format
  // is displayable.
  if (UserProperty::Level().AsInt() >= threshold.levelShowAds && UserProperty::Vip().AsInt() == 0 &&
      Ads::IsDisplayable(AdsType::INTERSTITIAL)) {
    Ads::ShowInterstitial(tracking, std::move(onDone));
    // Needed because onDone has been moved from and must not be used below.
    return;
  }
  if (onDone) onDone(false);
}

void AdsLevelHandler::CheckInterstitialAdsForce(const std::string& tracking, Completion onDone) {
  if (Ads::IsDisplayable(AdsType::INTERSTITIAL)) {
    Ads::SetForceShowInterstitial(true);
    Ads::ShowInterstitial(tracking, std::move(onDone));
    return;
  }
  if (onDone) onDone(false);
}

}  // namespace game
