#include "game/level/effects/ui_butterfly_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/level/effects/flyer_steering.h"

namespace game {

namespace {

constexpr float kLife = 2;
constexpr float kRise = 800;
constexpr FlyerSteering kSteering{2, 400};

float CanvasScale(const engine::SceneObject& object) {
  const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>();
  return canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.f;
}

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
  const float scale = CanvasScale(Owner());
  if (rect) rect->SetAnchoredPosition(pos / scale);
  des = {engine::random::Range(100.f, 650.f) / scale, (pos.y + kRise) / scale};
  Owner().SetLocalEulerAngles({0, 0, rotZ});
  Owner().SetLocalScale(glm::vec3(0));
  SetImageAlpha(1);
  fly = butterfly;
  Owner().SetActive(true);
}

void UIButterflyEffect::Update() {
  const float t = lifeTime;
  const float dt = engine::time::Delta();
  if (t >= kLife) {
    Owner().SetActive(false);
    return;
  }
  const float p = std::abs(0.15f - std::fmod(t, 0.3f));
  if (image) image->SetSpriteField(WingFrame(fly, p));
  float z = std::fmod(Owner().LocalEulerAngles().z, 360.f);
  if (z < 0) z += 360;
  glm::vec2 position = rect ? rect->AnchoredPosition() : glm::vec2(0);
  SteerFlyer(kSteering, std::min(45 * t, 45.f), dt, des, z, position);
  Owner().SetLocalEulerAngles({0, 0, z});
  if (rect) rect->SetAnchoredPosition(position);
  Owner().SetLocalScale(glm::vec3(std::min(t / 0.3f, 1.f)));
  SetImageAlpha(std::clamp(2 - t, 0.f, 1.f));
  lifeTime += dt;
}

}  // namespace game
