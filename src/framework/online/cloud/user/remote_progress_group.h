#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/reflection.h"

namespace orvix::remotedata {

// One stat progress track in the player's document: the ids of its claimable and claimed steps, on the free
// and the premium line.
struct RemoteProgressGroup {
  static void Reflect(engine::TypeInfo<RemoteProgressGroup>& type);

  RemoteProgressGroup() = default;
  // A track as first written: nothing claimable or claimed yet, premium locked.
  explicit RemoteProgressGroup(std::int32_t trackId);

  std::int32_t Id = 0;
  bool PremiumUnlocked = false;
  std::optional<std::vector<std::int32_t>> CanClaims;
  std::optional<std::vector<std::int32_t>> Claimeds;
  std::optional<std::vector<std::int32_t>> PremiumCanClaims;
  std::optional<std::vector<std::int32_t>> PremiumClaimeds;
};

}  // namespace orvix::remotedata
