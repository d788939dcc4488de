/*
 * Plays star flights and the triple's match animation on a real level and checks them after set
 * numbers of frames. The fixture builds a small view by hand, and the level's wait count is raised
 * before a flight starts; a finished flight lowers it again, so a settled level is expected back
 * at zero. StarSteps records the level's running total at each arrival, which shows how a batch of
 * stars was split among the copies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
    // The template stays inactive, so a search for active objects named Star finds only copies in
    // flight.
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
    // A flight takes one off this count when it releases the level, so the caller has to add it
    // first; the checks for zero rely on that pairing.
    ++Manager().waitForAnim;
    flights_->AnimateStar({100, 100, 0}, {300, 1200, 0}, amount);
  }
  UIObjectFlyingAnimation* flights_ = nullptr;
};

// The level's stars at each arrival.
class StarSteps {
 public:
  StarSteps() { game::GameBroker::Subscribe("StarAnimEnd", Handler(), false); }
  // The handler is bound to this object, so it must be gone before the object is. It is bound anew
  // here, and removal relies on it matching the one that was subscribed.
  ~StarSteps() { game::GameBroker::Unsubscribe("StarAnimEnd", Handler()); }
  void Record(game::GameManager& manager) { stars.push_back(manager.star); }
  std::vector<int> stars;

 private:
  game::GameBroker::Handler Handler() { return game::GameBroker::Handler::Bind(*this, &StarSteps::Record); }
};

TEST_F(StarFlightTest, ABigComboFliesTwentyStarsThatAddItAll) {
  EXPECT_EQ(flights_->PoolSize(), 15);
  StarSteps steps;
  Fly(45);
  EXPECT_EQ(flights_->PoolSize(), 45) << "topped up to the match's stars";
  Settle(2);
  // Twenty copies of 45 stars: 2 each, and the last one the 5 left over.
  std::vector<int> expected;
  // Integer division gives 45 / 20 = 2, so the totals run 2, 4 and on to 38 after nineteen
  // arrivals. The last copy adds its own 2 and the remaining 5, which makes 45.
  for (int arrival = 1; arrival < 20; ++arrival) expected.push_back(2 * arrival);
  expected.push_back(45);
  EXPECT_EQ(steps.stars, expected);
  EXPECT_EQ(Manager().waitForAnim, 0);
}

TEST_F(StarFlightTest, ASmallComboFliesOneCopyAStar) {
  StarSteps steps;
  Fly(3);
  Settle(1);
  EXPECT_EQ(steps.stars, (std::vector<int>{1, 2, 3}));
}

TEST_F(StarFlightTest, AStarSetsOffFromTheMatchAtTheIconsDepth) {
  ++Manager().waitForAnim;
  flights_->AnimateStar({100, 100, 0}, {300, 1200, 7}, 1);
  int flying = 0;
  for (const auto& star : engine::World::Get().FindObject("View")->Children()) {
    if (star->Name() != "Star" || !star->ActiveSelf()) continue;
    // No frame has run since the launch, so this is the starting point: x and y come from the
    // match, z from the target.
    EXPECT_EQ(star->Position(), glm::vec3(100, 100, 7));
    ++flying;
  }
  EXPECT_EQ(flying, 1);
}

TEST_F(StarFlightTest, OneStarReleasesTheLevelJustAfterItsArrival) {
  Fly(1);
  // At 60 frames a second this is about 0.47 s. The next steps reach 0.52 s, between landing and
  // release, and then 0.6 s.
  Frame(28);
  EXPECT_EQ(Manager().star, 0) << "still in the air";
  Frame(3);
  EXPECT_EQ(Manager().star, 1) << "landed after 0.5 s";
  EXPECT_EQ(Manager().waitForAnim, 1);
  Frame(5);
  EXPECT_EQ(Manager().waitForAnim, 0) << "released 0.55 s after the start";
  engine::SceneObject& icon = *engine::World::Get().FindObject("View/Icon");
  float biggest = 0;
  for (int frame = 0; frame < 15; ++frame) {
    // The peak may fall on any frame, so the largest scale over a quarter of a second is kept.
    biggest = std::max(biggest, icon.LocalScale().x);
    Frame();
  }
  EXPECT_NEAR(biggest, 1.1f, 0.02f) << "the counter's icon bumps at the arrival";
  EXPECT_FLOAT_EQ(icon.LocalScale().x, 1);
}

TEST_F(StarFlightTest, FlightsInTheAirTogetherEachAddTheirOwnStars) {
  Fly(7);
  Frame(3);
  Fly(3);
  Frame(2);
  // All three flights start within five frames, long before the first lands. Here 22 / 20 = 1, so
  // the last copy brings 3; the sum is 7 + 3 + 22 = 32.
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
  // The checks fall at 0.2 s, with the left item half a unit further out, at 0.4 s, with it on the
  // middle one, and at about 0.62 s, past the full 0.57 s.
  Frame(12);
  EXPECT_NEAR(laid[0]->Owner().Position().x, left.x - 0.5f, 1e-3f);
  Frame(12);
  EXPECT_NEAR(glm::distance(laid[0]->Owner().Position(), middle), 0.f, 1e-3f);
  Frame(13);
  EXPECT_NEAR(laid[2]->Owner().LocalScale().x, 0.f, 1e-3f);
}

}  // namespace
