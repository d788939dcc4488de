/*
 * Plays a collect in two stages: units burst from the component's position onto a ring of random
 * offsets, then each flies to the target on its own timing. GeneratePoints fills points_ and
 * Collect reads it by unit index, so the points must exist before the units are launched for the
 * ring to show.
 */
#include "game/level/effects/anim_explose_2d.h"

#include <cmath>
#include <numbers>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"

namespace game {

void AnimExplose2D::Reflect(engine::TypeInfo<AnimExplose2D>& type) {
  type.Base<orvix::AnimConfig>()
      .Field("radius", &AnimExplose2D::radius)
      .Field("scale", &AnimExplose2D::scale)
      .Field("exploseDuration", &AnimExplose2D::exploseDuration)
      .Field("flyDuration", &AnimExplose2D::flyDuration)
      .Field("exploseEase", &AnimExplose2D::exploseEase)
      .Field("flyEase", &AnimExplose2D::flyEase);
}

void AnimExplose2D::GeneratePoints() {
  points_.clear();
  for (int i = 0; i < maxUnit; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * orvix::Range{0, 1}.Random();
    // With even draws, the square root spreads the points evenly over the ring's area instead of
    // crowding its inner edge. For radius 100, draws of 0.5 and 1 give distances of about 70.7 and
    // 100.
    const float distance = radius * std::sqrt(orvix::Range{0.5f, 1}.Random());
    points_.emplace_back(std::cos(angle) * distance, std::sin(angle) * distance, 0);
  }
}

void AnimExplose2D::Collect(std::int64_t amount) {
  orvix::AnimConfig::Collect(amount);
  if (MaxUnit() <= 0) return;
  const engine::RectTransform* ownRect = GetComponent<engine::RectTransform>();
  const glm::vec2 pixels = engine::CanvasSystem::Get().ScreenSize();
  // The tween's callback may run after this component or the unit is gone, so it holds handles and
  // tests both rather than keeping raw pointers.
  engine::Handle<AnimExplose2D> self(*this);
  for (int i = 0; i < MaxUnit(); ++i) {
    const float burst = exploseDuration.Random();
    engine::SceneObject* unit = CreateUnit();
    if (!unit) continue;
    unit->SetParent(&Owner(), false);
    unit->SetLocalPosition(glm::vec3(0));
    if (auto* rect = unit->GetComponent<engine::RectTransform>(); rect && ownRect) {
      rect->SetSizeDelta(ownRect->Size() * pixels / 3.f);
    }
    unit->SetLocalScale(glm::vec3(scale.Random()));
    // A unit beyond the generated points gets no offset and stays at the centre until its flight.
    const glm::vec3 offset = i < static_cast<int>(points_.size()) ? points_[static_cast<std::size_t>(i)] : glm::vec3(0);
    engine::Handle<engine::SceneObject> flying(*unit);
    engine::tween::Move(flying, Owner().Position() + offset, burst).SetEase(exploseEase).OnComplete([self, flying] {
      if (self && flying) self->FlyToTarget(*flying, self->flyDuration.Random());
    });
  }
}

}  // namespace game
