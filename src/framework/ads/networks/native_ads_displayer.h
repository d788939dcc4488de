#pragma once

#include <map>
#include <string>

#include "framework/ads/networks/ads_displayer.h"
#include "framework/data/definitions/ads_values.h"
#include "framework/tracking/ads_value.h"

namespace orvix::ads {

// The base of native units: it keeps a ready flag per size, fed by the native plug-in's hub. The native
// controller enables the one unit it chooses; adapters initialise only that one.
class NativeAdsDisplayer : public AdsDisplayer {
 public:
  using AdsDisplayer::AdsDisplayer;
  ~NativeAdsDisplayer() override;

  // Listens to the native hub, then takes both sizes as ready.
  void Init() override;
  void Load() override {}
  // Uses up the current request's size; hiding gives it back.
  void Show() override;
  void Hide() override;

  virtual void OnAdLoadedFailed(const std::string& key, const std::string& placement);
  virtual void OnAdLoaded(const std::string& key);
  // Revenue is the adapters' to report.
  virtual void OnPaidEvent(const tracking::AdsValue&) {}
  virtual bool IsAdsReady(NativeAdsType size) const;
  // Takes the current request's size as ready.
  virtual void Load(NativeAdsType size);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  NativeAdsData adsData;

 protected:
  void SetReady(NativeAdsType size, bool ready) { adsReady_[size] = ready; }

 private:
  bool enabled_ = false;
  std::map<NativeAdsType, bool> adsReady_{{NativeAdsType::SMALL, false}, {NativeAdsType::MEDIUM, false}};
};

}  // namespace orvix::ads
