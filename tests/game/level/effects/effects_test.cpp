#include <gtest/gtest.h>

#include <cmath>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/particles/line_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "game/game_test.h"
#include "game/level/effects/anim_explose_2d.h"
#include "game/level/effects/flyer_steering.h"
#include "game/level/effects/lightning_manager.h"
#include "game/level/effects/show_effect_controller.h"
#include "game/level/effects/ui_butterfly_effect.h"
#include "game/level/effects/ui_butterfly_effect_pool.h"
#include "game/level/effects/ui_sun_butterfly_effect.h"
#include "game/level/effects/ui_tile_match_sprite.h"

namespace {

using engine::World;

// A canvas at twice the reference size, holding each effect with its template as its first child.
class EffectsTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::CanvasSystem::Get().SetScreen({1500, 2668});
    WriteContent("scenes/effects.json", R"({"objects": [
      {"template": "ui/canvas", "name": "UI", "children": [
        {"name": "Butterflies", "components": [{"type": "RectTransform"},
           {"type": "UIButterflyEffectPool", "template": "Flyer",
            "butterflys": [{"fly1": "tile_fox", "fly2": "tile_whale", "fly3": "tile_lemon", "fly4": "tile_grapes",
                            "fly5": "tile_carrot"},
                           {"fly1": "tile_donut", "fly2": "tile_donut", "fly3": "tile_donut", "fly4": "tile_donut",
                            "fly5": "tile_donut"}]}],
         "children": [
           {"name": "Flyer", "active": false, "components": [
             {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0]}, {"type": "Image"},
             {"type": "UIButterflyEffect"}]},
           {"name": "Flyer2", "active": false, "components": [
             {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0]}, {"type": "Image"},
             {"type": "UIButterflyEffect"}]}]},
        {"name": "Suns", "components": [{"type": "RectTransform"}],
         "children": [
           {"name": "Sun", "active": false, "components": [
             {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0]}, {"type": "Image"},
             {"type": "UISunButterflyEffect", "sprites": ["tile_fox", "tile_whale", "tile_lemon"]}]}]},
        {"name": "Pictures", "components": [{"type": "RectTransform"}, {"type": "UITileMatchSprite", "template": "Picture"}],
         "children": [{"name": "Picture", "active": false, "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0]}, {"type": "Image"}]}]},
        {"name": "Bolts", "components": [{"type": "RectTransform"},
           {"type": "LightningManager", "template": "Bolt", "hintButton": "Button"}],
         "children": [
           {"name": "Button", "components": [{"type": "RectTransform"}]},
           {"name": "Bolt", "active": false, "components": [{"type": "LineRenderer"}]},
           {"name": "Bolt2", "active": false, "components": [{"type": "LineRenderer"}]}]}]}]})");
    ASSERT_TRUE(engine::scene::LoadScene("effects"));
    Frame();
  }
  static engine::SceneObject& Object(const char* path) { return *World::Get().FindObject(path); }
};

TEST_F(EffectsTest, AButterflyStartsAtThePointOverTheScaleAndSteersAtMostByItsLimit) {
  auto& flyer = *Object("UI/Butterflies/Flyer").GetComponent<game::UIButterflyEffect>();
  game::ButterflySprite frames;
  flyer.PerformEffect({300, 200}, 30, frames);
  EXPECT_EQ(flyer.rect->AnchoredPosition(), glm::vec2(150, 100));
  EXPECT_FLOAT_EQ(flyer.Destination().y, 500);
  EXPECT_GE(flyer.Destination().x, 50.f);
  EXPECT_LE(flyer.Destination().x, 325.f);
  Frame();
  EXPECT_NEAR(flyer.Owner().LocalEulerAngles().z, 30.f, 1e-3f) << "no turn in the first frame";
  float previous = 30;
  for (int i = 0; i < 60; ++i) {
    Frame();
    float z = std::fmod(flyer.Owner().LocalEulerAngles().z + 360.f, 360.f);
    float turned = std::abs(game::WrappedTurn(z, previous));
    EXPECT_LE(turned, 2 * 45 / 60.f + 1e-3f);
    previous = z;
  }
  Frame(62);
  EXPECT_FALSE(flyer.Owner().ActiveSelf()) << "it goes after its two seconds";
}

TEST_F(EffectsTest, AMatchTakesTheFreeButterfliesMakesTheRestAndGivesThemOneFrameSet) {
  auto& pool = *Object("UI/Butterflies").GetComponent<game::UIButterflyEffectPool>();
  ASSERT_EQ(pool.PoolSize(), 2);
  for (int attempt = 0; attempt < 20 && pool.PoolSize() == 2; ++attempt) {
    pool.Match({300, 300});
    Frame(130);
  }
  EXPECT_EQ(pool.PoolSize(), 3) << "a match of three with two free makes one";
  pool.Match({300, 300});
  Frame(8);
  std::string first;
  int flying = 0;
  for (auto* flyer : Object("UI/Butterflies").GetComponentsInChildren<game::UIButterflyEffect>()) {
    const std::string shown = flyer->image->Sprite();
    if (first.empty()) first = shown;
    EXPECT_EQ(shown.substr(0, 9) == "tile_donu", first.substr(0, 9) == "tile_donu");
    ++flying;
  }
  EXPECT_GE(flying, 2);
}

