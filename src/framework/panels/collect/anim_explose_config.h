#pragma once

#include <cstdint>

#include "engine/core/reflection.h"
#include "engine/tween/ease.h"
#include "framework/foundation/values/range.h"
#include "framework/panels/collect/anim_config.h"

namespace orvix {

// A burst: the units spread onto a disc around the flight, then each flies to the target.
class AnimExploseConfig : public AnimConfig {
 public:
  static void Reflect(engine::TypeInfo<AnimExploseConfig>& type);

  // maxUnit points of the ring between radius times the square root of one half and radius.
  void GeneratePoints() override;
  void Collect(std::int64_t amount) override;

  float radius = 100;
  Range scale{0.5f, 0.7f};
  Range exploseDuration{0.5f, 1};
  Range flyDuration{0.3f, 0.6f};
  engine::Ease exploseEase = engine::Ease::OutCubic;
};

}  // namespace orvix
