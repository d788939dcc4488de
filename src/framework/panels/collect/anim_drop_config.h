#pragma once

#include <cstdint>

#include "engine/core/reflection.h"
#include "framework/foundation/values/range.h"
#include "framework/panels/collect/anim_config.h"

namespace orvix {

// A spill: the units fall sideways from the flight with a bounce, then each flies to the target.
class AnimDropConfig : public AnimConfig {
 public:
  static void Reflect(engine::TypeInfo<AnimDropConfig>& type);

  void Start() override;
  // Drops need no points.
  void GeneratePoints() override {}
  void Collect(std::int64_t amount) override;

  float overshoot = 200;
  float dropY = 100;
  float paddingX = 50;
  float expandX = 200;
  Range scale{0.7f, 1};
  Range dropDuration{0.5f, 1};
  Range flyDuration{0.5f, 1};

 private:
  Range expand_;
};

}  // namespace orvix
