/*
 * Plays star glows from a pool reached through a process-wide handle. Start publishes the pool and
 * gathers the elements already under it, so Ins() is null until a pool has started. PlayEffect
 * then takes a free element or grows the pool.
 */
#include "game/level/effects/glow_star_effect_pool.h"

#include "engine/core/process_reset.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/level/effects/effect_pool.h"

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
  LsGlowStar = CollectPool<engine::ParticleSystem>(Owner());
}

void GlowStarEffectPool::OnDestroy() {
  // Another pool's Start may have replaced this one, and its handle must survive this one's end.
  if (Instance().Get() == this) Instance() = nullptr;
}

void GlowStarEffectPool::PlayEffect(glm::vec3 pos) {
  engine::ParticleSystem* glow = TakeFromPool(glowStarTemplate, Owner(), LsGlowStar, contentReported_);
  if (!glow) return;
  glow->Owner().SetPosition(pos);
  // Being active marks the element as taken. The position is set first so that it does not appear
  // at its previous place.
  glow->Owner().SetActive(true);
  glow->Play();
}

}  // namespace game
