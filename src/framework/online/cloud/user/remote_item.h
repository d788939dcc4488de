#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/reflection.h"
#include "framework/online/cloud/user/firestore_converters.h"

namespace orvix::remotedata {

// One inventory item in the player's document, with its stats as whole numbers.
struct RemoteItem {
  static void Reflect(engine::TypeInfo<RemoteItem>& type);

  RemoteItem() = default;
  RemoteItem(std::int32_t id, std::int32_t detailId, std::int64_t amount, bool locked, IntMap stats)
      : Id(id), DetailId(detailId), Amount(amount), Locked(locked), Stats(std::move(stats)) {}

  std::int32_t Id = 0;
  std::int32_t DetailId = 0;
  std::int64_t Amount = 0;
  bool Locked = false;
  std::optional<Converted<IntMapConverter>> Stats;
};

// The keys of one chest the player holds.
struct RemoteChestKey {
  static void Reflect(engine::TypeInfo<RemoteChestKey>& type);

  RemoteChestKey() = default;
  RemoteChestKey(std::int32_t chestId, std::int32_t amount) : ChestId(chestId), Amount(amount) {}

  std::int32_t ChestId = 0;
  std::int32_t Amount = 0;
};

}  // namespace orvix::remotedata
