#include "game/level/effects/ui_butterfly_effect_pool.h"

#include "engine/core/field_codec.h"
#include "engine/core/process_reset.h"
#include "engine/core/random.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "game/level/effects/ui_butterfly_effect.h"

namespace game {

namespace {

engine::Handle<UIButterflyEffectPool>& Instance() {
  static engine::ProcessState<engine::Handle<UIButterflyEffectPool>> instance;
  return instance.Get();
}

}  // namespace

void UIButterflyEffectPool::Reflect(engine::TypeInfo<UIButterflyEffectPool>& type) {
  type.Base<engine::Component>()
      .Field("template", &UIButterflyEffectPool::template_)
      .Field("butterflys", &UIButterflyEffectPool::butterflys);
}

UIButterflyEffectPool* UIButterflyEffectPool::Ins() { return Instance().Get(); }

void UIButterflyEffectPool::Start() {
  Instance() = engine::Handle<UIButterflyEffectPool>(*this);
  lsButterfly.clear();
  for (UIButterflyEffect* flyer : Owner().GetComponentsInChildren<UIButterflyEffect>(true))
    lsButterfly.emplace_back(*flyer);
}

void UIButterflyEffectPool::OnDestroy() {
  if (Instance().Get() == this) Instance() = nullptr;
}

UIButterflyEffect& UIButterflyEffectPool::CreateNewButterfly() {
  engine::SceneObject& copy = engine::scene::Clone(template_->Owner(), &Owner());
  copy.SetActive(false);
  UIButterflyEffect& flyer = *copy.GetComponent<UIButterflyEffect>();
  lsButterfly.emplace_back(flyer);
  return flyer;
}

void UIButterflyEffectPool::Match(glm::vec2 pos) {
  if (butterflys.empty() || (!template_ && lsButterfly.empty())) return;
  const int count = engine::random::Range(2, 4);
  std::vector<UIButterflyEffect*> free;
  for (const engine::Handle<UIButterflyEffect>& flyer : lsButterfly) {
    if (flyer && !flyer->Owner().ActiveSelf()) free.push_back(flyer.Get());
  }
  const ButterflySprite frames =
      butterflys[static_cast<std::size_t>(engine::random::Range(0, static_cast<int>(butterflys.size())))];
  auto flyer = [&](std::size_t index) -> UIButterflyEffect& {
    return index < free.size() ? *free[index] : CreateNewButterfly();
  };
  flyer(0).PerformEffect(pos, engine::random::Range(15.f, 45.f), frames);
  flyer(1).PerformEffect(pos, engine::random::Range(-45.f, -15.f), frames);
  if (count == 3) flyer(2).PerformEffect(pos, engine::random::Range(-15.f, 15.f), frames);
}

}  // namespace game
