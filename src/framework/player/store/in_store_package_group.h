#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "framework/data/packages/iap_package_asset.h"
#include "framework/data/save/group_object.h"
#include "framework/online/timers/synchronizable_time.h"

namespace orvix {

// The player's state of one package group: the deadline of its next refill (its timer id is the group's id) and
// the content layer in force at its last refill, whose reward bundles its packages take.
class InStorePackageGroup : public GroupObject<IAPPackageGroup> {
 public:
  static void Reflect(engine::TypeInfo<InStorePackageGroup>& type);

  InStorePackageGroup() = default;
  // Due at once.
  explicit InStorePackageGroup(const IAPPackageGroup& detail) : GroupObject(detail), refreshTime(detail.id) {}

  // The definition's name; "" once it is gone.
  std::string ToString();
  std::shared_ptr<IAPPackageGroup> GetDetail() override;

  bool Refreshable();
  // Negative once the deadline has passed.
  double LastSeconds() const { return refreshTime.DiffSeconds(); }
  static bool UnifyProductId();

  // Takes the layer now active for packages, and the group's entry in it.
  void UpdateLayer();
  // The package's reward bundles: the layer's for it while a layer is in force and lists it, else its own.
  const std::vector<std::shared_ptr<RewardDetail>>& GetRewards(const IAPPackage& package);

  std::int32_t layerId = -1;
  SynchronizableTime refreshTime;

 private:
  std::shared_ptr<IAPPackageGroupLayer> groupLayer;
};

}  // namespace orvix
