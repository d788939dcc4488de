#pragma once

#include <cstdint>

#include "engine/core/date_time.h"
#include "framework/ads/networks/ads_displayer.h"

namespace orvix::ads {

// The base of app-open units: an ad is offered only after its cool-down, and only while the app-open
// controller lets it. The controller enables the one unit it chooses; adapters initialise only that one.
class AppOpenAdsDisplayer : public AdsDisplayer {
 public:
  // The cool-down is the app-open settings' one when they switch it on, else none.
  AppOpenAdsDisplayer(AdsType type, AdsNetwork& network, DisplayConfig config);

  bool Available() const override;
  // Starts the cool-down from now.
  virtual void UpdateNextShowTime();
  virtual void SetDisplayable(bool displayable);

  bool Displayable() const { return displayable_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  engine::DateTime NextShowTime() const { return nextShowTime_; }

  std::int32_t skipAdsDuration = 0;

 private:
  engine::DateTime nextShowTime_;
  bool displayable_ = true;
  bool enabled_ = false;
};

}  // namespace orvix::ads
