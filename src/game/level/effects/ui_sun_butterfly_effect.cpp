/*
 * Flies one small sun sprite and drives its look from its age. PerformEffect resets the age, picks
 * a destination and a random turn, and activates the object; Update then advances frame, steering,
 * scale and alpha until EndOfLife reports that the flight is over.
 */
#include "game/level/effects/ui_sun_butterfly_effect.h"

#include <algorithm>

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
constexpr FlyerSteering kSteering{4, 100, 400};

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
  // The handles are looked up only when the content left them unset, and are kept for later
  // launches.
  if (!rect) rect = GetComponent<engine::RectTransform>();
  if (!image) image = GetComponent<engine::Image>();
  lifeTime = 0;
  des = LaunchFlyer(kSteering, Owner(), rect.Get(), pos);
  Owner().SetLocalEulerAngles({0, 0, engine::random::Range(-90.f, 90.f)});
  SetImageAlpha(1);
  Owner().SetActive(true);
}

void UISunButterflyEffect::Update() {
  const float t = lifeTime;
  if (EndOfLife(Owner(), t, kLife)) return;
  const float p = FlapPhase(t);
  // Short frame lists are reported by the pool.
  if (image && sprites.size() >= 3) {
    // Picks among three frames by flap phase: 0.1 lies above 0.075 but not above 0.1125, so it
    // shows frame 1.
    const std::size_t frame = p <= 0.075f ? 0 : p <= 0.1125f ? 1 : 2;
    image->SetSpriteField(sprites[frame]);
  }
  const float dt = engine::time::Delta();
  // Reaches its full 45 at age 0.625, half of kLife.
  SteerFlyer(kSteering, std::min(45 * t / 0.625f, 45.f), dt, des, Owner(), rect.Get());
  Owner().SetLocalScale(glm::vec3(std::min(4 * t, 1.f)));
  // Fades during the last quarter unit only: opaque until age 1, 0.5 at 1.125 and 0 at 1.25. A
  // change to kLife needs the same change here.
  SetImageAlpha(std::clamp((1.25f - t) * 4, 0.f, 1.f));
  lifeTime += dt;
}

}  // namespace game
