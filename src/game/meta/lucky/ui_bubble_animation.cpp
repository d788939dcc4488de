/*
 * Gives a bubble a random animator speed and keeps it turning from one random angle to the next.
 * Sway starts one turn and, when it ends, calls itself again while the component is active, until
 * OnDisable kills the running turn.
 */
#include "game/meta/lucky/ui_bubble_animation.h"

#include <glm/glm.hpp>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"

namespace game {
namespace {

constexpr int kSwayDegrees = 20;

}  // namespace

void UIBubbleAnimation::Reflect(engine::TypeInfo<UIBubbleAnimation>& type) {
  type.Base<engine::Component>()
      .Field("animator", &UIBubbleAnimation::animator)
      .Field("speedValue", &UIBubbleAnimation::speedValue)
      .Field("rotateSpeedValue", &UIBubbleAnimation::rotateSpeedValue);
}

void UIBubbleAnimation::OnEnable() {
  if (!animator) animator = GetComponent<engine::Animator>();
  if (animator) animator->speed = speedValue.Random();
  Sway();
}

void UIBubbleAnimation::OnDisable() {
  if (sway_) sway_.Kill();
  sway_ = engine::Tween();
}

void UIBubbleAnimation::Sway() {
  // The offset is added to the present angle, not to a fixed rest position: at 5 degrees a draw of
  // -15 turns the bubble to -10, and the next draw starts from there.
  const float degrees =
      static_cast<float>(engine::random::Range(-kSwayDegrees, kSwayDegrees)) + Owner().LocalRotation().z;
  engine::Handle<UIBubbleAnimation> self(*this);
  sway_ = engine::tween::LocalRotate(engine::Handle<engine::SceneObject>(Owner()), {0, 0, degrees},
                                     rotateSpeedValue.Random())
              .InRealTime()
              .OnComplete([self] {
                if (self && self->IsActiveAndEnabled()) self.Get()->Sway();
              });
}

}  // namespace game
