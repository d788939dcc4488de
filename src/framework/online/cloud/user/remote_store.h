#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/reflection.h"
#include "framework/online/cloud/user/timestamp.h"

namespace orvix::remotedata {

// One in-store package in the player's document, keyed by its definition id.
struct RemoteInStorePackage {
  static void Reflect(engine::TypeInfo<RemoteInStorePackage>& type);

  RemoteInStorePackage() = default;
  RemoteInStorePackage(std::int32_t id, bool active, std::int32_t quantity, std::int32_t purchaseCount,
                       engine::DateTime promotionEndTime)
      : Id(id), Active(active), Quantity(quantity), PurchaseCount(purchaseCount), PromotionEndTime(promotionEndTime) {}

  std::int32_t Id = 0;
  bool Active = false;
  std::int32_t Quantity = 0;
  std::int32_t PurchaseCount = 0;
  Timestamp PromotionEndTime;
};

// One in-store package group in the player's document. Its packages are filled in by the part that writes it.
struct RemoteStore {
  static void Reflect(engine::TypeInfo<RemoteStore>& type);

  RemoteStore() = default;
  RemoteStore(std::int32_t groupId, std::int32_t layerId, engine::DateTime nextRefreshTime)
      : Id(groupId), LayerId(layerId), NextRefreshTime(nextRefreshTime) {}

  std::int32_t Id = 0;
  std::int32_t LayerId = -1;
  Timestamp NextRefreshTime;
  std::optional<engine::OrderedMap<std::string, RemoteInStorePackage>> Packages;
};

}  // namespace orvix::remotedata
