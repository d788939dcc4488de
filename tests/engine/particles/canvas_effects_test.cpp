/*
 * Checks particle systems and line renderers inside a canvas and as authored content. The first
 * two tests build a scene in code, run UI frames and then read the draw list from CanvasSystem,
 * both its order and the geometry of its items. The other two write JSON scene files: one loads
 * and is then driven through methods called by name, while the broken ones must fail with a
 * message that gives the place of the bad field.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas_draw_list.h"
#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/particles/line_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_loader.h"

namespace {

using engine::LineRenderer;
using engine::ParticleSystem;
using engine::SceneObject;

// An object that is gone, or is not a SceneObject, gives "?", since dynamic_cast passes a null
// pointer through.
std::string NameOf(engine::ObjectId id) {
  auto* object = dynamic_cast<SceneObject*>(engine::FindObject(id));
  return object ? object->Name() : "?";
}

// Turns each item into its kind and its object's name, so that drawing order can be compared as a
// plain list of strings.
std::vector<std::string> Describe(const engine::CanvasDrawList& list) {
  std::vector<std::string> lines;
  for (const engine::CanvasDrawItem& item : list.items) {
    lines.push_back(std::visit(
        [](const auto& it) -> std::string {
          using T = std::decay_t<decltype(it)>;
          // With if constexpr the branches for other types are discarded, so it.object need not
          // exist on a layer item. A kind not listed here gives "other".
          if constexpr (std::is_same_v<T, engine::CanvasLayerItem>) return "layer";
          if constexpr (std::is_same_v<T, engine::CanvasSpriteItem>) return "sprite " + NameOf(it.object);
          if constexpr (std::is_same_v<T, engine::CanvasParticlesItem>) return "particles " + NameOf(it.object);
          if constexpr (std::is_same_v<T, engine::CanvasLineItem>) return "line " + NameOf(it.object);
          return "other";
        },
        item));
  }
  return lines;
}

// A burst of still particles at the object, drawn at once.
void StillBurst(ParticleSystem& system, int count, float size) {
  // With the rate at zero the burst is the one source of particles, and ten seconds of life keep
  // them through the few frames a test runs.
  system.rateOverTime = 0;
  system.startSpeed = 0;
  system.startSize = size;
  system.startLifetime = 10;
  system.shape.kind = engine::EmitterShapeKind::Point;
  system.bursts = {{.time = 0, .count = count}};
}

class CanvasEffects : public canvas_testing::CanvasTest {};

TEST_F(CanvasEffects, CanvasParticlesDrawInHierarchyOrderInCanvasUnits) {
  // Twice the reference screen: a canvas unit is two pixels.
  SceneObject& canvas = MakeCanvas({1500, 2668});
  SceneObject& back = AddBox(canvas, "Back", {0, 0}, {400, 400});
  back.AddComponent<engine::Image>();
  // The group sits on Back but also reaches its child Sparks: the particles' alpha of 0.8 times
  // 0.5 gives the 0.4 expected below.
  back.AddComponent<engine::CanvasGroup>([](engine::CanvasGroup& group) { group.alpha = 0.5f; });
  SceneObject& sparks = AddBox(back, "Sparks", {100, 200}, {10, 10});
  sparks.AddComponent<ParticleSystem>([](ParticleSystem& s) {
    StillBurst(s, 2, 30);
    s.startRotation = 45;
    s.startColor = engine::Color{1, 0.5f, 0, 0.8f};
    s.sprite.name = "ui/icon";
    s.blend = engine::BlendMode::Additive;
  });
  AddBox(canvas, "Front", {0, 0}, {50, 50}).AddComponent<engine::Image>();
  UiFrame(2);

  engine::CanvasDrawList list;
  engine::CanvasSystem::Get().BuildDrawList(list);
  // A child is drawn after its parent and before the parent's next sibling, so Sparks comes
  // between Back and Front.
  EXPECT_EQ(Describe(list), (std::vector<std::string>{"layer", "sprite Back", "particles Sparks", "sprite Front"}));
  const auto& item = std::get<engine::CanvasParticlesItem>(list.items[2]);
  EXPECT_EQ(item.sprite, "ui/icon");
  EXPECT_TRUE(item.additive);
  ASSERT_EQ(item.particles.size(), 2u);
  for (const engine::CanvasParticle& particle : item.particles) {
    // The centre comes back as the authored 100, 200 although the canvas is scaled, so it is in
    // canvas units and not in pixels.
    EXPECT_NEAR(particle.center.x, 100, 1e-3f);
    EXPECT_NEAR(particle.center.y, 200, 1e-3f);
    // 30 wide, as high as the 64 x 32 sprite's shape asks.
    EXPECT_EQ(particle.size, glm::vec2(30, 15));
    EXPECT_FLOAT_EQ(particle.rotation, 45);
    EXPECT_FLOAT_EQ(particle.color.a, 0.4f) << "the group's alpha multiplies the particle's";
  }
}

TEST_F(CanvasEffects, CanvasLinesDrawInTheCanvasInCanvasUnits) {
  SceneObject& canvas = MakeCanvas();
  SceneObject& hint = AddBox(canvas, "Hint", {0, 0}, {10, 10}).AddChild("Lightning");
  hint.AddComponent<LineRenderer>([](LineRenderer& l) { l.points = {{10, 20, 0}, {300, 400, 0}}; });
  UiFrame();

  engine::CanvasDrawList list;
  engine::CanvasSystem::Get().BuildDrawList(list);
  EXPECT_EQ(Describe(list), (std::vector<std::string>{"layer", "line Lightning"}));
  const auto& line = std::get<engine::CanvasLineItem>(list.items[1]);
  // Both the box and its child sit at the canvas's origin, so the points come back as authored,
  // with z dropped.
  EXPECT_EQ(line.points, (std::vector<glm::vec2>{{10, 20}, {300, 400}}));
  // No width is set above, so this is the default, given once for each point.
  EXPECT_EQ(line.widths, (std::vector<float>{0.1f, 0.1f}));
  EXPECT_EQ(line.colors.size(), 2u);
}

TEST_F(CanvasEffects, EffectsAreAuthoredInContentFilesAndCalledByName) {
  // A pair such as [0.2, 0.5] is read as a random range, a single value such as 0.3 as a fixed
  // one.
  WriteContent("scenes/effects.json", R"({"objects": [
    {"name": "Glow", "components": [{"type": "ParticleSystem", "duration": 0.4, "looping": false,
      "stopAction": "Deactivate", "simulationSpace": "World", "startLifetime": [0.2, 0.5], "startSize": 0.3,
      "startColor": ["#ffcc00", "#ffffff80"], "rateOverTime": 0, "bursts": [{"time": 0, "count": 12}],
      "shape": {"kind": "Sphere", "radius": 0.5}, "sizeOverLifetime": [{"time": 0, "value": 0}, {"time": 1, "value": 1}],
      "colorOverLifetime": [{"time": 1, "color": "#ffffff00"}], "sprite": "ui/icon", "blend": "Additive"}]},
    {"name": "Bolt", "components": [{"type": "LineRenderer", "points": [[0, 0, 0], [1, 1, 0]], "endWidth": 0.02}]}
  ]})");
  ASSERT_TRUE(engine::scene::LoadScene("effects"));
  auto* glow = engine::World::Get().FindObject("Glow")->GetComponent<ParticleSystem>();
  ASSERT_TRUE(glow);
  EXPECT_EQ(glow->stopAction, engine::StopAction::Deactivate);
  EXPECT_EQ(glow->GetSimulationSpace(), engine::SimulationSpace::World);
  EXPECT_EQ(glow->startLifetime, engine::RandomFloat(0.2f, 0.5f));
  // The last two hex digits are the alpha: 80 is 128, which gives 128 / 255.
  EXPECT_EQ(glow->startColor.max, (engine::Color{1, 1, 1, 128 / 255.f}));
  EXPECT_EQ(glow->shape.kind, engine::EmitterShapeKind::Sphere);
  EXPECT_EQ(glow->blend, engine::BlendMode::Additive);
  auto* bolt = engine::World::Get().FindObject("Bolt")->GetComponent<LineRenderer>();
  EXPECT_EQ(bolt->endWidth, 0.02f);
  // The file gives Bolt no endColor, and the optional stays empty instead of being filled with the
  // line's own colour.
  EXPECT_FALSE(bolt->endColor);

  UiFrame();
  EXPECT_EQ(glow->ParticleCount(), 12);
  engine::InvokeMethod(*glow, "Clear");
  engine::InvokeMethod(*glow, "Stop");
  EXPECT_EQ(glow->ParticleCount(), 0);
  // Cleared and stopped, the system is done, so this frame carries out its Deactivate action on
  // the object.
  UiFrame();
  EXPECT_FALSE(glow->Owner().ActiveSelf());
  glow->Owner().SetActive(true);
  engine::InvokeMethod(*glow, "Play");
  // The result is a std::any, and any_cast throws unless the method gave exactly a bool. It is
  // true straight after Play, before a frame has run.
  EXPECT_TRUE(std::any_cast<bool>(engine::InvokeMethod(*glow, "IsAlive")));
}

TEST_F(CanvasEffects, ABadEffectFieldIsReportedWithItsPlace) {
  // Each row pairs a field with its message. The path counts objects and components from 0 and,
  // for a nested field, goes on to the inner name, as in shape/kind.
  const std::pair<std::string, std::string> table[] = {
      {R"("startSize": [1])", "/objects/0/components/0/startSize: expected a number or [low, high]"},
      {R"("startColor": 3)", "/objects/0/components/0/startColor: expected a colour or [low, high]"},
      {R"("sprite": "ui/nothing")", "/objects/0/components/0/sprite: unknown sprite \"ui/nothing\""},
      {R"("shape": {"kind": "Donut"})", "/objects/0/components/0/shape/kind: unknown value \"Donut\""},
  };
  for (const auto& [field, message] : table) {
    WriteContent("scenes/bad.json",
                 R"({"objects": [{"name": "Fx", "components": [{"type": "ParticleSystem", )" + field + "}]}]}");
    try {
      engine::scene::BuildScene("bad");
      // Reached when the loader accepts the field. An exception of another type is not caught
      // below and fails the test by itself.
      ADD_FAILURE() << field;
    } catch (const engine::LoadError& error) {
      EXPECT_EQ(std::string(error.what()), "scenes/bad.json: " + message);
    }
  }
}

}  // namespace
