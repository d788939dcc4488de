#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine {

enum class PathType {
  Linear,      // straight lines between the points
  CatmullRom,  // a smooth curve through every point
};

// The point at u (0 to 1) of the Catmull-Rom curve from p1 to p2, with p0 and p3 their outer neighbours.
glm::vec3 CatmullRomPoint(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float u);

// A line or curve through points, measured so that it can be walked at an even speed. The resolution is how many
// pieces each stretch between two points is measured in; curves are still evaluated exactly, so the walk passes
// through every point.
class Path {
 public:
  Path() = default;
  Path(std::vector<glm::vec3> points, PathType type, int resolution = 10);

  // The point at a share of the length, 0 to 1.
  glm::vec3 At(float fraction) const;
  float Length() const { return length_; }
  const std::vector<glm::vec3>& Points() const { return points_; }

 private:
  struct Sample {
    int segment = 0;
    float u = 0;
    float distance = 0;
  };

  glm::vec3 Evaluate(int segment, float u) const;

  std::vector<glm::vec3> points_;
  PathType type_ = PathType::Linear;
  std::vector<Sample> samples_;
  float length_ = 0;
};

}  // namespace engine
