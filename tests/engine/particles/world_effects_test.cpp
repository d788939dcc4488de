/*
 * Builds small scenes, runs a frame, and checks what AppendParticleBillboards and AppendWorldLines
 * put into an engine::Frame. The fixture writes and loads one sprite atlas before a test body
 * runs, and its texture lookup records the atlas indices it is asked for. Both tests mix objects
 * that should draw with objects that should not, so the length of the output list is checked
 * before its contents.
 */
#include "engine/particles/world_effects.h"

#include <gtest/gtest.h>

#include "engine/assets/sprite_atlases.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/particles/line_renderer.h"
#include "engine/particles/particle_system.h"
#include "scene_fixture.h"

namespace {

using engine::LineRenderer;
using engine::ParticleSystem;
using engine::SceneObject;

// A burst of still particles at the object, drawn at once.
void StillBurst(ParticleSystem& system, int count, float size) {
  // With no steady emission the burst is the only source, and with no speed the particles stay on
  // the object, which the position check relies on.
  system.rateOverTime = 0;
  system.startSpeed = 0;
  system.startSize = size;
  system.startLifetime = 10;
  system.shape.kind = engine::EmitterShapeKind::Point;
  system.bursts = {{.time = 0, .count = count}};
}

class WorldEffects : public testing_support::SceneTest {
 protected:
  // One atlas of 128 x 64 pixels whose right half holds "fx/spark", 40 x 20 units.
  void SetUp() override {
    SceneTest::SetUp();
    WriteContent("atlases/fx.json", R"({"image": "fx.png", "width": 128, "height": 64, "density": 1,
      "sprites": {"spark": {"rect": [64, 0, 64, 32], "size": [40, 20], "pivot": [0.5, 0.5]}}})");
    // Reads what was just written, so it has to come after WriteContent.
    engine::sprites::LoadAtlases();
  }

  // Textures 100 + atlas index, noting which atlases were asked for.
  engine::AtlasTextureLookup Textures() {
    // The lookup captures the fixture, so it must not outlive the test that asked for it.
    return [this](int atlas) {
      askedAtlases_.push_back(atlas);
      return engine::TextureId{static_cast<std::uint32_t>(100 + atlas)};
    };
  }

  // A canvas with one child object, which then draws in the canvas.
  static SceneObject& CanvasChild() {
    SceneObject& canvas = engine::World::Get().CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    return canvas.AddChild("InCanvas");
  }

  std::vector<int> askedAtlases_;
};

TEST_F(WorldEffects, WorldParticlesBecomeBillboardsOfTheirSprite) {
  SceneObject& object = engine::World::Get().CreateObject("Sparks");
  object.SetPosition({1, 2, 3});
  object.AddComponent<ParticleSystem>([](ParticleSystem& s) {
    StillBurst(s, 3, 0.5f);
    s.startColor = engine::Color{0.2f, 0.4f, 0.6f, 1};
    s.sprite.name = "fx/spark";
    s.blend = engine::BlendMode::Additive;
  });
  SceneObject& hidden = engine::World::Get().CreateObject("Hidden");
  hidden.AddComponent<ParticleSystem>([](ParticleSystem& s) { StillBurst(s, 3, 1); });
  CanvasChild().AddComponent<ParticleSystem>([](ParticleSystem& s) { StillBurst(s, 3, 1); });
  // Hidden is still active during this frame and gets the same chance to emit as Sparks; switching
  // it off afterwards shows that drawing itself skips inactive objects.
  Frame();
  hidden.SetActive(false);

  engine::Frame frame;
  engine::AppendParticleBillboards(frame, Textures());
  ASSERT_EQ(frame.billboards.size(), 3u) << "neither the inactive system nor the one in a canvas draws here";
  // One lookup serves all three particles of the system.
  EXPECT_EQ(askedAtlases_, std::vector<int>{0});
  for (const engine::Billboard& billboard : frame.billboards) {
    EXPECT_EQ(billboard.texture.value, 100u);
    EXPECT_NEAR(glm::distance(billboard.position, glm::vec3(1, 2, 3)), 0, 1e-5f);
    // The start size becomes the width, and the height keeps the sprite's 40 to 20 ratio: 0.5 * 20
    // / 40 = 0.25.
    EXPECT_EQ(billboard.size, glm::vec2(0.5f, 0.25f));
    // Offset then extent, as fractions of the image: 64/128, 0/64, 64/128, 32/64.
    EXPECT_EQ(billboard.region, glm::vec4(0.5f, 0, 0.5f, 0.5f));
    EXPECT_EQ(billboard.color, glm::vec4(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(billboard.blend, engine::BlendMode::Additive);
  }
}

TEST_F(WorldEffects, LinesTaperAndFadeAlongTheirLength) {
  SceneObject& bolt = engine::World::Get().CreateObject("Bolt");
  bolt.SetPosition({0, 1, 0});
  LineRenderer& line = bolt.AddComponent<LineRenderer>([](LineRenderer& l) {
    l.worldSpace = false;
    // The segments are 1 and 2 long, so the middle point lies a third of the way along, not
    // halfway; this tells tapering by length from tapering by index.
    l.points = {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}};
    l.width = 0.2f;
    l.endWidth = 0;
    l.widthMultiplier = 3;
    l.color = {1, 1, 1, 1};
    l.endColor = engine::Color{0, 0, 1, 0};
    l.sprite.name = "fx/spark";
  });
  engine::World::Get().CreateObject("Dot").AddComponent<LineRenderer>().SetPosition(0, {1, 1, 1});
  // Two points make this line drawable, so only its canvas can keep it out of the list.
  CanvasChild().AddComponent<LineRenderer>([](LineRenderer& l) { l.points = {{10, 20, 0}, {300, 400, 0}}; });
  Frame();

  engine::Frame frame;
  engine::AppendWorldLines(frame, Textures());
  ASSERT_EQ(frame.lines.size(), 1u) << "a single point draws nothing, and the canvas line draws in the canvas";
  const engine::WorldLine& drawn = frame.lines[0];
  EXPECT_EQ(drawn.points, (std::vector<glm::vec3>{{0, 1, 0}, {1, 1, 0}, {3, 1, 0}}));
  ASSERT_EQ(drawn.widths.size(), 3u);
  EXPECT_NEAR(drawn.widths[0], 0.6f, 1e-6f);
  // The width starts at 0.2 * 3 = 0.6 and ends at 0; a third of the way along, 0.6 * 2/3 = 0.4 is
  // left.
  EXPECT_NEAR(drawn.widths[1], 0.4f, 1e-6f);
  EXPECT_NEAR(drawn.widths[2], 0, 1e-6f);
  ASSERT_EQ(drawn.colors.size(), 3u);
  EXPECT_NEAR(glm::distance(drawn.colors[1], glm::vec4(2.f / 3, 2.f / 3, 1, 2.f / 3)), 0, 1e-6f);
  EXPECT_EQ(drawn.colors[2], glm::vec4(0, 0, 1, 0));
  EXPECT_EQ(drawn.texture.value, 100u);
  EXPECT_EQ(drawn.region, glm::vec4(0.5f, 0, 0.5f, 0.5f));

  line.SetEnabled(false);
  // Appending adds to the list, so the earlier line has to go before emptiness means anything.
  frame.lines.clear();
  engine::AppendWorldLines(frame, Textures());
  EXPECT_TRUE(frame.lines.empty());
}

}  // namespace
