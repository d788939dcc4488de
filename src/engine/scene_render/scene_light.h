#pragma once

#include "engine/core/color.h"
#include "engine/render/frame.h"
#include "engine/scene/component.h"

namespace engine {

// The sun: it shines along its object's forward axis, with ambient light from sky and ground and soft shadows over
// a region of the world. Surfaces below `shadeTop` darken toward `shadeBottom`, so a pile is darker deep down.
class SceneLight : public Component {
 public:
  static void Reflect(TypeInfo<SceneLight>& type);
  static SceneLight* Main();

  DirectionalLight ToRenderLight() const;

  void OnEnable() override;
  void OnDisable() override;

  Color color{1, 0.98f, 0.95f, 1};
  float intensity = 0.4f;
  Color skyAmbient{0.74f, 0.76f, 0.8f, 1};
  Color groundAmbient{0.5f, 0.52f, 0.58f, 1};
  bool shadows = true;
  glm::vec3 shadowCenter{0};
  float shadowRadius = 8;
  float shadowSoftness = 2;
  float shadowStrength = 0.8f;
  float shadeBottom = 0;
  float shadeTop = 1;
  float shadeDarkest = 1;
};

}  // namespace engine
