// Step cost of a pile of awake tiles, as boxes and as 16-point hulls.
#include <benchmark/benchmark.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "engine/physics/physics_world.h"

namespace {

constexpr int kBodies = 300;
constexpr double kFrame = 1.0 / 60.0;

engine::ShapeDesc TileBox() { return engine::BoxShape{{0.5f, 0.175f, 0.5f}}; }

// The same tile with its corners cut: eight points a face.
engine::ShapeDesc TileHull() {
  engine::HullShape hull;
  for (float y : {-0.175f, 0.175f}) {
    for (float x : {-0.5f, 0.5f}) {
      for (float z : {-0.5f, 0.5f}) {
        hull.points.push_back({x * 0.8f, y, z});
        hull.points.push_back({x, y, z * 0.8f});
      }
    }
  }
  return hull;
}

void AddStaticBox(engine::PhysicsWorld& world, glm::vec3 center, glm::vec3 halfExtents) {
  engine::BodyDesc desc;
  desc.shape = engine::BoxShape{halfExtents};
  desc.mass = 0.f;
  desc.pose.position = center;
  world.CreateBody(desc);
}

// A basket of boxes with the tiles dropped in a loose grid and left to heap up; they never sleep.
void FillBasket(engine::PhysicsWorld& world, const engine::ShapeDesc& tile) {
  float w = 4.5f;
  AddStaticBox(world, {0.f, -0.5f, 0.f}, {w + 1.f, 0.5f, w + 1.f});
  for (float side : {-1.f, 1.f}) {
    AddStaticBox(world, {side * (w + 0.5f), 4.f, 0.f}, {0.5f, 4.f, w + 1.f});
    AddStaticBox(world, {0.f, 4.f, side * (w + 0.5f)}, {w + 1.f, 4.f, 0.5f});
  }
  for (int i = 0; i < kBodies; ++i) {
    engine::BodyDesc desc;
    desc.shape = tile;
    desc.scale = {0.87f, 0.8f, 0.8f};
    desc.pose.position = {-3.5f + 1.4f * static_cast<float>(i % 6), 0.5f + 0.5f * static_cast<float>(i / 36),
                          -3.5f + 1.4f * static_cast<float>((i / 6) % 6)};
    desc.pose.rotation = glm::angleAxis(0.3f * static_cast<float>(i), glm::normalize(glm::vec3(1.f, 2.f, 3.f)));
    world.CreateBody(desc);
  }
  for (int frame = 0; frame < 120; ++frame) world.Step(kFrame);
}

void StepAwakePile(benchmark::State& state, const engine::ShapeDesc& tile) {
  engine::PhysicsSettings settings;
  settings.sleepLinearSpeed = 0.f;
  settings.sleepAngularSpeed = 0.f;
  engine::PhysicsWorld world(settings);
  FillBasket(world, tile);
  for (auto _ : state) world.Step(kFrame);
}

void BM_StepAwakeBoxes(benchmark::State& state) { StepAwakePile(state, TileBox()); }
void BM_StepAwakeHulls(benchmark::State& state) { StepAwakePile(state, TileHull()); }

BENCHMARK(BM_StepAwakeBoxes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepAwakeHulls)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
