#pragma once

#include <string>

#include "engine/core/reflection.h"
#include "framework/data/values/stat_value.h"
#include "framework/foundation/protected/safe_int.h"

namespace orvix {

// One plain stat of the player profile. Only the value is saved: the id, name and sync switch come from the stat
// definitions again after loading.
class StatData {
 public:
  static void Reflect(engine::TypeInfo<StatData>& type);

  StatData() = default;
  explicit StatData(StatValue initial) : value(initial) {}

  int id = 0;
  std::string name;
  bool sync = false;
  StatValue value;
};

// One protected stat of the player profile: a whole number kept enciphered, saved as its ciphertext.
class SafeStatData {
 public:
  static void Reflect(engine::TypeInfo<SafeStatData>& type);

  SafeStatData() = default;
  // Throws InvalidCastError for a float stat.
  explicit SafeStatData(StatValue initial);

  int id = 0;
  std::string name;
  bool sync = false;
  SafeInt value;
};

}  // namespace orvix
