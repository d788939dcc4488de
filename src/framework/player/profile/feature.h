#pragma once

#include <memory>
#include <string>

#include "engine/core/reflection.h"
#include "framework/data/definitions/feature_config.h"

namespace orvix {

// Whether one game feature is still locked for the player. Only the game-action hub's unlock rule unlocks one.
class Feature {
 public:
  static void Reflect(engine::TypeInfo<Feature>& type);

  Feature() = default;
  explicit Feature(const FeatureConfig& config) : id(config.id), locked(config.locked) {}

  int Id() const { return id; }
  bool Locked() const { return locked; }
  bool Unlocked() const { return !locked; }
  // The definition, looked up again while it is missing; null once the designer has removed it.
  std::shared_ptr<FeatureConfig> Config();
  // The definition's name: the profile scope that hears of the feature.
  std::string ToString();

  // Unlocks it, marks the profile dirty and tells the watchers of the feature's scope.
  void Unlock();

  int id = 0;
  bool locked = false;

 private:
  std::shared_ptr<FeatureConfig> config_;
};

}  // namespace orvix
