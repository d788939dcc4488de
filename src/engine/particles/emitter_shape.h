#pragma once

#include <glm/glm.hpp>

#include "engine/core/field_codec.h"

namespace engine {

class RandomStream;

enum class EmitterShapeKind { Point, Sphere, Cone, Box, CircleEdge };

// Where particles are born around their emitter and which way they first move, in the emitter's own space.
// Point: at the centre, along direction.
// Sphere: inside the radius (on its surface with fromSurface), outwards.
// Cone: from a disc of the radius across direction (its rim with fromSurface), leaning outwards up to angle
// degrees at the rim.
// Box: inside boxSize, along direction.
// CircleEdge: on a circle of the radius in the emitter's x-y plane (the canvas plane), over arc degrees
// counter-clockwise from +x, outwards.
// randomizeDirection blends the direction towards a random one: 0 keeps it, 1 is any way at all.
struct EmitterShape {
  static void Reflect(TypeInfo<EmitterShape>& type);

  EmitterShapeKind kind = EmitterShapeKind::Cone;
  glm::vec3 direction{0, 1, 0};
  float radius = 1;
  float angle = 25;
  glm::vec3 boxSize{1, 1, 1};
  float arc = 360;
  bool fromSurface = false;
  float randomizeDirection = 0;

  struct Birth {
    glm::vec3 position;
    glm::vec3 direction;  // unit length
  };
  Birth Sample(RandomStream& random) const;
};

}  // namespace engine
