/*
 * Turns a network id or a format into an object in two lookups: the tables here give a class name,
 * and the engine's type table gives the class registered under it. Make checks that class and
 * builds a record of it, and the Create methods then finish the object, a network by its config
 * and a controller by its Init. The setters change the tables, which affects only objects created
 * afterwards.
 */
#include "framework/ads/networks/ads_factory.h"

#include <map>

#include "engine/core/process_reset.h"
#include "engine/core/reflection.h"
#include "framework/ads/controllers/ads_controller.h"
#include "framework/ads/networks/ads_network.h"

namespace orvix::ads {
namespace {

struct Creators {
  std::map<AdsNetworkID, std::string> networks{{AdsNetworkID::IRONSRC, "IronSourceAds"},
                                               {AdsNetworkID::ADMOB, "AdmobAds"},
                                               {AdsNetworkID::APPLOVIN, "AppLovinAds"},
                                               {AdsNetworkID::STUB, "StubAds"},
                                               {AdsNetworkID::FB_INSTANT, "FBInstantAds"}};
  std::map<AdsType, std::string> controllers{
      {AdsType::BANNER, "BannerController"},         {AdsType::INTERSTITIAL, "InterstitialController"},
      {AdsType::REWARDED, "RewardAdsController"},    {AdsType::NATIVE, "NativeAdsController"},
      {AdsType::RWD_INTER, "RewardInterController"}, {AdsType::APP_OPEN, "AppOpenAdsController"}};
};

Creators& State() {
  static engine::ProcessState<Creators> creators;
  return creators.Get();
}

// Null stands for four cases alike: no entry for the key, an empty class name, a name that no
// class is registered under, and a type that cannot make records. IRONSRC, for example, leads to
// "IronSourceAds"; while no such class is registered the answer is null and Make throws
// CreatorMissingError.
template <typename Key>
const engine::TypeDesc* FindCreator(const std::map<Key, std::string>& creators, Key key) {
  auto found = creators.find(key);
  if (found == creators.end() || found->second.empty()) return nullptr;
  const engine::TypeDesc* type = engine::types::Find(found->second);
  return type && type->makeRecord ? type : nullptr;
}

// A new record of the creator's class, which must be a Base.
template <typename Base>
std::shared_ptr<Base> Make(const engine::TypeDesc* type, const std::string& idName) {
  if (!type) throw CreatorMissingError("Can not find creator of " + idName);
  const engine::TypeDesc* base = engine::types::Of<Base>();
  // This must come before the cast below, which checks nothing at run time: a class of another
  // kind would be used as a Base. An unregistered Base is refused too, as there is nothing to
  // compare with.
  if (!base || !type->IsA(*base)) {
    throw WrongClassError(type->name + " must be a sub class of " + (base ? base->name : "an unregistered base"));
  }
  // Registered subclasses derive from their base singly, so the address is the same.
  return std::static_pointer_cast<Base>(type->makeRecord());
}

}  // namespace

std::shared_ptr<AdsNetwork> AdsFactory::CreateAdsNetwork(const AdsNetworkConfig& config) {
  std::shared_ptr<AdsNetwork> network =
      Make<AdsNetwork>(FindCreator(State().networks, config.id), orvix::ToString(config.id));
  // The adapter reads its id and platform settings from this config, so it is set before anyone
  // else gets the adapter.
  network->Setup(config);
  return network;
}

std::shared_ptr<AdsController> AdsFactory::CreateAdsController(AdsType type) {
  std::shared_ptr<AdsController> controller =
      Make<AdsController>(FindCreator(State().controllers, type), orvix::ToString(type));
  controller->Init();
  return controller;
}

void AdsFactory::SetNetworkCreator(AdsNetworkID id, std::string className) {
  State().networks[id] = std::move(className);
}

void AdsFactory::SetControllerCreator(AdsType type, std::string className) {
  State().controllers[type] = std::move(className);
}

}  // namespace orvix::ads
