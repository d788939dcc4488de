#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/assets/content_files.h"
#include "engine/assets/sprite_atlases.h"
#include "engine/core/random.h"
#include "engine/particles/line_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/world_effects.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/runtime/engine_types.h"
#include "engine/runtime/frame.h"
#include "engine/scene/world.h"

namespace engine::testing_render {
namespace {

constexpr glm::vec4 kSky{0.15f, 0.35f, 0.85f, 1};

// A soft white four-pointed star, as a sparkle sprite would be.
Bitmap SparklePicture() {
  constexpr int kSide = 32;
  Bitmap picture = Bitmap::Filled(kSide, kSide, {255, 255, 255, 0});
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      float dx = std::abs((static_cast<float>(x) + 0.5f) / kSide * 2 - 1);
      float dy = std::abs((static_cast<float>(y) + 0.5f) / kSide * 2 - 1);
      float glow = std::exp(-(dx * dx + dy * dy) * 9);
      float rays = std::exp(-dx * 14 - dy * 2.2f) + std::exp(-dy * 14 - dx * 2.2f);
      float alpha = std::min(1.f, glow + rays);
      picture.SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255))});
    }
  }
  return picture;
}

// Particle systems and a line in a live world, drawn through the renderer by the world effects' frame functions.
class ParticleRendering : public OffscreenRendererTest {
 protected:
  void SetUp() override {
    OffscreenRendererTest::SetUp();
    frame::ResetProcessState();
    RegisterEngineTypes();
    content_ = std::filesystem::temp_directory_path() / ("tilebasket-particles-" + std::to_string(::getpid()));
    std::filesystem::create_directories(content_ / "atlases");
    std::FILE* file = std::fopen((content_ / "atlases/fx.json").c_str(), "wb");
    const std::string index = R"({"image": "fx.png", "width": 32, "height": 32, "density": 1,
      "sprites": {"sparkle": {"rect": [0, 0, 32, 32], "size": [32, 32], "pivot": [0.5, 0.5]}}})";
    std::fwrite(index.data(), 1, index.size(), file);
    std::fclose(file);
    content::SetRoots({content_});
    sprites::LoadAtlases();
    sparkles_ = renderer_->CreateTexture(SparklePicture(), true);
  }
  void TearDown() override {
    frame::ResetProcessState();
    std::filesystem::remove_all(content_);
    OffscreenRendererTest::TearDown();
  }

  static ParticleSystem& AddSystem(glm::vec3 position, const std::function<void(ParticleSystem&)>& setup) {
    SceneObject& object = World::Get().CreateObject("Effect");
    object.SetPosition(position);
    return object.AddComponent<ParticleSystem>([&setup](ParticleSystem& system) {
      system.sprite.name = "fx/sparkle";
      system.playOnEnable = false;
      setup(system);
    });
  }

  // Looking along +z at the x-y plane: x right, y up, 3 units from the middle to the top.
  static Camera FrontCamera() {
    Camera camera;
    camera.projection = Projection::Orthographic;
    camera.orthographicSize = 3;
    return camera;
  }

  Frame DrawnFrame() {
    Frame frame = EmptyFrame();
    frame.camera = FrontCamera();
    frame.clearColor = kSky;
    AtlasTextureLookup textures = [this](int atlas) { return atlas == 0 ? sparkles_ : TextureId{}; };
    AppendParticleBillboards(frame, textures);
    AppendWorldLines(frame, textures);
    return frame;
  }

  std::filesystem::path content_;
  TextureId sparkles_;
};

