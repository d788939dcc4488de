#pragma once

#include "engine/core/color.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace engine {

// The eye of the 3D world: its object's position and rotation, with a projection. The first enabled camera is the
// main one.
class SceneCamera : public Component {
 public:
  static void Reflect(TypeInfo<SceneCamera>& type);
  static SceneCamera* Main();

  Camera ToRenderCamera() const;
  // Screen points are pixels of the viewport from its bottom left corner.
  Ray ScreenPointToRay(glm::vec2 viewportSize, glm::vec2 screen) const;
  glm::vec3 WorldToScreenPoint(glm::vec2 viewportSize, glm::vec3 world) const;

  void OnEnable() override;
  void OnDisable() override;

  bool orthographic = false;
  float fieldOfView = 60;
  float orthographicSize = 5;
  float nearPlane = 0.3f;
  float farPlane = 1000;
  Color background{0.2f, 0.4f, 0.8f, 1};
  // The world is drawn at this fraction of the window and scaled up; the canvas always at full size.
  float renderScale = 1;
};

}  // namespace engine
