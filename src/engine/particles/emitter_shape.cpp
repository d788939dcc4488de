#include "engine/particles/emitter_shape.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/reflection.h"

namespace engine {
namespace {

glm::vec3 UnitOrUp(glm::vec3 v) {
  float length = glm::length(v);
  return length > 1e-6f ? v / length : glm::vec3(0, 1, 0);
}

// Uniform over the sphere's surface.
glm::vec3 RandomUnitVector(RandomStream& random) {
  float z = random.Range(-1.f, 1.f);
  float turn = random.Range(0.f, glm::two_pi<float>());
  float ring = std::sqrt(std::max(0.f, 1 - z * z));
  return {ring * std::cos(turn), ring * std::sin(turn), z};
}

// Drawn one after the other: the order of a constructor's arguments is not fixed, that of statements is.
glm::vec3 RandomInBox(RandomStream& random) {
  glm::vec3 point;
  for (int axis = 0; axis < 3; ++axis) point[axis] = random.Range(-0.5f, 0.5f);
  return point;
}

// Two unit vectors across the axis, so that discs can be laid around it.
void Across(glm::vec3 axis, glm::vec3& u, glm::vec3& v) {
  glm::vec3 helper = std::abs(axis.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  u = glm::normalize(glm::cross(helper, axis));
  v = glm::cross(axis, u);
}

EmitterShape::Birth SampleCone(const EmitterShape& shape, glm::vec3 axis, RandomStream& random) {
  glm::vec3 u, v;
  Across(axis, u, v);
  float turn = random.Range(0.f, glm::two_pi<float>());
  // The square root spreads births evenly over the disc rather than bunching them at the middle.
  float reach = shape.fromSurface ? 1.f : std::sqrt(random.Range(0.f, 1.f));
  glm::vec3 outward = u * std::cos(turn) + v * std::sin(turn);
  float lean = glm::radians(shape.angle) * reach;
  return {outward * (shape.radius * reach), axis * std::cos(lean) + outward * std::sin(lean)};
}

EmitterShape::Birth SampleSphere(const EmitterShape& shape, RandomStream& random) {
  glm::vec3 outward = RandomUnitVector(random);
  float reach = shape.fromSurface ? 1.f : std::cbrt(random.Range(0.f, 1.f));
  return {outward * (shape.radius * reach), outward};
}

EmitterShape::Birth SampleCircleEdge(const EmitterShape& shape, RandomStream& random) {
  float turn = glm::radians(random.Range(0.f, shape.arc));
  glm::vec3 outward(std::cos(turn), std::sin(turn), 0);
  return {outward * shape.radius, outward};
}

}  // namespace

void EmitterShape::Reflect(TypeInfo<EmitterShape>& type) {
  type.Field("kind", &EmitterShape::kind)
      .Field("direction", &EmitterShape::direction)
      .Field("radius", &EmitterShape::radius)
      .Field("angle", &EmitterShape::angle)
      .Field("boxSize", &EmitterShape::boxSize)
      .Field("arc", &EmitterShape::arc)
      .Field("fromSurface", &EmitterShape::fromSurface)
      .Field("randomizeDirection", &EmitterShape::randomizeDirection);
}

EmitterShape::Birth EmitterShape::Sample(RandomStream& random) const {
  glm::vec3 axis = UnitOrUp(direction);
  Birth birth{glm::vec3(0), axis};
  switch (kind) {
    case EmitterShapeKind::Point: break;
    case EmitterShapeKind::Sphere: birth = SampleSphere(*this, random); break;
    case EmitterShapeKind::Cone: birth = SampleCone(*this, axis, random); break;
    case EmitterShapeKind::Box: birth.position = RandomInBox(random) * boxSize; break;
    case EmitterShapeKind::CircleEdge: birth = SampleCircleEdge(*this, random); break;
  }
  if (randomizeDirection > 0) {
    birth.direction = UnitOrUp(glm::mix(birth.direction, RandomUnitVector(random), randomizeDirection));
  }
  return birth;
}

}  // namespace engine
