/*
 * Spills the units of a collect to both sides and then sends each one to the target. The base
 * Collect has to run first, as it sets the unit count and the counter that spawned units join. Two
 * tweens of equal length move each unit, and the end of the vertical one starts its flight.
 */
#include "framework/panels/collect/anim_drop_config.h"

#include "engine/core/field_codec.h"
#include "engine/tween/transform_tweens.h"

namespace orvix {

void AnimDropConfig::Reflect(engine::TypeInfo<AnimDropConfig>& type) {
  type.Base<AnimConfig>()
      .Field("overshoot", &AnimDropConfig::overshoot)
      .Field("dropY", &AnimDropConfig::dropY)
      .Field("paddingX", &AnimDropConfig::paddingX)
      .Field("expandX", &AnimDropConfig::expandX)
      .Field("scale", &AnimDropConfig::scale)
      .Field("dropDuration", &AnimDropConfig::dropDuration)
      .Field("flyDuration", &AnimDropConfig::flyDuration);
}

void AnimDropConfig::Start() {
  AnimConfig::Start();
  // Read once here, so a later change of expandX has no effect until Start runs again.
  expand_ = Range{-expandX, expandX};
}

void AnimDropConfig::Collect(std::int64_t amount) {
  AnimConfig::Collect(amount);
  engine::Handle<AnimDropConfig> self(this);
  const glm::vec3 origin = Owner().Position();
  for (int i = 0; i < MaxUnit(); ++i) {
    const float drop = dropDuration.Random();
    const float x = expand_.Random();
    // The padding pushes units away from the middle: with paddingX 50, an x of 30 lands 80 to the
    // right and -30 lands 80 to the left.
    const float sign = x < 0 ? -1.f : (x > 0 ? 1.f : 0.f);
    engine::SceneObject* unit = SpawnUnit(scale.Random());
    if (!unit) continue;
    engine::Handle<engine::SceneObject> falling(unit);
    engine::tween::MoveX(falling, origin.x + x + paddingX * sign, drop).SetEase(engine::Ease::Linear);
    engine::tween::MoveY(falling, origin.y - dropY, drop)
        .SetEase(engine::Ease::OutBounce, overshoot)
        .OnComplete([self, falling] {
          if (self && falling) self->FlyToTarget(*falling, self->flyDuration.Random());
        });
  }
}

}  // namespace orvix
