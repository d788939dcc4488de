/*
 * Pins down how world points map to the screen and how screen points turn back into rays. The
 * first test fixes the axes on known points for both projections; the second sends points through
 * both functions and compares the results. Screen points count from the bottom left, so the middle
 * of the view is (270, 480).
 */
#include "engine/render/camera.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr glm::vec2 kViewport{540, 960};

TEST(Camera, LooksAlongPlusZWithXRightAndYUp) {
  for (const Projection projection : {Projection::Perspective, Projection::Orthographic}) {
    Camera camera{.position = {0, 0, -10}, .projection = projection};
    const glm::vec3 ahead = WorldToScreenPoint(camera, kViewport, {0, 0, 0});
    EXPECT_NEAR(ahead.x, 270, 1e-3f);
    EXPECT_NEAR(ahead.y, 480, 1e-3f);
    EXPECT_NEAR(ahead.z, 10, 1e-4f);
    EXPECT_GT(WorldToScreenPoint(camera, kViewport, {1, 0, 0}).x, 270);
    EXPECT_GT(WorldToScreenPoint(camera, kViewport, {0, 1, 0}).y, 480);
  }
  // Orthographic size is half the view's height in world units: y = 5 lands on the top edge, 480 +
  // 480.
  Camera ortho{.position = {0, 0, -10}, .projection = Projection::Orthographic, .orthographicSize = 5};
  EXPECT_NEAR(WorldToScreenPoint(ortho, kViewport, {0, 5, 0}).y, 960, 1e-3f);
}

TEST(Camera, RaysThroughScreenPointsPassThroughWhatShowsThere) {
  Camera camera{.position = {2, 9, -6}, .rotation = glm::angleAxis(glm::radians(60.f), glm::vec3(1, 0, 0))};
  for (const glm::vec3& world : {glm::vec3(0, 0, 0), glm::vec3(1.5f, 0.3f, 2), glm::vec3(-3, 1, -1)}) {
    const glm::vec3 screen = WorldToScreenPoint(camera, kViewport, world);
    const Ray ray = ScreenPointToRay(camera, kViewport, glm::vec2(screen));
    const glm::vec3 toPoint = world - ray.origin;
    // Projecting onto the ray this way needs a direction of unit length.
    const glm::vec3 closest = ray.origin + ray.direction * glm::dot(toPoint, ray.direction);
    EXPECT_LT(glm::distance(closest, world), 1e-3f);
    EXPECT_GT(glm::dot(toPoint, ray.direction), 0);
  }
  // Positive turns about x look down.
  EXPECT_LT(ScreenPointToRay(camera, kViewport, kViewport / 2.f).direction.y, -0.8f);
}

}  // namespace
}  // namespace engine
