/*
 * Each collect runs in two stages. GeneratePoints lays out the burst offsets in points_ ahead of
 * time, and Collect then spawns one unit per slot, tweens it to the offset of its index and, when
 * that tween completes, passes it on to the flight to the target. Size, burst time and flight time
 * are drawn anew for each unit, so the units do not move in step.
 */
#include "framework/panels/collect/anim_explose_config.h"

#include <cmath>
#include <numbers>

#include "engine/core/field_codec.h"
#include "engine/tween/transform_tweens.h"

namespace orvix {

void AnimExploseConfig::Reflect(engine::TypeInfo<AnimExploseConfig>& type) {
  type.Base<AnimConfig>()
      .Field("radius", &AnimExploseConfig::radius)
      .Field("scale", &AnimExploseConfig::scale)
      .Field("exploseDuration", &AnimExploseConfig::exploseDuration)
      .Field("flyDuration", &AnimExploseConfig::flyDuration)
      .Field("exploseEase", &AnimExploseConfig::exploseEase);
}

void AnimExploseConfig::GeneratePoints() {
  points_.clear();
  for (int i = 0; i < maxUnit; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * Range{0, 1}.Random();
    // The square root evens out the density over the ring's area. With a radius of 100, a draw of
    // 0.5 gives a distance of about 70.7 and a draw of 1 gives 100.
    const float distance = radius * std::sqrt(Range{0.5f, 1}.Random());
    points_.emplace_back(distance * std::cos(angle), distance * std::sin(angle), 0);
  }
}

void AnimExploseConfig::Collect(std::int64_t amount) {
  AnimConfig::Collect(amount);
  engine::Handle<AnimExploseConfig> self(this);
  for (int i = 0; i < MaxUnit(); ++i) {
    const float burst = exploseDuration.Random();
    // A unit without a point of its own gets a zero offset, so its burst ends at the owner's
    // position.
    const glm::vec3 offset = i < static_cast<int>(points_.size()) ? points_[static_cast<std::size_t>(i)] : glm::vec3(0);
    engine::SceneObject* unit = SpawnUnit(scale.Random());
    if (!unit) continue;
    engine::Handle<engine::SceneObject> flying(unit);
    // The callback runs later, when the config or the unit may be gone, so it holds handles and
    // checks both before it uses them.
    engine::tween::Move(flying, Owner().Position() + offset, burst).SetEase(exploseEase).OnComplete([self, flying] {
      if (self && flying) self->FlyToTarget(*flying, self->flyDuration.Random());
    });
  }
}

}  // namespace orvix
