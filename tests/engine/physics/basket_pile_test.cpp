/*
 * Drops seeded piles of tiles into a walled basket and checks that they come to rest, that they
 * can be replayed exactly, and that casts pick the right tile. Each world needs AddBasket before
 * DropPile, since the tiles have nothing else to land on. The poses are compared bit for bit, so
 * the slightest drift fails.
 */
#include "engine/physics/basket_pile.h"

#include <gtest/gtest.h>

namespace {

using namespace physics_test;

// Long enough for every seed tried to fall asleep, with room to spare.
constexpr double kSettleSeconds = 10.0;

TEST(BasketPile, SettlesInsideTheBasketAsleepAndPerfectlyStill) {
  engine::PhysicsWorld world;
  AddBasket(world);
  std::vector<engine::BodyId> tiles = DropPile(world, 1, kSettleSeconds);

  for (engine::BodyId tile : tiles) {
    glm::vec3 position = world.Pose(tile).position;
    EXPECT_TRUE(InsideBasket(position)) << "tile " << world.UserValue(tile) << " escaped to " << position.x << " "
                                        << position.y << " " << position.z;
    EXPECT_TRUE(world.IsSleeping(tile)) << "tile " << world.UserValue(tile);
  }
  std::vector<engine::BodyPose> settled = PosesOf(world, tiles);
  // Two more seconds; a sleeping pile must not creep by even the last bit.
  for (int frame = 0; frame < 120; ++frame) world.Step(kFrame);
  EXPECT_TRUE(Identical(PosesOf(world, tiles), settled));
}

TEST(BasketPile, OneSeedGivesIdenticalPilesAlsoAfterAReset) {
  engine::PhysicsWorld first;
  AddBasket(first);
  // One second of settling is enough here, as the piles need only match, not rest. PosesOf takes
  // the world by reference and so reads the poses after the drop.
  std::vector<engine::BodyPose> original = PosesOf(first, DropPile(first, 5, 1.0));

  // Reset removes the basket too, so it is built again, and in the same order as before.
  first.Reset();
  AddBasket(first);
  EXPECT_TRUE(Identical(PosesOf(first, DropPile(first, 5, 1.0)), original));

  engine::PhysicsWorld second;
  AddBasket(second);
  EXPECT_TRUE(Identical(PosesOf(second, DropPile(second, 5, 1.0)), original));

  // The comparison can tell piles apart at all.
  engine::PhysicsWorld other;
  AddBasket(other);
  EXPECT_FALSE(Identical(PosesOf(other, DropPile(other, 6, 1.0)), original));
}

TEST(BasketPile, PickingCastsFindTheTopTileAndPassDisabledOnes) {
  engine::PhysicsWorld world;
  AddBasket(world);
  std::vector<engine::BodyId> tiles = DropPile(world, 3, kSettleSeconds);
  // Highest by centre, which is the point the casts below are aimed at.
  auto highest = *std::max_element(tiles.begin(), tiles.end(), [&](engine::BodyId a, engine::BodyId b) {
    return world.Pose(a).position.y < world.Pose(b).position.y;
  });
  glm::vec3 top = world.Pose(highest).position;
  glm::vec3 eye = top + glm::vec3(0.f, 20.f, 0.f);
  glm::vec3 down{0.f, -1.f, 0.f};

  auto hit = world.SphereCast(eye, down, 100.f, 0.1f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body, highest);
  EXPECT_EQ(hit->userValue, world.UserValue(highest));
  auto ray = world.RayCast(eye, down, 100.f);
  ASSERT_TRUE(ray);
  EXPECT_EQ(ray->body, highest);

  // Taking the tile, as picking does, leaves the cast to whatever lies under it.
  world.SetColliderEnabled(highest, false);
  world.SetKinematic(highest, true);
  auto below = world.SphereCast(eye, down, 100.f, 0.1f);
  ASSERT_TRUE(below);
  EXPECT_FALSE(below->body == highest);
  // The eye and direction are unchanged and no step has run, so a lower contact point comes only
  // from the missing tile.
  EXPECT_LT(below->point.y, hit->point.y);
}

}  // namespace
