/*
 * Exercises PhysicsWorld directly, without scene objects: body ids, rejected input, fixed
 * stepping, shared shapes, collisions, sleeping and casts. The tests build their own worlds,
 * mostly from unit boxes above a floor whose top is at y 0, so expected heights follow from half
 * sizes. Many advance time through StepSeconds and compare with a tolerance; where a result must
 * be reproducible or untouched, they compare exactly.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/physics/basket_pile.h"

namespace {

using physics_test::kFrame;
using physics_test::StaticBox;

// Tolerance for values that should be exact but for rounding; resting heights get wider ones,
// since contacts settle less precisely.
constexpr float kNear = 1e-3f;

// Steps in frames of 1/60 second. The small slack keeps the rounding in the summed time from
// adding a frame: one second is 60 calls, not 61.
void StepSeconds(engine::PhysicsWorld& world, double seconds) {
  for (double t = 0.0; t < seconds - 1e-9; t += kFrame) world.Step(kFrame);
}

// A unit cube, given by half sizes, so it rests with its centre at 0.5. Mass 0 makes it static.
engine::BodyDesc Box(glm::vec3 position, float mass = 1.f) {
  engine::BodyDesc desc;
  desc.shape = engine::BoxShape{{0.5f, 0.5f, 0.5f}};
  desc.mass = mass;
  desc.pose.position = position;
  return desc;
}

// A floor whose top is at y 0.
engine::BodyId AddFloor(engine::PhysicsWorld& world) {
  return world.CreateBody(StaticBox({0.f, -0.5f, 0.f}, {10.f, 0.5f, 10.f}));
}

// An id can tell by itself whether its body still exists, while a world throws when handed an id
// that is dead, empty or from another world.
TEST(PhysicsWorld, DeadIdsTestFalseAndThrow) {
  engine::PhysicsWorld world;
  EXPECT_FALSE(engine::BodyId());
  engine::BodyId box = world.CreateBody(Box({0.f, 1.f, 0.f}));
  engine::BodyId kept = world.CreateBody(Box({3.f, 1.f, 0.f}));
  EXPECT_TRUE(box);
  world.DestroyBody(box);
  EXPECT_FALSE(box);
  EXPECT_TRUE(kept);

  // The freed slot is reused, yet the old id still names nothing.
  engine::BodyId reused = world.CreateBody(Box({0.f, 1.f, 0.f}));
  EXPECT_FALSE(box);
  // Same slot, different id: code still holding the old one cannot reach the new body by mistake.
  EXPECT_FALSE(reused == box);
  EXPECT_THROW(world.Pose(box), std::invalid_argument);
  EXPECT_THROW(world.SetVelocity(box, {1.f, 0.f, 0.f}), std::invalid_argument);
  EXPECT_THROW(world.DestroyBody(box), std::invalid_argument);
  EXPECT_THROW(world.Pose(engine::BodyId()), std::invalid_argument);

  engine::PhysicsWorld other;
  // kept is alive, but in the first world; ids do not carry over.
  EXPECT_THROW(other.Pose(kept), std::invalid_argument);

  // Changed only so that the check after Reset can show the default gravity coming back.
  world.SetGravity({0.f, 0.f, 0.f});
  world.Reset();
  EXPECT_EQ(world.Gravity(), engine::PhysicsSettings{}.gravity);
  EXPECT_FALSE(kept);
  EXPECT_FALSE(reused);
  EXPECT_EQ(world.BodyCount(), 0);
  EXPECT_EQ(world.ShapeCount(), 0);
}

// Each description has one fault, so a throw can be put down to that fault.
TEST(PhysicsWorld, RejectsDescriptionsItCannotSimulate) {
  auto withShape = [](engine::ShapeDesc shape, float mass) {
    engine::BodyDesc desc;
    desc.shape = std::move(shape);
    desc.mass = mass;
    return desc;
  };
  // A valid mesh, refused in the first case only because its mass makes it dynamic.
  engine::MeshShape triangle{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 2, 1}};
  // Index 3 is one past the three vertices; the case gives it mass 0 so that being dynamic is not
  // the reason.
  engine::MeshShape badIndex{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 2, 3}};
  engine::BodyDesc zeroRotation = Box({0.f, 0.f, 0.f});
  // A quaternion of length zero cannot be normalised and describes no rotation.
  zeroRotation.pose.rotation = glm::quat(0.f, 0.f, 0.f, 0.f);
  const std::vector<std::pair<const char*, engine::BodyDesc>> cases = {
      {"dynamic mesh", withShape(triangle, 1.f)},
      {"mesh index past the vertices", withShape(badIndex, 0.f)},
      {"three-point hull", withShape(engine::HullShape{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, 1.f)},
      {"flat hull", withShape(engine::HullShape{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}}}, 1.f)},
      {"empty box", withShape(engine::BoxShape{{1.f, 0.f, 1.f}}, 1.f)},
      {"negative mass", withShape(engine::SphereShape{1.f}, -1.f)},
      {"zero rotation", zeroRotation},
  };
  engine::PhysicsWorld world;
  for (const auto& [name, desc] : cases) {
    EXPECT_THROW(world.CreateBody(desc), std::invalid_argument) << name;
  }
  // A refused description must leave neither a body nor a shape behind.
  EXPECT_EQ(world.BodyCount(), 0);
  EXPECT_EQ(world.ShapeCount(), 0);
}

// The world advances in fixed steps of 1/60 second and carries unused time over to the next call.
// A second therefore gives 60 steps, whether it arrives as 60 calls, as 144 calls of which many
// run no step, or as 4 calls of 15 steps.
TEST(PhysicsWorld, FramesOfAnyLengthGiveTheSameSteps) {
  auto fallAfterOneSecond = [](double frame, int* steps) {
    engine::PhysicsWorld world;
    engine::BodyDesc ball;
    ball.shape = engine::SphereShape{0.5f};
    ball.pose.position = {0.f, 10.f, 0.f};
    engine::BodyId id = world.CreateBody(ball);
    // Without spin the rotation would stay as it was, and comparing it would prove nothing.
    world.SetAngularVelocity(id, {0.f, 0.f, 2.f});
    *steps = 0;
    // Adding 0.5 before the cast rounds to the nearest whole number of frames, so 1/144 gives 144
    // calls even if the division lands just below.
    for (int i = 0; i < static_cast<int>(1.0 / frame + 0.5); ++i) *steps += world.Step(frame);
    return world.Pose(id);
  };
  int steps60 = 0;
  int steps144 = 0;
  int steps4 = 0;
  engine::BodyPose at60 = fallAfterOneSecond(1.0 / 60.0, &steps60);
  engine::BodyPose at144 = fallAfterOneSecond(1.0 / 144.0, &steps144);
  engine::BodyPose at4 = fallAfterOneSecond(1.0 / 4.0, &steps4);
  EXPECT_EQ(steps60, 60);
  EXPECT_EQ(steps144, 60);
  EXPECT_EQ(steps4, 60);
  EXPECT_TRUE(physics_test::Identical({at60}, {at144}));
  EXPECT_TRUE(physics_test::Identical({at60}, {at4}));
  // Summing in steps can differ from the exact 4.905 by about 9.81 / 120 = 0.08, hence the wide
  // tolerance.
  EXPECT_NEAR(at60.position.y, 10.f - 0.5f * 9.81f, 0.1f);

  // A stalled frame runs a bounded number of steps and drops the rest.
  engine::PhysicsWorld world;
  EXPECT_EQ(world.Step(10.0), world.Settings().maxStepsPerCall);
  // No time is left over from the stalled frame, or this call would run steps.
  EXPECT_EQ(world.Step(0.0), 0);
}

// Shapes are shared by bodies of equal shape and scale, and the count shows when one is made,
// joined or freed. The boxes are static and no step runs, so only scaling changes the heights.
TEST(PhysicsWorld, EqualBodiesShareAShapeThatFollowsTheirScale) {
  engine::PhysicsWorld world;
  engine::BodyId a = world.CreateBody(Box({0.f, 0.f, 0.f}, 0.f));
  engine::BodyId b = world.CreateBody(Box({5.f, 0.f, 0.f}, 0.f));
  EXPECT_EQ(world.ShapeCount(), 1);
  // Reads the hit without testing it, so a box must stand at x; the ray covers y 10 down to -10.
  auto topAt = [&](float x) { return world.RayCast({x, 10.f, 0.f}, {0.f, -1.f, 0.f}, 20.f)->point.y; };
  EXPECT_NEAR(topAt(0.f), 0.5f, kNear);

  world.SetScale(a, {1.f, 3.f, 1.f});
  // a has moved to a shape of its own and b keeps the old one, so b's top must stay at 0.5.
  EXPECT_EQ(world.ShapeCount(), 2);
  EXPECT_NEAR(topAt(0.f), 1.5f, kNear);
  EXPECT_NEAR(topAt(5.f), 0.5f, kNear);
  EXPECT_EQ(world.Scale(a), glm::vec3(1.f, 3.f, 1.f));

  world.SetScale(b, {1.f, 3.f, 1.f});
  // b joins the shape a already uses, and the old one goes with its last user.
  EXPECT_EQ(world.ShapeCount(), 1);
  EXPECT_NEAR(topAt(5.f), 1.5f, kNear);

  world.DestroyBody(a);
  world.DestroyBody(b);
  EXPECT_EQ(world.ShapeCount(), 0);
}

TEST(PhysicsWorld, ScalingADynamicBodyReshapesItsCollisionInPlace) {
  engine::PhysicsWorld world;
  AddFloor(world);
  engine::BodyId box = world.CreateBody(Box({0.f, 0.5f, 0.f}));
  StepSeconds(world, 1.0);
  // Doubling the box about its centre sinks it 0.5 into the floor; the contact has to push it up
  // until its centre is at 1.
  world.SetScale(box, {2.f, 2.f, 2.f});
  StepSeconds(world, 2.0);
  EXPECT_NEAR(world.Pose(box).position.y, 1.f, 0.02f);
}

// A hull's outside stays on its points although the hull keeps a rounded skin.
TEST(PhysicsWorld, HullsRestOnTheirPoints) {
  engine::HullShape tile;
  for (float y : {-0.175f, 0.175f}) {
    for (float x : {-0.5f, 0.5f}) {
      for (float z : {-0.5f, 0.5f}) {
        // Two points per corner, each pulled in along one axis, give an eight-sided outline with
        // cut corners: 16 points in all.
        tile.points.push_back({x * 0.8f, y, z});
        tile.points.push_back({x, y, z * 0.8f});
      }
    }
  }
  engine::PhysicsWorld world;
  AddFloor(world);
  engine::BodyDesc desc;
  desc.shape = tile;
  desc.pose.position = {0.f, 1.f, 0.f};
  engine::BodyId hull = world.CreateBody(desc);
  StepSeconds(world, 3.0);
  // Half the tile's height. A skin added outside the points would hold it higher.
  EXPECT_NEAR(world.Pose(hull).position.y, 0.175f, 0.01f);
  EXPECT_TRUE(world.IsSleeping(hull));
}

// At 40 units a second a tile moves 0.67 in one step, far more than the 0.02 of the box floor, and
// the mesh has no thickness at all. Checking overlaps only at the end of a step could miss both.
TEST(PhysicsWorld, FastTilesDoNotPassThroughThinFloors) {
  // Both triangles are wound so that their normals point up, towards the falling tile.
  engine::MeshShape quad{{{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 2, 1, 0, 3, 2}};
  for (bool mesh : {false, true}) {
    for (float speed : {15.f, 40.f}) {
      // Flat, and turned by 0.7 radians so that an edge or corner lands first.
      for (float tilt : {0.f, 0.7f}) {
        engine::PhysicsWorld world;
        if (mesh) {
          engine::BodyDesc floor;
          floor.shape = quad;
          floor.mass = 0.f;
          world.CreateBody(floor);
        } else {
          world.CreateBody(StaticBox({0.f, -0.01f, 0.f}, {10.f, 0.01f, 10.f}));
        }
        engine::BodyDesc desc = physics_test::TileDesc();
        desc.pose.position = {0.3f, 2.f, 0.2f};
        desc.pose.rotation = glm::angleAxis(tilt, glm::normalize(glm::vec3(1.f, 0.3f, 0.5f)));
        engine::BodyId tile = world.CreateBody(desc);
        world.AddVelocity(tile, {0.f, -speed, 0.f});
        StepSeconds(world, 3.0);
        // A tile lying flat has its centre at least about 0.175 * 0.8 = 0.14 up, while one that
        // got through would be far below 0.
        EXPECT_GT(world.Pose(tile).position.y, 0.1f) << "mesh " << mesh << " speed " << speed << " tilt " << tilt;
      }
    }
  }
}

TEST(PhysicsWorld, MeshesPushBodiesOutOnTheirFrontSide) {
  engine::PhysicsWorld world;
  engine::BodyDesc floor;
  floor.shape = engine::MeshShape{{{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 2, 1, 0, 3, 2}};
  floor.mass = 0.f;
  // Scaled, the floor reaches past where its vertices alone would end.
  floor.scale = {2.f, 1.f, 2.f};
  world.CreateBody(floor);
  // Sunk more than halfway through: the shortest way out would be downward.
  engine::BodyDesc desc = physics_test::TileDesc();
  // The vertices end at 10 and the scale of 2 carries the floor to 20, so x 15 has ground only if
  // the scale is applied.
  desc.pose.position = {15.f, -0.05f, 0.5f};
  engine::BodyId tile = world.CreateBody(desc);
  StepSeconds(world, 2.0);
  EXPECT_NEAR(world.Pose(tile).position.y, 0.18f, 0.02f);
  // The opposite side of the diagonal from the tile, so that the second triangle is checked at its
  // scaled size as well.
  EXPECT_NEAR(world.RayCast({-15.f, 5.f, 15.f}, {0.f, -1.f, 0.f}, 10.f)->point.y, 0.f, kNear);
}

TEST(PhysicsWorld, ColliderAndKinematicAreSeparateSwitches) {
  engine::PhysicsWorld world;
  AddFloor(world);
  // Dynamic without a collider: falls through everything and no cast finds it.
  engine::BodyId ghost = world.CreateBody(Box({0.f, 3.f, 0.f}));
  world.SetColliderEnabled(ghost, false);
  // Kinematic with a collider: ignores gravity, yet holds up a box.
  engine::BodyId shelf = world.CreateBody(Box({5.f, 3.f, 0.f}));
  world.SetKinematic(shelf, true);
  engine::BodyId load = world.CreateBody(Box({5.f, 4.5f, 0.f}));

  // Checked before any step, while the ghost is still in the ray's path; the ray goes on to the
  // floor.
  EXPECT_NE(world.RayCast({0.f, 10.f, 0.f}, {0.f, -1.f, 0.f}, 20.f)->body, ghost);
  StepSeconds(world, 2.0);
  EXPECT_LT(world.Pose(ghost).position.y, -1.f);
  EXPECT_TRUE(world.Kinematic(shelf));
  EXPECT_TRUE(world.ColliderEnabled(shelf));
  EXPECT_NEAR(world.Pose(shelf).position.y, 3.f, kNear);
  // The shelf's top is at 3.5, so the load falls half a unit and rests with its centre at 4.
  EXPECT_NEAR(world.Pose(load).position.y, 4.f, 0.02f);

  // Writing a kinematic body's pose carries it, and what rests on it, along.
  for (int frame = 1; frame <= 30; ++frame) {
    world.SetPose(shelf, {{5.f, 3.f + frame * 0.02f, 0.f}, {}});
    world.Step(kFrame);
  }
  // Thirty frames of 0.02 raise the shelf by 0.6, and the load goes from 4 to 4.6.
  EXPECT_NEAR(world.Pose(load).position.y, 4.6f, 0.05f);

  // Dynamic again: it falls.
  world.SetKinematic(shelf, false);
  StepSeconds(world, 2.0);
  EXPECT_NEAR(world.Pose(shelf).position.y, 0.5f, 0.02f);
}

TEST(PhysicsWorld, WritingADynamicPoseTeleportsIt) {
  engine::PhysicsWorld world;
  engine::BodyId box = world.CreateBody(Box({0.f, 0.f, 0.f}));
  // With gravity off, only the velocity set below can move the box after the teleport.
  world.SetGravity({0.f, 0.f, 0.f});
  world.SetVelocity(box, {1.f, 0.f, 0.f});
  glm::quat turned = glm::angleAxis(1.f, glm::vec3(0.f, 1.f, 0.f));
  world.SetPose(box, {{20.f, 5.f, 0.f}, turned});
  EXPECT_NEAR(world.Pose(box).position.x, 20.f, kNear);
  // A quaternion and its negative are the same rotation, so the sign of the dot product does not
  // matter.
  EXPECT_NEAR(std::abs(glm::dot(world.Pose(box).rotation, turned)), 1.f, 1e-5f);
  StepSeconds(world, 1.0);
  // The velocity of 1 survives the teleport and adds one unit in the second that follows.
  EXPECT_NEAR(world.Pose(box).position.x, 21.f, 0.01f);
  EXPECT_NEAR(world.Pose(box).position.y, 5.f, kNear);
}

TEST(PhysicsWorld, VelocityChangesIgnoreMass) {
  engine::PhysicsWorld world;
  world.SetGravity({0.f, 0.f, 0.f});
  engine::BodyId light = world.CreateBody(Box({0.f, 0.f, 0.f}, 1.f));
  engine::BodyId heavy = world.CreateBody(Box({5.f, 0.f, 0.f}, 50.f));
  engine::BodyId fixed = world.CreateBody(Box({10.f, 0.f, 0.f}, 0.f));
  for (engine::BodyId id : {light, heavy, fixed}) {
    // Two calls show that changes add up instead of replacing each other. Mass 1 and mass 50 end
    // up with the same velocity, and the static body keeps none.
    world.AddVelocity(id, {0.f, 0.f, 3.f});
    world.AddVelocity(id, {1.f, 0.f, 0.f});
  }
  EXPECT_EQ(world.Velocity(light), glm::vec3(1.f, 0.f, 3.f));
  EXPECT_EQ(world.Velocity(heavy), glm::vec3(1.f, 0.f, 3.f));
  EXPECT_EQ(world.Velocity(fixed), glm::vec3(0.f));
}

// Writes too small to matter must not wake a sleeping body or shift its pose, so code can write
// back a value each frame without keeping everything awake.
TEST(PhysicsWorld, NegligibleWritesLeaveASleeperStillAndRealOnesWakeIt) {
  // One kind of write, and whether the box should be awake after it has been repeated.
  struct Case {
    const char* name;
    std::function<void(engine::PhysicsWorld&, engine::BodyId)> write;
    bool wakes;
  };
  const std::vector<Case> cases = {
      {"tiny velocity change", [](auto& w, auto id) { w.AddVelocity(id, {0.002f, 0.f, 0.f}); }, false},
      {"tiny velocity", [](auto& w, auto id) { w.SetVelocity(id, {0.f, 0.f, -0.005f}); }, false},
      {"tiny spin", [](auto& w, auto id) { w.SetAngularVelocity(id, {0.f, 0.003f, 0.f}); }, false},
      {"the pose just read", [](auto& w, auto id) { w.SetPose(id, w.Pose(id)); }, false},
      {"a push", [](auto& w, auto id) { w.AddVelocity(id, {0.5f, 0.f, 0.f}); }, true},
      {"a spin", [](auto& w, auto id) { w.SetAngularVelocity(id, {0.f, 2.f, 0.f}); }, true},
      {"a lift", [](auto& w, auto id) { w.SetPose(id, {w.Pose(id).position + glm::vec3(0.f, 0.2f, 0.f), {}}); }, true},
  };
  for (const Case& c : cases) {
    engine::PhysicsWorld world;
    AddFloor(world);
    engine::BodyId box = world.CreateBody(Box({0.f, 0.5f, 0.f}));
    StepSeconds(world, 3.0);
    ASSERT_TRUE(world.IsSleeping(box));
    engine::BodyPose before = world.Pose(box);
    // Repeating the write shows that tiny changes do not pile up: 30 times 0.002 would come to
    // 0.06.
    for (int frame = 0; frame < 30; ++frame) {
      c.write(world, box);
      world.Step(kFrame);
    }
    EXPECT_EQ(!world.IsSleeping(box), c.wakes) << c.name;
    if (!c.wakes) EXPECT_TRUE(physics_test::Identical({world.Pose(box)}, {before})) << c.name;
  }
}

TEST(PhysicsWorld, TakingABodyWakesWhatRestsOnIt) {
  engine::PhysicsWorld world;
  AddFloor(world);
  engine::BodyId bottom = world.CreateBody(Box({0.f, 0.5f, 0.f}));
  engine::BodyId top = world.CreateBody(Box({0.f, 1.5f, 0.f}));
  // Touches neither of the stacked boxes, so it must sleep on when they are disturbed.
  engine::BodyId aside = world.CreateBody(Box({6.f, 0.5f, 0.f}));
  StepSeconds(world, 3.0);
  ASSERT_TRUE(world.IsSleeping(top));

  world.SetColliderEnabled(bottom, false);
  world.SetKinematic(bottom, true);
  // Read before any step: the switches themselves wake the neighbour, which would otherwise sleep
  // on in mid-air.
  EXPECT_FALSE(world.IsSleeping(top));
  EXPECT_TRUE(world.IsSleeping(aside));
  StepSeconds(world, 1.0);
  // The box dropped onto the floor, straight through the one that no longer has a collider.
  EXPECT_NEAR(world.Pose(top).position.y, 0.5f, 0.02f);

  // Destroying does the same.
  engine::BodyId upper = world.CreateBody(Box({0.f, 1.5f, 0.f}));
  StepSeconds(world, 3.0);
  ASSERT_TRUE(world.IsSleeping(upper));
  // upper has been resting on top since top took the place of bottom.
  world.DestroyBody(top);
  EXPECT_FALSE(world.IsSleeping(upper));
}

TEST(PhysicsWorld, CastsReportTheNearestEnabledSurface) {
  engine::PhysicsWorld world;
  engine::BodyDesc lower = Box({0.f, 0.f, 0.f}, 0.f);
  lower.userValue = 7;
  engine::BodyDesc upper = Box({0.f, 2.f, 0.f}, 0.f);
  upper.userValue = 8;
  world.CreateBody(lower);
  engine::BodyId near = world.CreateBody(upper);
  glm::vec3 eye{0.2f, 10.f, 0.1f};
  // Deliberately not of length 1: the distances below still come out in world units, so the cast
  // normalises the direction.
  glm::vec3 down{0.f, -2.f, 0.f};

  auto ray = world.RayCast(eye, down, 100.f);
  ASSERT_TRUE(ray);
  EXPECT_EQ(ray->userValue, 8u);
  // From y 10 down to the upper box's top at 2 + 0.5.
  EXPECT_NEAR(ray->distance, 7.5f, kNear);
  EXPECT_NEAR(ray->point.y, 2.5f, kNear);
  EXPECT_NEAR(ray->normal.y, 1.f, kNear);

  auto sphere = world.SphereCast(eye, down, 100.f, 0.1f);
  ASSERT_TRUE(sphere);
  EXPECT_EQ(sphere->body, near);
  // The distance is how far the sphere's centre travels, 7.5 less the radius of 0.1, while the
  // point lies on the surface itself.
  EXPECT_NEAR(sphere->distance, 7.4f, kNear);
  EXPECT_NEAR(sphere->point.y, 2.5f, kNear);
  EXPECT_NEAR(sphere->normal.y, 1.f, kNear);

  // The nearest surface is 7.5 away, just out of reach.
  EXPECT_FALSE(world.RayCast(eye, down, 7.f));
  EXPECT_FALSE(world.SphereCast(eye, {0.f, 1.f, 0.f}, 100.f, 0.1f));
  world.SetColliderEnabled(near, false);
  // With the upper collider off, both casts go on to the lower box behind it.
  EXPECT_EQ(world.RayCast(eye, down, 100.f)->userValue, 7u);
  EXPECT_EQ(world.SphereCast(eye, down, 100.f, 0.1f)->userValue, 7u);
  // A zero direction cannot be normalised, so it is an error, not a miss.
  EXPECT_THROW(world.RayCast(eye, {0.f, 0.f, 0.f}, 1.f), std::invalid_argument);
}

}  // namespace
