/*
 * Builds a camera's view and projection matrices and uses both to turn world points into viewport
 * pixels and pixels into world rays. The two mappings share the same matrices, so they agree with
 * each other.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::mat4 ViewMatrix(const Camera& camera) {
  const glm::mat4 world = glm::translate(glm::mat4(1), camera.position) * glm::mat4_cast(camera.rotation);
  // The camera is placed by rotation first, then translation; the inverse carries world points
  // into its own frame.
  return glm::inverse(world);
}

glm::mat4 ProjectionMatrix(const Camera& camera, float aspect) {
  if (camera.projection == Projection::Orthographic) {
    const float halfHeight = camera.orthographicSize;
    const float halfWidth = halfHeight * aspect;
    return glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, camera.nearPlane, camera.farPlane);
  }
  return glm::perspective(glm::radians(camera.fieldOfView), aspect, camera.nearPlane, camera.farPlane);
}

glm::vec3 WorldToScreenPoint(const Camera& camera, glm::vec2 viewportSize, glm::vec3 world) {
  const glm::vec4 view = ViewMatrix(camera) * glm::vec4(world, 1);
  const glm::vec4 clip = ProjectionMatrix(camera, viewportSize.x / viewportSize.y) * view;
  // Dividing by w brings visible points to -1 to 1; in a viewport 800 wide, 0.5 becomes 0.75, or
  // pixel 600.
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return {(ndc * 0.5f + 0.5f) * viewportSize, view.z};
}

Ray ScreenPointToRay(const Camera& camera, glm::vec2 viewportSize, glm::vec2 screen) {
  const glm::mat4 inverse =
      glm::inverse(ProjectionMatrix(camera, viewportSize.x / viewportSize.y) * ViewMatrix(camera));
  const glm::vec2 ndc = screen / viewportSize * 2.f - 1.f;
  // Depths -1 and 1 are the near and far planes, so the ray starts on the near plane, not at the
  // camera's position.
  const glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1, 1);
  const glm::vec4 farPoint = inverse * glm::vec4(ndc, 1, 1);
  const glm::vec3 from = glm::vec3(nearPoint) / nearPoint.w;
  const glm::vec3 to = glm::vec3(farPoint) / farPoint.w;
  return {from, glm::normalize(to - from)};
}

}  // namespace engine
