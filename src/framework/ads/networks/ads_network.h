#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "framework/ads/networks/ads_displayer.h"
#include "framework/data/definitions/ads_config.h"

namespace orvix::ads {

// The adapter of one ad network: it starts the network's SDK and makes the one unit of each format it serves.
// The factory makes it by class name and hands it its settings before anything else.
class AdsNetwork {
 public:
  static void Reflect(engine::TypeInfo<AdsNetwork>&) {}

  virtual ~AdsNetwork() = default;

  void Setup(const AdsNetworkConfig& config);

  AdsNetworkID Id() const { return config_.id; }
  const AdsNetworkConfig& Config() const { return config_; }
  const PlatformConfig& GetPlatformConfig() const { return config_.GetPlatformConfig(); }
  const std::map<AdsType, std::shared_ptr<AdsDisplayer>>& Displayers() const { return displayers_; }
  // The units in the order they were registered, which is the order the network starts them in.
  const std::vector<std::shared_ptr<AdsDisplayer>>& DisplayersInOrder() const { return inOrder_; }

  // The unit of the format, made from the first display entry that asks for it; later entries get the same one.
  std::shared_ptr<AdsDisplayer> RegisterDisplayer(AdsType type, const DisplayConfig& displayConfig);

  // The network's short name, which analytics reports.
  virtual std::string ToString() const = 0;
  // Starts the SDK.
  virtual void Init() = 0;
  // The unit of a format bound to this adapter and entry; a format the adapter cannot serve throws.
  virtual std::shared_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig& displayConfig) = 0;

 private:
  AdsNetworkConfig config_;
  std::map<AdsType, std::shared_ptr<AdsDisplayer>> displayers_;
  std::vector<std::shared_ptr<AdsDisplayer>> inOrder_;
};

// Adapters that start nothing and serve no format: the stand-in network, and the web host's ads, which do not
// exist on this platform.
class StubAds : public AdsNetwork {
 public:
  static void Reflect(engine::TypeInfo<StubAds>& type) { type.Base<AdsNetwork>(); }

  std::string ToString() const override { return "stub"; }
  void Init() override {}
  std::shared_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig& displayConfig) override;
};

class FBInstantAds : public AdsNetwork {
 public:
  static void Reflect(engine::TypeInfo<FBInstantAds>& type) { type.Base<AdsNetwork>(); }

  std::string ToString() const override { return "fbinstant"; }
  void Init() override {}
  std::shared_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig& displayConfig) override;
};

}  // namespace orvix::ads
