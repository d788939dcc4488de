#include <gtest/gtest.h>

#include "engine/physics/components/rigidbody.h"
#include "framework/startup/mixer/mixer_fader.h"
#include "game/level/audio/mixer_controller.h"
#include "game/level/play/basket_set_edge.h"
#include "game/level/play/item_pool.h"
#include "game/state/currency_facade.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"
#include "level_fixture.h"

namespace {

using game::ItemController;

class PileTest : public level_test::LevelTest {
 protected:
  // The basket's inner box in the world, from its wall markers.
  bool InsideBasket(const ItemController& item) {
    const game::BasketSetEdge& edges = *game::BasketSetEdge::Ins();
    const glm::vec3 at = item.Owner().Position();
    return at.x > edges.leftEdge->Position().x && at.x < edges.rightEdge->Position().x &&
           at.z > edges.botEdge->Position().z && at.z < edges.topEdge->Position().z && at.y > -0.1f && at.y < 8;
  }
};

TEST_F(PileTest, TheDropFillsTheBasketThenOffersPlayAndThePileComesToRest) {
  LoadLevel(level_test::Tuning("[" + level_test::Level(1, {{1, 15}, {2, 15}, {3, 15}, {4, 15}}) + "]"));
  game::UserProperty::SetLevel(1);
  game::Life::SetValue(5);
  level_test::ScopeCounter played("PlayLevel");
  Manager().EnterLevel(false);
  ASSERT_EQ(Manager().items.size(), 60u);
  Settle(4.5f);
  EXPECT_EQ(played.count, 0) << "the pipe turns for 2.7 s after its 1.5 s of coming in";
  Settle(1);
  EXPECT_EQ(played.count, 1);
  Settle(6);
  for (const auto& item : Manager().items) {
    EXPECT_TRUE(item->InPile());
    EXPECT_TRUE(InsideBasket(*item)) << item->inGameId << " at " << item->Owner().Position().x << ", "
                                     << item->Owner().Position().y << ", " << item->Owner().Position().z;
  }
  const glm::vec3 before = Manager().items[0]->Owner().Position();
  Settle(1);
  int moving = 0;
  for (const auto& item : Manager().items) {
    if (glm::length(item->rigid->Velocity()) > 0.05f) ++moving;
  }
  EXPECT_EQ(moving, 0) << "a settled pile is still";
  EXPECT_EQ(Manager().items[0]->Owner().Position(), before);
}

TEST_F(PileTest, AShortDropFadesItsSoundOnceAndThenGivesTheEffectsVolumeBack) {
  LoadLevel(level_test::Tuning("[" + level_test::Level(1, {{1, 15}, {2, 15}, {3, 15}, {4, 15}}) + "]"));
  game::UserProperty::SetLevel(1);
  game::Life::SetValue(5);
  game::MixerController::Ins();
  Frame();
  auto volume = [] { return orvix::MixerFader::GetVolume(game::MixerController::kSfxVolume); };
  const float on = volume();
  Manager().EnterLevel(false);
  // The sound starts 1.8 s in and has played 1.2 s of its 1.7 s drop at 3 s.
  Settle(2.9f);
  EXPECT_FLOAT_EQ(volume(), on);
  Settle(1.4f);
  EXPECT_LT(volume(), on - 10);
  Settle(2);
  EXPECT_FLOAT_EQ(volume(), on) << "back once the 2.6 s fade is over";
}

TEST_F(PileTest, RandomPlacesStayInsideTheMarginsAndAReturnLandsOnThePile) {
  LoadLevel(level_test::Tuning("[" + level_test::Level(1, {{1, 25}}) + "]"));
  game::UserProperty::SetLevel(1);
  Manager().InitGameLevel(false);
  Settle(0.6f);  // the basket's edges have taken their places
  const float unit = 0.8f;
  for (int i = 0; i < 50; ++i) {
    const glm::vec3 at = Manager().GetRandomItemPosition(false);
    EXPECT_GE(at.x, -5.75f + unit - 1e-4f);
    EXPECT_LE(at.x, 5.75f - unit + 1e-4f);
    EXPECT_GE(at.y, unit - 1e-4f);
    EXPECT_LE(at.y, unit * 4 + 1e-4f);
  }
  for (int i = 0; i < 20; ++i) {
    const float y = Manager().GetRandomItemPosition(true).y;
    EXPECT_GE(y, 0.f) << "with nothing landed the return starts from the floor";
    EXPECT_LE(y, unit);
  }
  auto laid = LayOut({1});
  laid[0]->Owner().SetPosition({0, 3, 1.5f});
  for (int i = 0; i < 20; ++i) EXPECT_GE(Manager().GetRandomItemPosition(true).y, 3.f - 1e-4f);
}

TEST_F(PileTest, ThePoolHandsBackItsFirstObjectsAfterALevelIsCleared) {
  LoadLevel(level_test::Tuning());
  game::ItemPool& pool = *Manager().itemPool;
  engine::SceneObject& first = pool.GetItemObject();
  pool.GetItemObject();
  pool.DeactiveAllItem();
  EXPECT_EQ(&pool.GetItemObject(), &first);
  EXPECT_EQ(pool.lsItem.size(), 2u);
}

TEST_F(PileTest, ThePullTowardTheMiddleSparesTheMiddle) {
  LoadLevel(level_test::Tuning());
  auto laid = LayOut({1, 2});
  laid[0]->Owner().SetPosition({0, 5, 1.5f});
  laid[1]->Owner().SetPosition({4, 5, 1.5f});
  Frame(10);
  EXPECT_NEAR(laid[0]->rigid->Velocity().x, 0.f, 2e-3f);
  EXPECT_LT(laid[1]->rigid->Velocity().x, -0.01f);
}

}  // namespace
