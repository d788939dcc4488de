#pragma once

#include <cstdint>

#include "engine/core/reflection.h"

namespace orvix {

// One thing the player did, as the game-action hub hands it on: which action, and up to three arguments (-1 where
// an argument is not used). A 64-bit value travels beside it.
struct ActionData {
  static void Reflect(engine::TypeInfo<ActionData>& type);

  ActionData() = default;
  explicit ActionData(std::int32_t id, std::int32_t arg1 = -1, std::int32_t arg2 = -1, std::int32_t arg3 = -1)
      : id(id), arg1(arg1), arg2(arg2), arg3(arg3) {}

  bool operator==(const ActionData&) const = default;

  std::int32_t id = -1;
  std::int32_t arg1 = -1;
  std::int32_t arg2 = -1;
  std::int32_t arg3 = -1;
};

}  // namespace orvix
