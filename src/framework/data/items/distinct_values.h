#pragma once

#include <cstdint>
#include <string>

#include "engine/core/reflection.h"

namespace orvix {

// One stat value that singles out a variant of an item (a sticker of rarity 3, say).
struct DistinctStat {
  static void Reflect(engine::TypeInfo<DistinctStat>& type);

  DistinctStat() = default;
  DistinctStat(int id, int value) : id(id), value(value) {}

  int id = 0;
  int value = 0;
  // Display text only; not saved.
  std::string name;
};

// One enumeration value that singles out a variant of an item.
struct DistinctEnum {
  static void Reflect(engine::TypeInfo<DistinctEnum>& type);

  DistinctEnum() = default;
  DistinctEnum(int id, std::uint8_t value) : id(id), value(value) {}

  int id = 0;
  std::uint8_t value = 0;
  // Display text only; not saved.
  std::string name;
};

}  // namespace orvix
