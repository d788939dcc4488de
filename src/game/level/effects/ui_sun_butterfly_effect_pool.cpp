#include "game/level/effects/ui_sun_butterfly_effect_pool.h"

#include "engine/core/field_codec.h"
#include "engine/core/process_reset.h"
#include "engine/core/random.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "game/level/effects/ui_sun_butterfly_effect.h"

namespace game {

namespace {

engine::Handle<UISunButterflyEffectPool>& Instance() {
  static engine::ProcessState<engine::Handle<UISunButterflyEffectPool>> instance;
  return instance.Get();
}

}  // namespace

void UISunButterflyEffectPool::Reflect(engine::TypeInfo<UISunButterflyEffectPool>& type) {
  type.Base<engine::Component>().Field("template", &UISunButterflyEffectPool::template_);
}

UISunButterflyEffectPool* UISunButterflyEffectPool::Ins() { return Instance().Get(); }

void UISunButterflyEffectPool::Start() {
  Instance() = engine::Handle<UISunButterflyEffectPool>(*this);
  lsSunButterfly.clear();
  for (UISunButterflyEffect* flyer : Owner().GetComponentsInChildren<UISunButterflyEffect>(true)) {
    lsSunButterfly.emplace_back(*flyer);
  }
}

void UISunButterflyEffectPool::OnDestroy() {
  if (Instance().Get() == this) Instance() = nullptr;
}

UISunButterflyEffect& UISunButterflyEffectPool::CreateNewSunButterfly() {
  engine::SceneObject& copy = engine::scene::Clone(template_->Owner(), &Owner());
  copy.SetActive(false);
  UISunButterflyEffect& flyer = *copy.GetComponent<UISunButterflyEffect>();
  lsSunButterfly.emplace_back(flyer);
  return flyer;
}

void UISunButterflyEffectPool::Match(glm::vec2 pos) {
  if (!template_ && lsSunButterfly.empty()) return;
  const int count = engine::random::Range(7, 11);
  std::vector<UISunButterflyEffect*> free;
  for (const engine::Handle<UISunButterflyEffect>& flyer : lsSunButterfly) {
    if (flyer && !flyer->Owner().ActiveSelf()) free.push_back(flyer.Get());
  }
  for (int i = 0; i < count; ++i) {
    const auto index = static_cast<std::size_t>(i);
    UISunButterflyEffect& flyer = index < free.size() ? *free[index] : CreateNewSunButterfly();
    flyer.PerformEffect(pos);
  }
}

}  // namespace game
