#pragma once

#include <functional>
#include <string>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// The game's gates for full-screen ads: every screen that may show an interstitial asks here. The first player
// level with interstitials is read from the remote configuration once a run.
class AdsLevelHandler : public engine::Component {
 public:
  using Completion = std::function<void(bool)>;

  static void Reflect(engine::TypeInfo<AdsLevelHandler>& type);

  // Shows an interstitial from the threshold level on, to players who have not bought ad removal; otherwise
  // answers false at once.
  static void CheckInterstitialAds(const std::string& tracking, Completion onDone);
  // Shows an interstitial past the minimum interval whenever the format is displayable.
  static void CheckInterstitialAdsForce(const std::string& tracking, Completion onDone);

  // -1 until the first gate of the run has read it.
  static int levelShowAds();
  static bool init();
};

}  // namespace game
