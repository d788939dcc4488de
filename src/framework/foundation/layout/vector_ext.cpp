#include "framework/foundation/layout/vector_ext.h"

#include <cmath>

namespace orvix {
namespace {

constexpr float kSamePoint = 1e-5f;
constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

namespace Vector2Ext {

glm::vec3 ToVector3(glm::vec2 from, float z) { return {from.x, from.y, z}; }

float SqrDistance(glm::vec2 from, glm::vec2 to) {
  glm::vec2 d = to - from;
  return glm::dot(d, d);
}

float Distance(glm::vec2 from, glm::vec2 to) { return glm::length(to - from); }

float AngleY(glm::vec2 from, glm::vec2 to) {
  if (Distance(from, to) <= kSamePoint) return 0;
  return std::atan2(to.x - from.x, to.y - from.y) * kDegreesPerRadian;
}

}  // namespace Vector2Ext

namespace Vector3Ext {

float Distance(glm::vec3 from, glm::vec3 to) { return glm::length(to - from); }

float SqrDistance(glm::vec3 from, glm::vec3 to) {
  glm::vec3 d = to - from;
  return glm::dot(d, d);
}

float AngleY(glm::vec3 from, glm::vec3 to) {
  if (Distance(from, to) <= kSamePoint) return 0;
  return std::atan2(to.x - from.x, to.z - from.z) * kDegreesPerRadian;
}

}  // namespace Vector3Ext

namespace Vector4Ext {

glm::vec3 ToXYZ(glm::vec4 v) { return {v.x, v.y, v.z}; }

}  // namespace Vector4Ext

}  // namespace orvix
