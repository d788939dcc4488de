#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "framework/foundation/collections/list_queries.h"

namespace orvix {

// Where a weighted draw takes its point from: a float from 0 to the total weight, both ends included.
using WeightPoint = std::function<float(float total)>;

inline float RandomWeightPoint(float total) { return engine::random::Range(0.f, total); }

// Picks one of the candidates with a chance of its weight over the total weight. The candidates are sorted by
// ascending weight (stably) and the first one whose running weight lies above the point is taken; a point at the
// very top falls back to the lightest. So a weight of 0 is drawn only by that fall-back. Null when there are none.
template <typename Config>
std::shared_ptr<Config> DrawByWeight(std::vector<std::shared_ptr<Config>> candidates,
                                     const WeightPoint& point = RandomWeightPoint) {
  if (candidates.empty()) return nullptr;
  ListExt::SortAsc(candidates, [](const std::shared_ptr<Config>& config) { return config->weight; });
  std::int64_t total = 0;
  for (const auto& config : candidates) total += config->weight;
  float r = point(static_cast<float>(total));
  float sum = 0;
  for (const auto& config : candidates) {
    sum += static_cast<float>(config->weight);
    if (r < sum) return config;
  }
  return candidates.front();
}

}  // namespace orvix
