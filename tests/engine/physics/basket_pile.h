#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/physics_world.h"

namespace physics_test {

// A tiny generator of our own, so a seed gives the same pile whatever the standard library.
class SmallRandom {
 public:
  explicit SmallRandom(std::uint64_t seed) : state_(seed * 2654435761u + 1) {}

  // Uniform in [-1, 1].
  float Signed() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<float>(state_ >> 40) / static_cast<float>(1u << 23) - 1.f;
  }

 private:
  std::uint64_t state_;
};

inline constexpr float kBasketHalfWidth = 4.5f;
inline constexpr float kBasketWallHeight = 3.f;
inline constexpr int kPileTiles = 150;
inline constexpr double kFrame = 1.0 / 60.0;

inline engine::BodyDesc StaticBox(glm::vec3 center, glm::vec3 halfExtents) {
  engine::BodyDesc desc;
  desc.shape = engine::BoxShape{halfExtents};
  desc.mass = 0.f;
  desc.pose.position = center;
  return desc;
}

// An open basket: a floor whose top is at y 0 and four walls around the inside, all static boxes.
inline void AddBasket(engine::PhysicsWorld& world) {
  float w = kBasketHalfWidth;
  float h = kBasketWallHeight;
  world.CreateBody(StaticBox({0.f, -0.5f, 0.f}, {w + 1.f, 0.5f, w + 1.f}));
  for (float side : {-1.f, 1.f}) {
    world.CreateBody(StaticBox({side * (w + 0.5f), h / 2, 0.f}, {0.5f, h / 2, w + 1.f}));
    world.CreateBody(StaticBox({0.f, h / 2, side * (w + 0.5f)}, {w + 1.f, h / 2, 0.5f}));
  }
}

// The game's tile: a flat box 1 x 0.35 x 1 at the scale items take in a level.
inline engine::BodyDesc TileDesc() {
  engine::BodyDesc desc;
  desc.shape = engine::BoxShape{{0.5f, 0.175f, 0.5f}};
  desc.scale = {0.87f, 0.8f, 0.8f};
  return desc;
}

inline bool InsideBasket(glm::vec3 p) {
  return std::abs(p.x) < kBasketHalfWidth && std::abs(p.z) < kBasketHalfWidth && p.y > 0.f && p.y < kBasketWallHeight;
}

// Tiles stream from one point above the basket at 15 units a second, each entering the ones before it, as they
// leave the spawn pipe; then the pile is left to settle. Returns the tiles in drop order.
inline std::vector<engine::BodyId> DropPile(engine::PhysicsWorld& world, std::uint64_t seed, double settleSeconds) {
  SmallRandom random(seed);
  std::vector<engine::BodyId> tiles;
  double dropSeconds = 0.5 + 0.02 * kPileTiles;
  for (double time = kFrame; static_cast<int>(tiles.size()) < kPileTiles; time += kFrame) {
    int due = std::min(kPileTiles, static_cast<int>(kPileTiles * time / dropSeconds));
    while (static_cast<int>(tiles.size()) < due) {
      engine::BodyDesc desc = TileDesc();
      desc.pose.position = {0.f, 7.f, 0.f};
      desc.pose.rotation =
          glm::normalize(glm::quat(random.Signed(), random.Signed(), random.Signed(), random.Signed()));
      desc.userValue = tiles.size() + 1;
      engine::BodyId tile = world.CreateBody(desc);
      glm::vec3 direction = glm::normalize(glm::vec3(0.2f * random.Signed(), -1.f, 0.2f * random.Signed()));
      world.AddVelocity(tile, 15.f * direction);
      tiles.push_back(tile);
    }
    world.Step(kFrame);
  }
  for (double time = 0.0; time < settleSeconds; time += kFrame) world.Step(kFrame);
  return tiles;
}

inline std::vector<engine::BodyPose> PosesOf(const engine::PhysicsWorld& world,
                                             const std::vector<engine::BodyId>& bodies) {
  std::vector<engine::BodyPose> poses;
  for (engine::BodyId body : bodies) poses.push_back(world.Pose(body));
  return poses;
}

// Bit for bit, as a replay must be.
inline bool Identical(const std::vector<engine::BodyPose>& a, const std::vector<engine::BodyPose>& b) {
  auto same = [](const engine::BodyPose& x, const engine::BodyPose& y) {
    return x.position == y.position && x.rotation == y.rotation;
  };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
}

}  // namespace physics_test
