#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/reflection.h"
#include "framework/online/cloud/user/timestamp.h"

namespace orvix::remotedata {

// The season pass of one season in the player's document.
struct RemoteArena {
  static void Reflect(engine::TypeInfo<RemoteArena>& type);

  std::int32_t Season = 0;
  // The league whose reward was claimed; -1 for none.
  std::int32_t LeagueClaim = -1;
  bool Premium = false;
  std::int32_t Level = 0;
  // Experience within the level.
  std::int32_t Exp = 0;
  // When the next season starts.
  Timestamp NextRefreshTime;
  // Levels whose free and premium rewards were claimed.
  std::optional<std::vector<std::int32_t>> Claims;
  std::optional<std::vector<std::int32_t>> PremiumClaims;
};

}  // namespace orvix::remotedata
