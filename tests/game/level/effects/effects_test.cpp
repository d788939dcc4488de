/*
 * Runs the level's visual effects in a scene written by the test and compares what is on screen
 * with values computed by hand for the given frame. Most effects sit in pools: a call takes an
 * idle child, copies the template when all are busy, and the element is hidden at the end of its
 * life, which frees it for the next call. Calls pass screen points, which the canvas turns into
 * its own units at half the size. Time moves only through Frame(), at 60 frames a second, so each
 * count stands for an exact age. The last test removes templates and frames from the content and
 * checks what is logged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/canvas/canvas.h"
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
#include "game/level/effects/glow_star_effect_pool.h"
#include "game/level/effects/lightning_manager.h"
#include "game/level/effects/show_effect_controller.h"
#include "game/level/effects/ui_butterfly_effect.h"
#include "game/level/effects/ui_butterfly_effect_pool.h"
#include "game/level/effects/ui_sun_butterfly_effect.h"
#include "game/level/effects/ui_sun_butterfly_effect_pool.h"
#include "game/level/effects/ui_tile_match_sprite.h"
#include "logged_errors.h"

namespace {

using engine::World;

// A canvas at twice the reference size, holding each effect with its template as its first child.
class EffectsTest : public testing_support::GameTest {
 protected:
  // The screen size is set before the scene loads. At 1500 by 2668 it is twice the canvas's
  // reference size, so a screen point and its canvas point always differ by a factor of two and a
  // missing conversion cannot go unnoticed.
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
           {"name": "Bolt2", "active": false, "components": [{"type": "LineRenderer"}]}]}]},
      {"name": "Glows", "components": [{"type": "GlowStarEffectPool", "glowStarTemplate": "Glow"}],
       "children": [{"name": "Glow", "active": false, "components": [
         {"type": "ParticleSystem", "duration": 0.2, "looping": false, "startLifetime": 0.1,
          "stopAction": "Deactivate"}]}]}]})");
    ASSERT_TRUE(engine::scene::LoadScene("effects"));
    Frame();
  }
  // Also finds inactive objects, which the tests need to reach idle pool elements. The result is
  // dereferenced unchecked, so the path has to exist in the loaded scene.
  static engine::SceneObject& Object(const char* path) { return *World::Get().FindObject(path); }
};

TEST_F(EffectsTest, AButterflyStartsAtThePointOverTheScaleAndSteersAtMostByItsLimit) {
  auto& flyer = *Object("UI/Butterflies/Flyer").GetComponent<game::UIButterflyEffect>();
  game::ButterflySprite frames;
  flyer.PerformEffect({300, 200}, 30, frames);
  EXPECT_EQ(flyer.rect->AnchoredPosition(), glm::vec2(150, 100));
  EXPECT_FLOAT_EQ(flyer.Destination().y, 500);
  // The horizontal destination is not a fixed number, so it is held to a range; the height is
  // exact.
  EXPECT_GE(flyer.Destination().x, 50.f);
  EXPECT_LE(flyer.Destination().x, 325.f);
  Frame();
  EXPECT_NEAR(flyer.Owner().LocalEulerAngles().z, 30.f, 1e-3f) << "no turn in the first frame";
  float previous = 30;
  for (int i = 0; i < 60; ++i) {
    Frame();
    // Euler angles may come back on either side of zero, so the angle is brought into 0 to 360
    // first, and WrappedTurn then measures the step across the seam: from 359 to 1 is 2 degrees,
    // not 358.
    float z = std::fmod(flyer.Owner().LocalEulerAngles().z + 360.f, 360.f);
    float turned = std::abs(game::WrappedTurn(z, previous));
    // The turn is limited to 2 x 45 = 90 degrees a second, which is 1.5 degrees in one frame.
    EXPECT_LE(turned, 2 * 45 / 60.f + 1e-3f);
    previous = z;
  }
  // 1 + 60 + 62 frames make 123, or 2.05 s, just past the end of the flight.
  Frame(62);
  EXPECT_FALSE(flyer.Owner().ActiveSelf()) << "it goes after its two seconds";
}

TEST_F(EffectsTest, AMatchTakesTheFreeButterfliesMakesTheRestAndGivesThemOneFrameSet) {
  auto& pool = *Object("UI/Butterflies").GetComponent<game::UIButterflyEffectPool>();
  ASSERT_EQ(pool.PoolSize(), 2);
  // Not every match sends out three butterflies, so the match is repeated until one had to add to
  // the two in the pool. The 130 frames, 2.17 s, outlast a flight, so all are free again before
  // the next attempt and for the match after the loop.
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
    // The second frame set holds nothing but donuts and the first holds none, so the first nine
    // letters tell which set a picture comes from. Every visible butterfly must agree with the
    // first one, whatever frame of its flap it is at.
    EXPECT_EQ(shown.substr(0, 9) == "tile_donu", first.substr(0, 9) == "tile_donu");
    ++flying;
  }
  EXPECT_GE(flying, 2);
}

TEST_F(EffectsTest, TheButterflyFlapsThroughItsFiveFrames) {
  auto& flyer = *Object("UI/Butterflies/Flyer").GetComponent<game::UIButterflyEffect>();
  game::ButterflySprite frames{{"tile_fox"}, {"tile_whale"}, {"tile_lemon"}, {"tile_grapes"}, {"tile_carrot"}};
  flyer.PerformEffect({300, 200}, 0, frames);
  // The frame shown after n frames is that of the age (n - 1) / 60 s, p = |0.15 - age|.
  struct Step {
    int frames;
    const char* shown;
  };
  // The counts add up to frames 1, 2, 4, 7 and 9, so p is 0.15, 0.133, 0.1, 0.05 and 0.017. As p
  // falls, the picture runs backwards through the set, from fly5 to fly1.
  const Step steps[] = {{1, "tile_carrot"}, {1, "tile_grapes"}, {2, "tile_lemon"}, {3, "tile_whale"}, {2, "tile_fox"}};
  for (const Step& step : steps) {
    Frame(step.frames);
    EXPECT_EQ(flyer.image->Sprite(), step.shown);
  }
}

// As with the butterfly, a falling p walks backwards through the list, here from the third sprite
// to the first. The checks fall on frames 1, 4 and 6.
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

TEST_F(EffectsTest, FlyersGrowInAndFadeOutOverTheirLives) {
  auto& butterfly = *Object("UI/Butterflies/Flyer").GetComponent<game::UIButterflyEffect>();
  auto& sun = *Object("UI/Suns/Sun").GetComponent<game::UISunButterflyEffect>();
  // An empty frame set is enough here, since only scale and alpha are read.
  butterfly.PerformEffect({300, 200}, 0, game::ButterflySprite{});
  sun.PerformEffect({300, 200});
  // After n frames each shows the age (n - 1) / 60 s: the butterfly at min(t / 0.3, 1) and 2 - t, the sun at
  // min(4 t, 1) and (1.25 - t) 4.
  struct Step {
    int frames;
    float butterflyScale, butterflyAlpha, sunScale, sunAlpha;
  };
  // The counts add up to frames 7, 70 and 100, the ages 0.1, 1.15 and 1.65 s. At 1.15 s the
  // butterfly's alpha is 2 - 1.15 = 0.85 and the sun's (1.25 - 1.15) x 4 = 0.4; at 0.1 s both
  // formulas exceed 1 and are capped. The sun ends at 1.25 s, so a sunScale of 0 in the last row
  // marks it as gone.
  const Step steps[] = {{7, 0.333f, 1, 0.4f, 1}, {63, 1, 0.85f, 1, 0.4f}, {30, 1, 0.35f, 0, 0}};
  for (const Step& step : steps) {
    Frame(step.frames);
    // Adds the butterfly's age to the message of a failing row.
    SCOPED_TRACE(butterfly.LifeTime());
    EXPECT_NEAR(butterfly.Owner().LocalScale().x, step.butterflyScale, 1e-3f);
    EXPECT_NEAR(butterfly.image->color.a, step.butterflyAlpha, 1e-3f);
    if (step.sunScale > 0) {
      EXPECT_NEAR(sun.Owner().LocalScale().x, step.sunScale, 1e-3f);
      EXPECT_NEAR(sun.image->color.a, step.sunAlpha, 1e-3f);
    } else {
      EXPECT_FALSE(sun.Owner().ActiveSelf()) << "the sun's life is over";
    }
  }
}

TEST_F(EffectsTest, SteeringTurnsTheShortWay) {
  // Angles count from straight up and grow counterclockwise, so left is 90 and right is -90. The
  // zero vector has no direction and gives 0 instead of an invalid number.
  EXPECT_FLOAT_EQ(game::AngleFromUp({0, 1}), 0);
  EXPECT_FLOAT_EQ(game::AngleFromUp({-1, 0}), 90);
  EXPECT_FLOAT_EQ(game::AngleFromUp({1, 0}), -90);
  EXPECT_FLOAT_EQ(game::AngleFromUp({0, 0}), 0);
  // The turn is the first angle minus the second, brought into the half circle on either side: -90
  // - 350 = -440 becomes -80, and 90 - 300 = -210 becomes 150. An exact half turn comes out as
  // +180, not -180.
  EXPECT_FLOAT_EQ(game::WrappedTurn(-90, 350), -80);
  EXPECT_FLOAT_EQ(game::WrappedTurn(90, 300), 150);
  EXPECT_FLOAT_EQ(game::WrappedTurn(0, 180), 180);
}

TEST_F(EffectsTest, BoltsGrowFromTheHintButtonAndFlickerWithinTheirJitter) {
  auto& manager = *game::LightningManager::Ins();
  ASSERT_EQ(manager.PoolSize(), 2);
  std::vector<glm::vec3> targets;
  for (int i = 0; i < 3; ++i) {
    const glm::vec2 screen(600.f + 100.f * static_cast<float>(i), 800);
    manager.PerformLightning({screen, 5}, 0.2f, 0.2f);
    // The expected end has z = 0 although the call passes 5: a bolt is drawn in the plane of the
    // canvas, and only the screen position of its target counts.
    targets.emplace_back(Object("UI").GetComponent<engine::Canvas>()->ScreenToCanvas(screen), 0);
  }
  EXPECT_EQ(manager.PoolSize(), 3) << "two idle bolts and a third made";
  const float jitter = manager.Jitter();
  // 20 frames are 0.33 s: past the first 0.2 s, in which the bolt grows, and still inside the
  // second, in which it stays. The 15 frames at the end bring it to 0.58 s, past both.
  Frame(20);
  int shown = 0;
  // Each inner point is the jittered middle of its neighbours' span: 2 of 0 and 4, then 1 of 0 and 2, 3 of 2 and 4.
  const std::array<std::array<int, 3>, 3> middles{{{2, 0, 4}, {1, 0, 2}, {3, 2, 4}}};
  for (auto* line : Object("UI/Bolts").GetComponentsInChildren<engine::LineRenderer>()) {
    ASSERT_EQ(line->PointCount(), 5);
    EXPECT_FLOAT_EQ(line->widthMultiplier, 3);
    // Points 1 and 3 are compared with where point 2 really is, not with the straight line,
    // because its own offset carries over to them. The jitter applies to x and y separately; z
    // stays the plain average.
    for (const auto& [inner, from, to] : middles) {
      const glm::vec3 middle =
          (line->points[static_cast<std::size_t>(from)] + line->points[static_cast<std::size_t>(to)]) / 2.f;
      const glm::vec3 point = line->points[static_cast<std::size_t>(inner)];
      EXPECT_LE(std::abs(point.x - middle.x), jitter + 1e-3f) << inner;
      EXPECT_LE(std::abs(point.y - middle.y), jitter + 1e-3f) << inner;
      EXPECT_FLOAT_EQ(point.z, middle.z) << inner;
    }
    EXPECT_EQ(line->points[0], Object("UI/Bolts/Button").Position());
    // The count of bolts seen so far also picks the target, which works because the children are
    // visited in the order in which the calls above took them.
    EXPECT_NEAR(glm::distance(line->points[4], targets[static_cast<std::size_t>(shown)]), 0.f, 1e-3f)
        << "the end has reached its object";
    ++shown;
  }
  EXPECT_EQ(shown, 3);
  Frame(15);
  EXPECT_TRUE(Object("UI/Bolts").GetComponentsInChildren<engine::LineRenderer>().empty()) << "hidden after both";
}

TEST_F(EffectsTest, OnTheCanvasTheBoltZigzagsByItsOffsetInCanvasUnits) {
  auto& manager = *game::LightningManager::Ins();
  manager.PerformLightning({700, 2000, 0}, 0.2f, 0.2f);
  // The 0.2 world units at 250 canvas units each.
  EXPECT_FLOAT_EQ(manager.Jitter(), 50);
  engine::LineRenderer& line = *Object("UI/Bolts/Bolt").GetComponent<engine::LineRenderer>();
  float widest = 0;
  // The bolt is sampled over 20 frames because a single random offset may be close to zero. The
  // upper limit alone would also accept a straight line; the widest offset after the loop rules
  // that out.
  for (int frame = 0; frame < 20; ++frame) {
    Frame();
    const float off = std::abs(line.points[2].x - (line.points[0].x + line.points[4].x) / 2);
    EXPECT_LE(off, 50 + 1e-3f);
    widest = std::max(widest, off);
  }
  EXPECT_GT(widest, 10.f) << "the bolt zigzags visibly";
}

TEST_F(EffectsTest, ATilePictureFadesInGrowsAndFadesOutInASecond) {
  game::UITileMatchSprite::Ins()->Match({400, 400}, {"tile_fox"});
  // The image is fetched after Match, once its object is active; before that the search would find
  // no picture.
  engine::Image& picture = *Object("UI/Pictures").GetComponentsInChildren<engine::Image>().front();
  EXPECT_EQ(picture.Sprite(), "tile_fox");
  // Opaque at 0.2 of scale at 0.2 s, 0.8 at 0.8 s, then to transparent at full size (three quarters of the way at
  // 0.9 s, by the default ease) and gone at 1 s.
  struct Step {
    int frames;
    float scale, alpha;
  };
  // The counts add up to 12, 48 and 54 frames, or 0.2, 0.8 and 0.9 s. Halfway through the last
  // stage the ease has covered 0.75 of the way, so the scale is 0.8 + 0.2 x 0.75 = 0.95 and the
  // alpha 1 - 0.75 = 0.25.
  const Step steps[] = {{12, 0.2f, 1}, {36, 0.8f, 1}, {6, 0.95f, 0.25f}};
  for (const Step& step : steps) {
    Frame(step.frames);
    EXPECT_NEAR(picture.Owner().LocalScale().x, step.scale, 0.02f);
    EXPECT_NEAR(picture.color.a, step.alpha, 0.05f);
  }
  // This makes 61 frames, one past the full second.
  Frame(7);
  EXPECT_FALSE(picture.Owner().ActiveSelf());
  EXPECT_EQ(picture.Owner().LocalScale(), glm::vec3(0)) << "ready for its next show";
}

TEST_F(EffectsTest, TwoTilePicturesAtOnceEachTakeTheirOwnImage) {
  auto& pictures = *game::UITileMatchSprite::Ins();
  pictures.Match({400, 400}, {"tile_fox"});
  Frame(20);
  // The first picture is only 0.33 s old and still busy, so the second call has to copy the
  // template and the pool grows to two.
  pictures.Match({800, 400}, {"tile_whale"});
  EXPECT_EQ(pictures.PoolSize(), 2);
  auto shown = Object("UI/Pictures").GetComponentsInChildren<engine::Image>();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->Owner().GetComponent<engine::RectTransform>()->AnchoredPosition(), glm::vec2(200, 200));
  // The first picture is now 65 frames old, 1.08 s, and hidden; the second is at 45 frames, 0.75
  // s, and must still be there.
  Frame(45);
  EXPECT_EQ(Object("UI/Pictures").GetComponentsInChildren<engine::Image>().size(), 1u) << "the first is gone after 1 s";
}

TEST_F(EffectsTest, AnEarlyNextViewEffectHidesForBothShows) {
  engine::SceneObject& holder = World::Get().CreateObject("Effects");
  engine::SceneObject& burst = holder.AddChild("Burst");
  auto& effect = burst.AddComponent<engine::ParticleSystem>();
  auto& controller = holder.AddComponent<game::ShowEffectController>(
      [&effect](game::ShowEffectController& c) { c.nextViewEffect = effect; });
  // The controller hides its effect as soon as it is added, before any frame has run.
  EXPECT_FALSE(burst.ActiveSelf());
  controller.ShowNextViewEffect();
  Frame(120);
  controller.ShowNextViewEffect();
  // The second show comes 2 s after the first. This wait puts the check 3.02 s after the second
  // call and 5.02 s after the first, so the burst must be off by either count.
  Frame(181);
  EXPECT_FALSE(burst.ActiveSelf());
}

TEST_F(EffectsTest, GeneratedBurstPointsLieOnTheRing) {
  engine::SceneObject& holder = World::Get().CreateObject("Burst");
  holder.AddComponent<engine::RectTransform>();
  auto& burst = holder.AddComponent<game::AnimExplose2D>([](game::AnimExplose2D& b) { b.maxUnit = 10; });
  burst.GeneratePoints();
  ASSERT_EQ(burst.Points().size(), 10u);
  // The points fall between about 70.7 and 100 units from the centre, so none lies in the middle;
  // their number is maxUnit.
  for (const glm::vec3& point : burst.Points()) {
    EXPECT_GE(glm::length(point), 100 * std::sqrt(0.5f) - 1e-3f);
    EXPECT_LE(glm::length(point), 100 + 1e-3f);
  }
}

TEST_F(EffectsTest, ABurstOfThreeGoesToTheFirstThreePointsOfTheRing) {
  engine::SceneObject& holder = World::Get().CreateObject("Burst");
  holder.SetParent(&Object("UI"), false);
  holder.AddComponent<engine::RectTransform>();
  engine::SceneObject& target = World::Get().CreateObject("Target");
  target.SetPosition({0, 2000, 0});
  std::vector<glm::vec3> ring;
  // Each point is different, (80, 0), (81, 10), (82, 20) and so on, so a unit sent to the wrong
  // one would be at least 10 units off, far beyond the tolerance of 0.5.
  for (int i = 0; i < 10; ++i) ring.emplace_back(80.f + static_cast<float>(i), 10.f * static_cast<float>(i), 0);
  auto& burst = holder.AddComponent<game::AnimExplose2D>([&](game::AnimExplose2D& b) {
    b.maxUnit = 10;
    b.cachePoint = true;
    // Equal ends leave no random spread in the durations: every unit takes 0.5 s to burst out and
    // 5 s to fly to the target.
    b.exploseDuration = {0.5f, 0.5f};
    b.flyDuration = {5, 5};
    b.Icon = {"tile_fox"};
    b.target = target;
  });
  Frame();
  burst.SetPoints(ring);
  burst.Collect(3);
  // 30 frames are 0.5 s, the moment the units have spread out and before the long flight has moved
  // them noticeably towards the target.
  Frame(30);
  std::vector<engine::SceneObject*> units;
  for (auto* image : holder.GetComponentsInChildren<engine::Image>()) units.push_back(&image->Owner());
  ASSERT_EQ(units.size(), 3u);
  for (std::size_t i = 0; i < units.size(); ++i) {
    EXPECT_NEAR(glm::distance(units[i]->Position(), holder.Position() + ring[i]), 0.f, 0.5f) << i;
  }
}

TEST_F(EffectsTest, AGlowTakesAFreeElementOrACopyAndItsEndFreesIt) {
  auto& glows = *game::GlowStarEffectPool::Ins();
  ASSERT_EQ(glows.PoolSize(), 1);
  glows.PlayEffect({1, 2, 3});
  glows.PlayEffect({4, 5, 6});
  EXPECT_EQ(glows.PoolSize(), 2) << "the first is busy, so the template is copied";
  auto playing = Object("Glows").GetComponentsInChildren<engine::ParticleSystem>();
  ASSERT_EQ(playing.size(), 2u);
  EXPECT_EQ(playing[0]->Owner().Position(), glm::vec3(1, 2, 3));
  EXPECT_EQ(playing[1]->Owner().Position(), glm::vec3(4, 5, 6));
  EXPECT_TRUE(playing[1]->IsAlive());
  // The particle system lasts 0.2 s and its particles 0.1 s, so after 0.5 s both glows are over
  // and their stop action has deactivated them. The next call therefore finds a free one and the
  // pool stays at two.
  Frame(30);
  EXPECT_TRUE(Object("Glows").GetComponentsInChildren<engine::ParticleSystem>().empty()) << "each switches itself off";
  glows.PlayEffect({7, 8, 9});
  EXPECT_EQ(glows.PoolSize(), 2);
}

// Pools of one busy element and no template, a butterfly pool without frame sets and a sun of one frame.
TEST_F(EffectsTest, BadEffectContentIsReportedOnceAndPlaysWhatItCan) {
  const char* flyer = R"({"name": "Flyer", "active": false, "components": [
    {"type": "RectTransform"}, {"type": "Image"}, {"type": "UIButterflyEffect"}]})";
  WriteContent(
      "scenes/bare_effects.json", std::string(R"({"objects": [{"template": "ui/canvas", "name": "UI", "children": [
    {"name": "Glows", "components": [{"type": "GlowStarEffectPool"}],
     "children": [{"name": "Glow", "active": false, "components": [{"type": "ParticleSystem"}]}]},
    {"name": "Pictures", "components": [{"type": "RectTransform"}, {"type": "UITileMatchSprite"}],
     "children": [{"name": "Picture", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
    {"name": "Bolts", "components": [{"type": "RectTransform"}, {"type": "LightningManager"}],
     "children": [{"name": "Bolt", "active": false, "components": [{"type": "LineRenderer"}]}]},
    {"name": "Butterflies", "components": [{"type": "RectTransform"},
       {"type": "UIButterflyEffectPool", "butterflys": [{"fly1": "tile_fox"}]}], "children": [)") +
                                      flyer + R"(]},
    {"name": "Frameless", "components": [{"type": "RectTransform"}, {"type": "UIButterflyEffectPool"}],
     "children": [)" + flyer + R"(]},
    {"name": "Suns", "components": [{"type": "RectTransform"}, {"type": "UISunButterflyEffectPool"}],
     "children": [{"name": "Sun", "active": false, "components": [
       {"type": "RectTransform"}, {"type": "Image"}, {"type": "UISunButterflyEffect", "sprites": ["tile_fox"]}]}]}]}]})");
  // Both expectations are set before the scene loads, because the components report their bad
  // content as they start and not when they are first played.
  testing_support::ExpectLoggedError("UI/Frameless: butterflys holds no frame set");
  testing_support::ExpectLoggedError("UI/Suns/Sun: sprites holds fewer than three frames");
  ASSERT_TRUE(engine::scene::LoadScene("bare_effects"));
  Frame();
  EXPECT_EQ(testing_support::PendingExpectedErrors(), 0) << "reported as the scene starts";

  struct Case {
    const char* pool;
    std::function<void()> play;
  };
  const Case cases[] = {
      {"UI/Glows", [] { Object("UI/Glows").GetComponent<game::GlowStarEffectPool>()->PlayEffect({0, 0, 0}); }},
      {"UI/Pictures", [] { Object("UI/Pictures").GetComponent<game::UITileMatchSprite>()->Match({9, 9}, {}); }},
      {"UI/Bolts",
       [] { Object("UI/Bolts").GetComponent<game::LightningManager>()->PerformLightning({9, 9, 0}, 1, 1); }},
      {"UI/Butterflies", [] { Object("UI/Butterflies").GetComponent<game::UIButterflyEffectPool>()->Match({9, 9}); }},
      {"UI/Suns", [] { Object("UI/Suns").GetComponent<game::UISunButterflyEffectPool>()->Match({9, 9}); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pool);
    testing_support::ExpectLoggedError(std::string(c.pool) + ": every element is busy and no template is set");
    // The pool's one element is taken first and stays busy, so later calls find nothing free and
    // no template to copy. Three plays stand against one expected error: the report comes once for
    // each pool, not with every call.
    for (int i = 0; i < 3; ++i) c.play();
    EXPECT_EQ(testing_support::PendingExpectedErrors(), 0);
    EXPECT_EQ(Object(c.pool).ChildCount(), 1) << "nothing is made";
  }
  // This pool has a free flyer, so the reason for doing nothing is the missing frame set, already
  // reported at the start; no further error is expected here.
  Object("UI/Frameless").GetComponent<game::UIButterflyEffectPool>()->Match({9, 9});
  EXPECT_FALSE(Object("UI/Frameless/Flyer").ActiveSelf()) << "without frames no butterfly flies";
}

}  // namespace
