#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "game/level/effects/butterfly_sprite.h"

namespace game {

class UIButterflyEffect;

// Two or three butterflies of one frame set rise from each match.
class UIButterflyEffectPool : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIButterflyEffectPool>& type);
  static UIButterflyEffectPool* Ins();

  void Start() override;
  void OnDestroy() override;

  // pos in screen pixels.
  void Match(glm::vec2 pos);
  // A new flyer in the pool, or null without a template.
  UIButterflyEffect* CreateNewButterfly();
  int PoolSize() const { return static_cast<int>(lsButterfly.size()); }

  engine::Handle<UIButterflyEffect> template_;
  std::vector<ButterflySprite> butterflys;

 private:
  std::vector<engine::Handle<UIButterflyEffect>> lsButterfly;
  bool contentReported_ = false;
};

}  // namespace game