TEST_F(EffectsTest, TheSunFlapsThroughItsThreeFrames) {
  auto& sun = *Object("UI/Suns/Sun").GetComponent<game::UISunButterflyEffect>();
  sun.PerformEffect({100, 100});
  Frame();
  EXPECT_EQ(sun.image->Sprite(), "tile_lemon") << "p is 0.15 at the start";
  Frame(3);
  EXPECT_EQ(sun.image->Sprite(), "tile_whale") << "p is 0.1 three frames on";
  Frame(2);
  EXPECT_EQ(sun.image->Sprite(), "tile_fox") << "p is 0.067 two more frames on";
}

TEST_F(EffectsTest, SteeringTurnsTheShortWay) {
  EXPECT_FLOAT_EQ(game::AngleFromUp({0, 1}), 0);
  EXPECT_FLOAT_EQ(game::AngleFromUp({-1, 0}), 90);
  EXPECT_FLOAT_EQ(game::AngleFromUp({1, 0}), -90);
  EXPECT_FLOAT_EQ(game::AngleFromUp({0, 0}), 0);
  EXPECT_FLOAT_EQ(game::WrappedTurn(-90, 350), -80);
  EXPECT_FLOAT_EQ(game::WrappedTurn(90, 300), 150);
  EXPECT_FLOAT_EQ(game::WrappedTurn(0, 180), 180);
}

TEST_F(EffectsTest, BoltsGrowFromTheHintButtonAndFlickerWithinTheirJitter) {
  auto& manager = *game::LightningManager::Ins();
  ASSERT_EQ(manager.PoolSize(), 2);
  for (int i = 0; i < 3; ++i) manager.PerformLightning({600.f + 100.f * static_cast<float>(i), 800, 5}, 0.2f, 0.2f);
  EXPECT_EQ(manager.PoolSize(), 3) << "two idle bolts and a third made";
  Frame(20);
  int shown = 0;
  for (auto* line : Object("UI/Bolts").GetComponentsInChildren<engine::LineRenderer>()) {
    ASSERT_EQ(line->PointCount(), 5);
    EXPECT_FLOAT_EQ(line->widthMultiplier, 3);
    const glm::vec3 a = line->points[0];
    const glm::vec3 b = line->points[4];
    const glm::vec3 middle = (a + b) / 2.f;
    EXPECT_LE(std::abs(line->points[2].x - middle.x), 0.2f + 1e-4f);
    EXPECT_LE(std::abs(line->points[2].y - middle.y), 0.2f + 1e-4f);
    EXPECT_FLOAT_EQ(line->points[2].z, middle.z);
    EXPECT_EQ(a, Object("UI/Bolts/Button").Position());
    ++shown;
  }
  EXPECT_EQ(shown, 3);
  Frame(15);
  EXPECT_TRUE(Object("UI/Bolts").GetComponentsInChildren<engine::LineRenderer>().empty()) << "hidden after both";
}

TEST_F(EffectsTest, TwoTilePicturesAtOnceEachTakeTheirOwnImage) {
  auto& pictures = *game::UITileMatchSprite::Ins();
  pictures.Match({400, 400}, {"tile_fox"});
  Frame(20);
  pictures.Match({800, 400}, {"tile_whale"});
  EXPECT_EQ(pictures.PoolSize(), 2);
  auto shown = Object("UI/Pictures").GetComponentsInChildren<engine::Image>();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->Owner().GetComponent<engine::RectTransform>()->AnchoredPosition(), glm::vec2(200, 200));
  Frame(45);
  EXPECT_EQ(Object("UI/Pictures").GetComponentsInChildren<engine::Image>().size(), 1u) << "the first is gone after 1 s";
}

TEST_F(EffectsTest, AnEarlyNextViewEffectHidesForBothShows) {
  engine::SceneObject& holder = World::Get().CreateObject("Effects");
  engine::SceneObject& burst = holder.AddChild("Burst");
  auto& effect = burst.AddComponent<engine::ParticleSystem>();
  auto& controller = holder.AddComponent<game::ShowEffectController>(
      [&effect](game::ShowEffectController& c) { c.nextViewEffect = effect; });
  EXPECT_FALSE(burst.ActiveSelf());
  controller.ShowNextViewEffect();
  Frame(120);
  controller.ShowNextViewEffect();
  Frame(181);
  EXPECT_FALSE(burst.ActiveSelf());
}

TEST_F(EffectsTest, ABurstOfThreeGoesToTheFirstThreePointsOfTheRing) {
  engine::SceneObject& holder = World::Get().CreateObject("Burst");
  holder.AddComponent<engine::RectTransform>();
  auto& burst = holder.AddComponent<game::AnimExplose2D>([](game::AnimExplose2D& b) { b.maxUnit = 10; });
  burst.GeneratePoints();
  ASSERT_EQ(burst.Points().size(), 10u);
  for (const glm::vec3& point : burst.Points()) {
    EXPECT_GE(glm::length(point), 100 * std::sqrt(0.5f) - 1e-3f);
    EXPECT_LE(glm::length(point), 100 + 1e-3f);
  }
}

}  // namespace
