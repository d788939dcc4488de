/*
 * Tests a Catmull-Rom path, the controller that moves an object along it and the noise of its
 * points. Path() builds the points as children before it adds the spline, and Mover() hands that
 * spline to a controller on an object of its own. The controller walks through targets named by a
 * segment index and a step within the segment. Manual movers let a test advance it call by call,
 * while the other update types are run by frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/world.h"
#include "framework/framework_test.h"
#include "framework/ui/spline/catmull_rom_spline.h"
#include "framework/ui/spline/catmull_rom_spline_controller.h"

namespace orvix {
namespace {

class SplineTest : public testing_support::FrameworkTest {
 protected:
  // A path through points along x, 100 apart.
  CatmullRomSpline& Path(int points, bool loop, int resolution = 4) {
    engine::SceneObject& path = engine::World::Get().CreateObject("Path");
    for (int i = 0; i < points; ++i) {
      engine::SceneObject& point = path.AddChild("P" + std::to_string(i));
      // Every other point is raised by 50, so three points lie at (0, 0), (100, 50) and (200, 0)
      // and the path is not a straight line.
      point.SetPosition({100.f * static_cast<float>(i), i % 2 == 0 ? 0.f : 50.f, 0});
      point.AddComponent<Point>();
    }
    return path.AddComponent<CatmullRomSpline>([&](CatmullRomSpline& s) {
      s.loop = loop;
      s.resolution = resolution;
    });
  }
  CatmullRomSplineController& Mover(CatmullRomSpline& path, int updateType) {
    engine::SceneObject& mover = engine::World::Get().CreateObject("Mover");
    // The fields are set in the callback because the controller already has its first target when
    // AddComponent returns. The short smoothing time and high speed let it cover the path within
    // the frames a test runs.
    return mover.AddComponent<CatmullRomSplineController>([&](CatmullRomSplineController& c) {
      c.catmullRomSpline = engine::Handle<CatmullRomSpline>(path);
      c.updateType = updateType;
      c.smoothTime = 0.02f;
      c.speed = 5000;
    });
  }
};

TEST_F(SplineTest, TheFirstTargetIsTheFirstStepAndSegmentEndsAndStartsAreBothTargeted) {
  CatmullRomSpline& path = Path(3, false);
  CatmullRomSplineController& mover = Mover(path, CatmullRomSplineController::kManual);
  EXPECT_EQ(mover.maxStep, 4);
  ASSERT_TRUE(mover.target);
  // A resolution of 4 makes each step a quarter of a segment, and the first target is step 1, not
  // the start of the path.
  EXPECT_EQ(*mover.target, *path.GetPosition(0, 0.25f));
  std::vector<std::pair<int, int>> steps;
  for (int i = 0; i < 6; ++i) {
    mover.UpdateTarget();
    steps.emplace_back(mover.idx, mover.step);
  }
  EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{0, 2}, {0, 3}, {0, 4}, {1, 0}, {1, 1}, {1, 2}}));
  // Segment 1 at step 2 of 4 is its halfway point.
  EXPECT_EQ(*mover.target, *path.GetPosition(1, 0.5f));
  EXPECT_EQ(*path.GetPosition(0, 1), *path.GetPosition(1, 0)) << "one segment's end is the next one's start";
}

TEST_F(SplineTest, AManualMoverNeverMovesByItself) {
  CatmullRomSplineController& mover = Mover(Path(3, false), CatmullRomSplineController::kManual);
  Frame(30);
  EXPECT_EQ(mover.Owner().Position(), glm::vec3(0));
}

TEST_F(SplineTest, AMoverWithinReachTakesTheNextTargetInTheSameUpdate) {
  CatmullRomSpline& path = Path(3, false);
  CatmullRomSplineController& mover = Mover(path, CatmullRomSplineController::kManual);
  // Placed a thousandth of a unit from its target, which counts as reached, so a single update
  // moves on from step 1 to step 2.
  mover.Owner().SetPosition(*mover.target + glm::vec3(0.001f, 0, 0));
  mover.UpdatePosition();
  EXPECT_EQ(mover.step, 2);
  EXPECT_EQ(*mover.target, *path.GetPosition(0, 0.5f));
}

TEST_F(SplineTest, AnOpenPathEndsAtItsLastPointAndALoopGoesOn) {
  CatmullRomSpline& open = Path(3, false);
  CatmullRomSplineController& stops = Mover(open, CatmullRomSplineController::kPerFrame);
  CatmullRomSplineController& loops = Mover(Path(3, true), CatmullRomSplineController::kAfterUpdates);
  Frame(600);
  EXPECT_FALSE(stops.target);
  // An empty target marks the end of the path; the position is kept to show that later frames
  // leave it alone.
  glm::vec3 rest = stops.Owner().Position();
  EXPECT_LT(glm::distance(rest, glm::vec3(200, 0, 0)), 0.01f);
  Frame(60);
  EXPECT_EQ(stops.Owner().Position(), rest) << "it stays where it stopped";
  EXPECT_TRUE(loops.target);
  // Three points make two segments when open, so nothing follows segment 1. The loop adds segment
  // 2 back to the first point, and after it comes segment 0.
  EXPECT_EQ(open.GetNextIdx(1), -1);
  EXPECT_EQ(loops.catmullRomSpline->GetNextIdx(2), 0);
}

TEST_F(SplineTest, APointShakesOnlyWithNoiseAndItsDistanceNeverDoes) {
  CatmullRomSpline& path = Path(2, false);
  Point& first = *path.Owner().Child(0).GetComponent<Point>();
  Point& second = *path.Owner().Child(1).GetComponent<Point>();
  EXPECT_EQ(first.GetPosition(), glm::vec3(0));
  second.useNoise = true;
  second.noiseRadius = 5;
  second.noiseY = true;
  bool moved = false;
  for (int i = 0; i < 20; ++i) {
    glm::vec3 shaken = second.GetPosition();
    // Noise is on for y alone, so x stays exact while y may range from 45 to 55.
    EXPECT_EQ(shaken.x, 100);
    EXPECT_LE(std::abs(shaken.y - 50), 5);
    // A single sample might happen to land on 50, so one shifted value among the twenty is enough.
    moved = moved || shaken.y != 50;
  }
  EXPECT_TRUE(moved);
  EXPECT_FLOAT_EQ(first.Distance(second), glm::length(glm::vec2(100, 50)));
}

}  // namespace
}  // namespace orvix
