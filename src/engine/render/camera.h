#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

enum class Projection { Perspective, Orthographic };

// A camera looks along its local +z with +y up and +x right; the mirror into GL's clip space is the projection's.
struct Camera {
  glm::vec3 position{0, 0, -10};
  glm::quat rotation{1, 0, 0, 0};
  Projection projection = Projection::Perspective;
  float fieldOfView = 60;      // vertical, degrees
  float orthographicSize = 5;  // half the view's height, world units
  float nearPlane = 0.3f;
  float farPlane = 1000;
};

struct Ray {
  glm::vec3 origin{};
  glm::vec3 direction{0, 0, 1};
};

glm::mat4 ViewMatrix(const Camera& camera);
glm::mat4 ProjectionMatrix(const Camera& camera, float aspect);

// Screen points are pixels of the viewport from its bottom left corner.
// The result's z is the distance in front of the camera, along its forward axis.
glm::vec3 WorldToScreenPoint(const Camera& camera, glm::vec2 viewportSize, glm::vec3 world);
Ray ScreenPointToRay(const Camera& camera, glm::vec2 viewportSize, glm::vec2 screen);

}  // namespace engine
