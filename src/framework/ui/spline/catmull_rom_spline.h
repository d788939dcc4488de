#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace orvix {

// A point of a path: where its object stands, shaken on the chosen axes by up to noiseRadius when noise is on.
// The colours and showNodes are for showing the path while it is designed.
class Point : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<Point>& type);

  glm::vec3 GetPosition() const;
  // Between the two objects' own positions, never shaken.
  float Distance(const Point& point) const;

  bool showNodes = true;
  engine::Color color{1, 1, 1, 1};
  engine::Color radiusColor{0, 1, 1, 1};
  bool useNoise = false;
  float noiseRadius = 0;
  bool noiseX = false;
  bool noiseY = false;
  bool noiseZ = false;
};

// A smooth path through its points, segment by segment: segment i runs from point i to point i + 1, and on a
// looping path a last segment runs back to the first point. An open path's end points have mirrored outer
// neighbours, so the curve leaves and enters them straight. Without listed points, the Point children in order.
class CatmullRomSpline : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CatmullRomSpline>& type);

  // Steps a mover takes along each segment.
  int MaxStep() const { return resolution; }
  int SegmentCount() const;
  // The segment after idx; after the last, 0 on a looping path and -1 (the end) on an open one.
  int GetNextIdx(int idx) const;
  // The point at share t of segment idx; none for a segment the path does not have.
  std::optional<glm::vec3> GetPosition(int idx, float t) const;

  std::vector<engine::Handle<Point>> points;
  bool loop = false;
  int resolution = 10;

 private:
  std::vector<const Point*> Points() const;
};

}  // namespace orvix
