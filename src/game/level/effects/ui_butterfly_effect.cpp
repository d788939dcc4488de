/*
 * Runs one butterfly's flight from launch to switch-off. PerformEffect resets the age, position,
 * turn and frames and activates the object; Update then derives wing frame, steering, scale and
 * alpha from the age alone, so a pooled flyer can be launched again without leftovers.
 */
#include "game/level/effects/ui_butterfly_effect.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/level/effects/flyer_steering.h"

namespace game {

namespace {

constexpr float kLife = 2;
constexpr FlyerSteering kSteering{2, 400, 800};

// The bounds are upper limits tested in rising order, so a phase of 0.1 passes the first two and
// shows fly3.
const engine::SpriteName& WingFrame(const ButterflySprite& fly, float p) {
  if (p <= 0.03f) return fly.fly1;
  if (p <= 0.07f) return fly.fly2;
  if (p <= 0.11f) return fly.fly3;
  if (p <= 0.14f) return fly.fly4;
  return fly.fly5;
}

}  // namespace

void UIButterflyEffect::Reflect(engine::TypeInfo<UIButterflyEffect>& type) {
  type.Base<engine::Component>().Field("rect", &UIButterflyEffect::rect).Field("image", &UIButterflyEffect::image);
}

void UIButterflyEffect::SetImageAlpha(float alpha) {
  if (image) image->color.a = alpha;
}

void UIButterflyEffect::PerformEffect(glm::vec2 pos, float rotZ, const ButterflySprite& butterfly) {
  if (!rect) rect = GetComponent<engine::RectTransform>();
  if (!image) image = GetComponent<engine::Image>();
  lifeTime = 0;
  des = LaunchFlyer(kSteering, Owner(), rect.Get(), pos);
  Owner().SetLocalEulerAngles({0, 0, rotZ});
  SetImageAlpha(1);
  fly = butterfly;
  Owner().SetActive(true);
}

void UIButterflyEffect::Update() {
  const float t = lifeTime;
  if (EndOfLife(Owner(), t, kLife)) return;
  if (image) image->SetSpriteField(WingFrame(fly, FlapPhase(t)));
  const float dt = engine::time::Delta();
  // The steering value climbs from 0 to 45 over the first second, for example 22.5 at age 0.5,
  // then holds.
  SteerFlyer(kSteering, std::min(45 * t, 45.f), dt, des, Owner(), rect.Get());
  Owner().SetLocalScale(glm::vec3(std::min(t / 0.3f, 1.f)));
  // Opaque up to age 1, half faded at 1.5 and clear at 2, which matches kLife.
  SetImageAlpha(std::clamp(2 - t, 0.f, 1.f));
  lifeTime += dt;
}

}  // namespace game
