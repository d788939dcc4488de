#include <gtest/gtest.h>

#include "engine/scene/scene_loader.h"
#include "game/level/effects/match_animation.h"
#include "game/level/effects/ui_object_flying_animation.h"
#include "game/level/play/level_fixture.h"

namespace {

using game::UIObjectFlyingAnimation;

class StarFlightTest : public level_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    LoadLevel(level_test::Tuning());
    engine::SceneObject& view = engine::World::Get().CreateObject("View");
    engine::SceneObject& star = view.AddChild("Star");
    star.SetActive(false);
    engine::SceneObject& icon = view.AddChild("Icon");
    icon.SetPosition({300, 1200, 0});
    engine::SceneObject& curve = view.AddChild("Curve");
    curve.SetPosition({500, 700, 0});
    flights_ = &view.AddComponent<UIObjectFlyingAnimation>([&](UIObjectFlyingAnimation& f) {
      f.objectTemplate = star;
      f.container = view;
      f.targetIcon = icon;
      f.curvePoint = curve;
    });
    Frame();
  }
  void Fly(int amount) {
    ++Manager().waitForAnim;
    flights_->AnimateStar({100, 100, 0}, {300, 1200, 0}, amount);
  }
  UIObjectFlyingAnimation* flights_ = nullptr;
};

TEST_F(StarFlightTest, ABigComboFliesTwentyStarsThatAddItAll) {
  EXPECT_EQ(flights_->PoolSize(), 15);
  level_test::ScopeCounter arrivals("StarAnimEnd");
  Fly(45);
  EXPECT_EQ(flights_->PoolSize(), 45) << "topped up to the match's stars";
  Settle(2);
  EXPECT_EQ(arrivals.count, 20);
  EXPECT_EQ(Manager().star, 45);
  EXPECT_EQ(Manager().waitForAnim, 0);
}

TEST_F(StarFlightTest, OneStarReleasesTheLevelJustAfterItsArrival) {
  Fly(1);
  Frame(28);
  EXPECT_EQ(Manager().star, 0) << "still in the air";
  Frame(3);
  EXPECT_EQ(Manager().star, 1) << "landed after 0.5 s";
  EXPECT_EQ(Manager().waitForAnim, 1);
  Frame(5);
  EXPECT_EQ(Manager().waitForAnim, 0) << "released 0.55 s after the start";
}

TEST_F(StarFlightTest, FlightsInTheAirTogetherEachAddTheirOwnStars) {
  Fly(7);
  Frame(3);
  Fly(3);
  Frame(2);
  Fly(22);
  Settle(3);
  EXPECT_EQ(Manager().star, 32);
  EXPECT_EQ(Manager().waitForAnim, 0);
}

TEST_F(StarFlightTest, TheTripleStepsAsideMeetsAndSquashesAwayInTheAnimationsTime) {
  auto laid = LayOut({1, 1, 1});
  for (auto* item : laid) item->Freeze();
  game::MatchAnimation& animation = *Manager().matchAnimation;
  EXPECT_NEAR(animation.TotalDuration(), 0.57f, 1e-5f);
  const glm::vec3 left = laid[0]->Owner().Position();
  const glm::vec3 middle = laid[1]->Owner().Position();
  animation.AnimateMatch({laid[0], laid[1], laid[2]}, middle);
  Frame(12);
  EXPECT_NEAR(laid[0]->Owner().Position().x, left.x - 0.5f, 1e-3f);
  Frame(12);
  EXPECT_NEAR(glm::distance(laid[0]->Owner().Position(), middle), 0.f, 1e-3f);
  Frame(13);
  EXPECT_NEAR(laid[2]->Owner().LocalScale().x, 0.f, 1e-3f);
}

}  // namespace
