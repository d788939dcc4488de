#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "framework/data/definitions/ads_config.h"

namespace orvix::ads {

class AdsNetwork;

// One ad unit of one format on one network, made from one display entry. It loads, shows and hides ads and
// reports what happens through its events, which its format's controller listens to. Every show of a
// full-screen unit that its controller asked for ends with exactly one onAdsHide, also when the show failed.
class AdsDisplayer {
 public:
  AdsDisplayer(AdsType type, AdsNetwork& network, DisplayConfig config);
  virtual ~AdsDisplayer() = default;
  AdsDisplayer(const AdsDisplayer&) = delete;
  AdsDisplayer& operator=(const AdsDisplayer&) = delete;

  // The unit holds a loaded ad; adapters set and clear it.
  bool IsAdReady() const { return isAdReady_; }
  void SetIsAdReady(bool ready) { isAdReady_ = ready; }
  AdsType Type() const { return type_; }
  AdsNetwork& GetAdsNetwork() const { return *network_; }
  const DisplayConfig& Config() const { return config_; }

  AdsNetworkID NetworkID() const;
  const std::string& Placement() const { return config_.placement; }
  const std::string& Placement2nd() const { return config_.placement2nd; }
  std::vector<std::string> Placements() const { return config_.Placements(); }
  std::vector<std::string> Placement2nds() const { return config_.Placement2nds(); }
  // The adapter's short name, which analytics reports as the network.
  std::string NetworkName() const;

  // Size on screen in pixels; only banners have one.
  virtual glm::vec2 Size() const { return {0, 0}; }
  // The unit can show an ad now.
  virtual bool Available() const { return isAdReady_; }
  // Subscribes to the network's callbacks and, as a rule, asks for the first ad.
  virtual void Init() = 0;
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The class name, for log lines.
  virtual std::string ToString() const;

  engine::Event<> onAdsClicked;
  engine::Event<> onAdsLoaded;
  engine::Event<> onAdsShow;
  engine::Event<> onAdsShowFailed;
  engine::Event<> onAdsShowCompleted;
  engine::Event<> onAdsCancel;
  engine::Event<> onAdsHide;
  engine::Event<int, std::string> onAdsLoadFailed;

 private:
  bool isAdReady_ = false;
  AdsType type_;
  AdsNetwork* network_;
  DisplayConfig config_;
};

// A unit whose ads close by themselves: hiding it does nothing.
class AutoHideDisplayer : public AdsDisplayer {
 public:
  using AdsDisplayer::AdsDisplayer;
  void Hide() override {}
};

}  // namespace orvix::ads
