#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/canvas/sprite_info.h"
#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// A small sun sprite of a match's burst: it flies like the butterfly, shorter, slower and lower.
class UISunButterflyEffect : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UISunButterflyEffect>& type);

  void Update() override;

  // pos in screen pixels.
  void PerformEffect(glm::vec2 pos);
  void SetImageAlpha(float alpha);
  glm::vec2 Destination() const { return des; }
  float LifeTime() const { return lifeTime; }

  // Exactly three frames.
  std::vector<engine::SpriteName> sprites;
  engine::Handle<engine::RectTransform> rect;
  engine::Handle<engine::Image> image;

 private:
  glm::vec2 des{0};
  float lifeTime = -10;
};

}  // namespace game
