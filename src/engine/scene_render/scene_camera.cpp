/*
 * Tracks the enabled cameras in a shared list and turns a camera component into the renderer's
 * Camera. Main takes the front of that list, and the point conversions build a fresh Camera on
 * each call, so they follow the object's current position and rotation.
 */
#include "engine/scene_render/scene_camera.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<SceneCamera*>& EnabledCameras() {
  static std::vector<SceneCamera*> cameras;
  return cameras;
}

}  // namespace

void SceneCamera::Reflect(TypeInfo<SceneCamera>& type) {
  type.Base<Component>()
      .Field("orthographic", &SceneCamera::orthographic)
      .Field("fieldOfView", &SceneCamera::fieldOfView)
      .Field("orthographicSize", &SceneCamera::orthographicSize)
      .Field("nearPlane", &SceneCamera::nearPlane)
      .Field("farPlane", &SceneCamera::farPlane)
      .Field("background", &SceneCamera::background)
      .Field("renderScale", &SceneCamera::renderScale);
}

// Null when no camera is enabled. If A and then B are enabled, A is main; switching A off and on
// again puts it behind B, which stays main.
SceneCamera* SceneCamera::Main() { return EnabledCameras().empty() ? nullptr : EnabledCameras().front(); }

void SceneCamera::OnEnable() { EnabledCameras().push_back(this); }

// Must run before the camera is freed, as the list holds raw pointers.
void SceneCamera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera SceneCamera::ToRenderCamera() const {
  Camera camera;
  camera.position = Owner().Position();
  camera.rotation = Owner().Rotation();
  camera.projection = orthographic ? Projection::Orthographic : Projection::Perspective;
  camera.fieldOfView = fieldOfView;
  camera.orthographicSize = orthographicSize;
  camera.nearPlane = nearPlane;
  camera.farPlane = farPlane;
  return camera;
}

Ray SceneCamera::ScreenPointToRay(glm::vec2 viewportSize, glm::vec2 screen) const {
  return engine::ScreenPointToRay(ToRenderCamera(), viewportSize, screen);
}

glm::vec3 SceneCamera::WorldToScreenPoint(glm::vec2 viewportSize, glm::vec3 world) const {
  return engine::WorldToScreenPoint(ToRenderCamera(), viewportSize, world);
}

}  // namespace engine
