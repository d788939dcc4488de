#include "game/level/effects/ui_sun_butterfly_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/field_codec.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/level/effects/flyer_steering.h"

namespace game {

namespace {

constexpr float kLife = 1.25f;
constexpr float kRise = 400;
constexpr FlyerSteering kSteering{4, 100};

}  // namespace

void UISunButterflyEffect::Reflect(engine::TypeInfo<UISunButterflyEffect>& type) {
  type.Base<engine::Component>()
      .Field("sprites", &UISunButterflyEffect::sprites)
      .Field("rect", &UISunButterflyEffect::rect)
      .Field("image", &UISunButterflyEffect::image);
}

void UISunButterflyEffect::SetImageAlpha(float alpha) {
  if (image) image->color.a = alpha;
}

void UISunButterflyEffect::PerformEffect(glm::vec2 pos) {
  if (!rect) rect = GetComponent<engine::RectTransform>();
  if (!image) image = GetComponent<engine::Image>();
  lifeTime = 0;
  const engine::Canvas* canvas = Owner().GetComponentInParent<engine::Canvas>();
  const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.f;
  if (rect) rect->SetAnchoredPosition(pos / scale);
  des = {engine::random::Range(100.f, 650.f) / scale, (pos.y + kRise) / scale};
  Owner().SetLocalEulerAngles({0, 0, engine::random::Range(-90.f, 90.f)});
  Owner().SetLocalScale(glm::vec3(0));
  SetImageAlpha(1);
  Owner().SetActive(true);
}

void UISunButterflyEffect::Update() {
  const float t = lifeTime;
  const float dt = engine::time::Delta();
  if (t >= kLife) {
    Owner().SetActive(false);
    return;
  }
  const float p = std::abs(0.15f - std::fmod(t, 0.3f));
  if (image && sprites.size() >= 3) {
    const std::size_t frame = p <= 0.075f ? 0 : p <= 0.1125f ? 1 : 2;
    image->SetSpriteField(sprites[frame]);
  }
  float z = std::fmod(Owner().LocalEulerAngles().z, 360.f);
  if (z < 0) z += 360;
  glm::vec2 position = rect ? rect->AnchoredPosition() : glm::vec2(0);
  SteerFlyer(kSteering, std::min(45 * t / 0.625f, 45.f), dt, des, z, position);
  Owner().SetLocalEulerAngles({0, 0, z});
  if (rect) rect->SetAnchoredPosition(position);
  Owner().SetLocalScale(glm::vec3(std::min(4 * t, 1.f)));
  SetImageAlpha(std::clamp((1.25f - t) * 4, 0.f, 1.f));
  lifeTime += dt;
}

}  // namespace game
