#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <variant>
#include <vector>

namespace engine {

struct BoxShape {
  glm::vec3 halfExtents{0.5f};
};

struct SphereShape {
  float radius = 0.5f;
};

// The convex hull of the points, which need not be on it; at least four of them must not be coplanar.
struct HullShape {
  std::vector<glm::vec3> points;
};

// Triangles for static or kinematic bodies only, such as a basket; three indices a triangle. A triangle pushes bodies
// out toward its front only: the side that (b - a) x (c - a) points to, for its corners a, b, c in order.
struct MeshShape {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> indices;
};

// Bodies whose descriptions are equal share one collision shape for each scale in use.
using ShapeDesc = std::variant<BoxShape, SphereShape, HullShape, MeshShape>;

struct BodyPose {
  glm::vec3 position{0.f};
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};
};

struct BodyDesc {
  ShapeDesc shape;
  // 0 makes a static body; a kinematic body keeps its mass for when it turns dynamic.
  float mass = 1.f;
  BodyPose pose;
  glm::vec3 scale{1.f};
  bool kinematic = false;
  bool colliderEnabled = true;
  float friction = 0.5f;
  float restitution = 0.f;
  float linearDamping = 0.f;
  float angularDamping = 0.05f;
  // Handed back by casts so the caller can find its own object.
  std::uint64_t userValue = 0;
};

}  // namespace engine
