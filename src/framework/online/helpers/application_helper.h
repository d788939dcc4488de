#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/core/task.h"

namespace orvix {

// The game service's guess of the player's country, from the address the request came from.
struct GeoCountry {
  static void Reflect(engine::TypeInfo<GeoCountry>& type);

  std::vector<int> range;
  std::string country;
};

class ApplicationHelper {
 public:
  static constexpr const char* kGeoPath = "/get/geo";

  // None, logged, when the service cannot be asked or its answer not read.
  static engine::Task<std::optional<GeoCountry>> GetGeoCountry();
};

}  // namespace orvix
