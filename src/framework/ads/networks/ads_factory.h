#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/data/definitions/ads_config.h"

namespace orvix::ads {

class AdsController;
class AdsNetwork;

// No class is registered for a network id or a format.
class CreatorMissingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The class registered for a network id or a format is not of the kind it should be.
class WrongClassError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Makes network adapters by network id and format controllers by format, through the class each id names in
// the registered-type table. A network adapter exists once its class is registered under its name, so an adapter
// that a build lacks is simply a missing creator.
class AdsFactory {
 public:
  // An unstarted adapter holding the config.
  static std::shared_ptr<AdsNetwork> CreateAdsNetwork(const AdsNetworkConfig& config);
  // A controller that has run its Init.
  static std::shared_ptr<AdsController> CreateAdsController(AdsType type);

  // Points an id at another registered class, or at none with an empty name.
  static void SetNetworkCreator(AdsNetworkID id, std::string className);
  static void SetControllerCreator(AdsType type, std::string className);
};

}  // namespace orvix::ads