TEST_F(ParticleRendering, SparklesAndABoltLightUpTheSky) {
  random::Seed(7);
  // A gold ring bursting outwards, glowing as it goes.
  AddSystem({-1.2f, 1.2f, 0}, [](ParticleSystem& s) {
    s.rateOverTime = 0;
    s.bursts = {{.time = 0, .count = 24}};
    s.shape.kind = EmitterShapeKind::CircleEdge;
    s.shape.radius = 0.2f;
    s.startSpeed = {1.6f, 2.f};
    s.damping = 0.6f;
    s.startLifetime = 1.5f;
    s.startSize = {0.25f, 0.45f};
    s.startRotation = {0, 90};
    s.startColor = Color{1, 0.8f, 0.2f, 1};
  }).Simulate(0.45f);
  // A white fountain falling back, adding light where its drops crowd.
  AddSystem({1.2f, -1.5f, 0}, [](ParticleSystem& s) {
    s.rateOverTime = 40;
    s.shape.angle = 20;
    s.shape.radius = 0.1f;
    s.startSpeed = {3, 4};
    s.gravity = {0, -6, 0};
    s.startLifetime = 1.2f;
    s.startSize = {0.15f, 0.35f};
    s.sizeOverLifetime = {{0, 0.4f}, {0.2f, 1}, {1, 0.2f}};
    s.colorOverLifetime = {{0.6f, {1, 1, 1, 1}}, {1, {1, 0.7f, 0.9f, 0}}};
    s.blend = BlendMode::Additive;
  }).Simulate(1.5f);
  // A bolt from the bottom left, fading out towards its tip.
  World::Get().CreateObject("Bolt").AddComponent<LineRenderer>([](LineRenderer& l) {
    l.points = {{-2.6f, -2.6f, 0}, {-1.9f, -1.6f, 0}, {-1.1f, -1.9f, 0}, {-0.4f, -0.8f, 0}};
    l.width = 0.12f;
    l.endWidth = 0.04f;
    l.color = {0.75f, 0.95f, 1, 1};
    l.endColor = Color{0.75f, 0.95f, 1, 0.2f};
    l.blend = BlendMode::Additive;
  });

  const Frame frame = DrawnFrame();
  EXPECT_EQ(frame.billboards.size(), 24u + 40u * 6 / 5);
  const Bitmap image = Draw(frame);
  if (const char* folder = std::getenv("TILEBASKET_TEST_PICTURES")) {
    WritePngFile(std::filesystem::path(folder) / "particles.png", image);
  }

  const glm::u8vec4 sky = WorldPixel(image, frame, {2.8f, 2.8f, 0});
  EXPECT_NEAR(sky.b, 0.85f * 255, 3);
  // The ring has left its middle dark and lies around it, lighter and warmer than the sky.
  int lit = 0;
  for (int i = 0; i < 24; ++i) {
    float turn = glm::radians(15.f * static_cast<float>(i));
    glm::vec3 onRing = glm::vec3(-1.2f, 1.2f, 0) + glm::vec3(std::cos(turn), std::sin(turn), 0) * 0.85f;
    glm::u8vec4 pixel = WorldPixel(image, frame, onRing);
    if (pixel.r > sky.r + 80 && pixel.g > sky.g + 60) lit++;
  }
  EXPECT_GE(lit, 8);
  EXPECT_LT(Brightness(WorldPixel(image, frame, {-1.2f, 1.2f, 0})), Brightness(sky) + 60);
  // The fountain's spray shows white above its source, and nothing has fallen far below it.
  auto whiteIn = [&](glm::vec2 low, glm::vec2 high) {
    int white = 0;
    for (float x = low.x; x <= high.x; x += 0.05f) {
      for (float y = low.y; y <= high.y; y += 0.05f) {
        if (Brightness(WorldPixel(image, frame, {x, y, 0})) > Brightness(sky) + 150) white++;
      }
    }
    return white;
  };
  EXPECT_GE(whiteIn({0.6f, -1.3f}, {1.8f, -0.2f}), 20);
  EXPECT_EQ(whiteIn({0.3f, -2.9f}, {2.1f, -2.f}), 0);
  // The bolt's root is brighter than its tip.
  const glm::u8vec4 root = WorldPixel(image, frame, {-2.5f, -2.457f, 0});
  EXPECT_GT(root.r, sky.r + 100);
  EXPECT_GT(Brightness(root), Brightness(WorldPixel(image, frame, {-0.5f, -0.957f, 0})) + 60);
}

}  // namespace
}  // namespace engine::testing_render
