#pragma once

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "game/level/effects/butterfly_sprite.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// A butterfly that rises from a match, steering toward a point above it ever more sharply, flapping, growing in and
// fading out; it switches itself off at the end of its life.
class UIButterflyEffect : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIButterflyEffect>& type);

  void Update() override;

  // pos in screen pixels, rotZ the start turn in degrees.
  void PerformEffect(glm::vec2 pos, float rotZ, const ButterflySprite& butterfly);
  void SetImageAlpha(float alpha);
  glm::vec2 Destination() const { return des; }
  float LifeTime() const { return lifeTime; }

  engine::Handle<engine::RectTransform> rect;
  engine::Handle<engine::Image> image;

 private:
  glm::vec2 des{0};
  float lifeTime = -10;
  ButterflySprite fly;
};

}  // namespace game
