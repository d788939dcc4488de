#pragma once

#include <cstdint>

#include "engine/core/reflection.h"
#include "engine/tween/ease.h"
#include "framework/foundation/values/range.h"
#include "framework/panels/collect/anim_config.h"

namespace game {

// A collect whose units burst onto a ring around the component, sized to its rect, and then fly to the target.
class AnimExplose2D : public orvix::AnimConfig {
 public:
  static void Reflect(engine::TypeInfo<AnimExplose2D>& type);

  void GeneratePoints() override;
  void Collect(std::int64_t amount) override;

  float radius = 100;
  orvix::Range scale{0.5f, 0.7f};
  orvix::Range exploseDuration{0.5f, 1};
  orvix::Range flyDuration{0.3f, 0.6f};
  engine::Ease exploseEase = engine::Ease::OutCubic;
  engine::Ease flyEase = engine::Ease::InSine;
};

}  // namespace game
