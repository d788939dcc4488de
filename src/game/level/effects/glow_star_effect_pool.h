#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// Plays a glow at a pile object; each glow switches its own object off when it ends, which frees it.
class GlowStarEffectPool : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<GlowStarEffectPool>& type);
  static GlowStarEffectPool* Ins();

  void Start() override;
  void OnDestroy() override;

  void PlayEffect(glm::vec3 pos);
  int PoolSize() const { return static_cast<int>(LsGlowStar.size()); }

  engine::Handle<engine::ParticleSystem> glowStarTemplate;

 private:
  std::vector<engine::Handle<engine::ParticleSystem>> LsGlowStar;
  bool contentReported_ = false;
};

}  // namespace game
