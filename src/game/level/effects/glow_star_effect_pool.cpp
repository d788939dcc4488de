#include "game/level/effects/glow_star_effect_pool.h"

#include "engine/core/process_reset.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"

namespace game {

namespace {

engine::Handle<GlowStarEffectPool>& Instance() {
  static engine::ProcessState<engine::Handle<GlowStarEffectPool>> instance;
  return instance.Get();
}

}  // namespace

void GlowStarEffectPool::Reflect(engine::TypeInfo<GlowStarEffectPool>& type) {
  type.Base<engine::Component>().Field("glowStarTemplate", &GlowStarEffectPool::glowStarTemplate);
}

GlowStarEffectPool* GlowStarEffectPool::Ins() { return Instance().Get(); }

void GlowStarEffectPool::Start() {
  Instance() = engine::Handle<GlowStarEffectPool>(*this);
  LsGlowStar.clear();
  for (engine::ParticleSystem* glow : Owner().GetComponentsInChildren<engine::ParticleSystem>(true)) {
    if (&glow->Owner() != &Owner()) LsGlowStar.emplace_back(*glow);
  }
}

void GlowStarEffectPool::OnDestroy() {
  if (Instance().Get() == this) Instance() = nullptr;
}

void GlowStarEffectPool::PlayEffect(glm::vec3 pos) {
  engine::ParticleSystem* glow = nullptr;
  for (const engine::Handle<engine::ParticleSystem>& element : LsGlowStar) {
    if (element && !element->Owner().ActiveSelf()) {
      glow = element.Get();
      break;
    }
  }
  if (!glow) {
    if (!glowStarTemplate) return;
    engine::SceneObject& copy = engine::scene::Clone(glowStarTemplate->Owner(), &Owner());
    copy.SetActive(false);
    glow = copy.GetComponent<engine::ParticleSystem>();
    if (!glow) return;
    LsGlowStar.emplace_back(*glow);
  }
  glow->Owner().SetPosition(pos);
  glow->Owner().SetActive(true);
  glow->Play();
}

}  // namespace game
