/*
 * Follows a level's items from the pipe into the basket: the drop and the sound that goes with it,
 * the resting pile, random places for returning items, the basket's edges, the pool and the pull
 * toward the middle. The drop tests set the player's level and lives first, then call EnterLevel
 * and sample the state at chosen times after it. The others skip the drop and place items by hand.
 * Many checks hang on elapsed frames, so an added Frame or Settle shifts what they measure.
 */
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
    // The markers are the walls' centres, so in the fixture's scene the limits are x = ±5.75 and z
    // from -3.25 to 6.25. The lower height limit of -0.1 forgives a slight sinking into the floor,
    // and 8 catches an item left hanging or stacked far too high.
    const game::BasketSetEdge& edges = *game::BasketSetEdge::Ins();
    const glm::vec3 at = item.Owner().Position();
    return at.x > edges.leftEdge->Position().x && at.x < edges.rightEdge->Position().x &&
           at.z > edges.botEdge->Position().z && at.z < edges.topEdge->Position().z && at.y > -0.1f && at.y < 8;
  }
};

TEST_F(PileTest, TheDropFillsTheBasketThenOffersPlayAndThePileComesToRest) {
  // Four kinds of 15 give the 60 items expected below.
  LoadLevel(level_test::Tuning("[" + level_test::Level(1, {{1, 15}, {2, 15}, {3, 15}, {4, 15}}) + "]"));
  game::UserProperty::SetLevel(1);
  game::Life::SetValue(5);
  // Subscribed before the level is entered, so that an early offer of play would be counted too.
  level_test::ScopeCounter played("PlayLevel");
  Manager().EnterLevel(false);
  ASSERT_EQ(Manager().items.size(), 60u);
  Settle(4.5f);
  EXPECT_EQ(played.count, 0) << "the pipe turns for 2.7 s after its 1.5 s of coming in";
  // The offer must come between 4.5 s and 5.5 s after entry, and once.
  Settle(1);
  EXPECT_EQ(played.count, 1);
  // The pile has had 11.5 s since entry by the time the items are checked one by one.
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
  // Compared exactly, without a tolerance: a resting body must not creep at all during the second
  // that passed.
  EXPECT_EQ(Manager().items[0]->Owner().Position(), before);
}

TEST_F(PileTest, AShortDropFadesItsSoundOnceAndThenGivesTheEffectsVolumeBack) {
  LoadLevel(level_test::Tuning("[" + level_test::Level(1, {{1, 15}, {2, 15}, {3, 15}, {4, 15}}) + "]"));
  game::UserProperty::SetLevel(1);
  game::Life::SetValue(5);
  // Called for its effect, with the result unused: the controller has to exist and have run a
  // frame before the normal volume is read as the baseline.
  game::MixerController::Ins();
  Frame();
  auto volume = [] { return orvix::MixerFader::GetVolume(game::MixerController::kSfxVolume); };
  // The baseline is taken before the drop, and the later checks are relative to it, so the test
  // does not depend on the actual level.
  const float on = volume();
  Manager().EnterLevel(false);
  // The sound starts 1.8 s in and has played 1.2 s of its 1.7 s drop at 3 s.
  Settle(2.9f);
  EXPECT_FLOAT_EQ(volume(), on);
  // This is 4.3 s after entry, midway through a fade that runs from 3 s to 5.6 s.
  Settle(1.4f);
  EXPECT_LT(volume(), on - 10);
  // At 6.3 s the fade has ended and the full volume must be back.
  Settle(2);
  EXPECT_FLOAT_EQ(volume(), on) << "back once the 2.6 s fade is over";
}

TEST_F(PileTest, ALongDropRepeatsTheMiddleOfItsSoundAndAMiddlingOneLeavesItAlone) {
  // The first record holds 75 items and the second 100. Together with the 60 items and 1.7 s of
  // the test before, the drop times follow one line: half a second plus 0.02 s an item, so 100
  // items take 2.5 s.
  LoadLevel(level_test::Tuning("[" + level_test::Level(1, {{1, 25}, {2, 25}, {3, 25}}) + "," +
                               level_test::Level(2, {{1, 25}, {2, 25}, {3, 25}, {4, 25}}) + "]"));
  game::Life::SetValue(5);
  game::MixerController::Ins();
  Frame();
  auto volume = [] { return orvix::MixerFader::GetVolume(game::MixerController::kSfxVolume); };
  const float on = volume();
  struct Case {
    int level;
    int repeats;
  };
  // 75 items drop in 2 s: no fade and no repeat; 100 drop in 2.5 s: the sound goes back from 0.8 s to 0.6 s twice.
  for (const Case& c : {Case{1, 0}, Case{2, 2}}) {
    SCOPED_TRACE(c.level);
    game::UserProperty::SetLevel(c.level);
    Manager().EnterLevel(false);
    int repeats = 0;
    double last = 0;
    // Goes frame by frame for seven seconds, because a jump back in the sound shows just between
    // two neighbouring frames.
    for (int frame = 0; frame < 7 * 60; ++frame) {
      Frame();
      const engine::SoundController& sound = Manager().SpawnSound();
      // Before the sound starts and after it stops there is no position to compare, so such frames
      // are passed over and the last known position is kept.
      if (!sound || !sound.IsPlaying()) continue;
      // A repeat jumps back by 0.2 s, from 0.8 to 0.6, so a margin of 0.1 catches it and ignores
      // small wavering.
      if (sound.Position() < last - 0.1) ++repeats;
      last = sound.Position();
      EXPECT_FLOAT_EQ(volume(), on);
    }
    EXPECT_EQ(repeats, c.repeats);
  }
}

TEST_F(PileTest, RandomPlacesStayInsideTheMarginsAndAReturnLandsOnThePile) {
  LoadLevel(level_test::Tuning("[" + level_test::Level(1, {{1, 25}}) + "]"));
  game::UserProperty::SetLevel(1);
  Manager().InitGameLevel(false);
  Settle(0.6f);  // the basket's edges have taken their places
  // The margin kept from the walls: x must stay within 5.75 - 0.8 = 4.95 either side, and the
  // height between 0.8 and 3.2. The places are random, hence many samples and a small tolerance
  // for rounding.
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
  // One item is lifted to height 3 over the basket's middle. No frame runs afterwards, so it has
  // not fallen when the places are asked for, and a return must start at its height or above.
  laid[0]->Owner().SetPosition({0, 3, 1.5f});
  for (int i = 0; i < 20; ++i) EXPECT_GE(Manager().GetRandomItemPosition(true).y, 3.f - 1e-4f);
}

TEST_F(PileTest, HalfASecondInTheBasketsEdgesTakeTheLayoutsPoints) {
  LoadLevel(level_test::Tuning());
  game::BasketSetEdge& edges = *game::BasketSetEdge::Ins();
  // Makes a bare marker object in the world. The 9s in the points below are decoys: an edge that
  // copied more than its own axis would end up there.
  auto point = [](const char* name, glm::vec3 at) {
    engine::SceneObject& object = engine::World::Get().CreateObject(name);
    object.SetPosition(at);
    return engine::Handle<engine::SceneObject>(object);
  };
  edges.topPoint = point("TopPoint", {9, 9, 6});
  edges.botPoint = point("BottomPoint", {9, 9, -3});
  edges.leftPoint = point("LeftPoint", {-5, 9, 9});
  edges.rightPoint = point("RightPoint", {5, 9, 9});
  const glm::vec3 top = edges.topEdge->Position();
  const glm::vec3 bottom = edges.botEdge->Position();
  const glm::vec3 left = edges.leftEdge->Position();
  const glm::vec3 right = edges.rightEdge->Position();
  // With the frame inside LoadLevel this makes 21, about 0.35 s, before the half second. The next
  // wait brings it to 39 frames, 0.65 s.
  Frame(20);
  EXPECT_EQ(edges.topEdge->Position(), top) << "not before half a second";
  Settle(0.3f);
  // The top and bottom edges take just the point's z, the left and right ones just its x. The top
  // edge thus goes from z = 6.25 to 6 and keeps its x and height.
  EXPECT_EQ(edges.topEdge->Position(), glm::vec3(top.x, top.y, 6));
  EXPECT_EQ(edges.botEdge->Position(), glm::vec3(bottom.x, bottom.y, -3));
  EXPECT_EQ(edges.leftEdge->Position(), glm::vec3(-5, left.y, left.z));
  EXPECT_EQ(edges.rightEdge->Position(), glm::vec3(5, right.y, right.z));
}

TEST_F(PileTest, ThePoolHandsBackItsFirstObjectsAfterALevelIsCleared) {
  LoadLevel(level_test::Tuning());
  game::ItemPool& pool = *Manager().itemPool;
  engine::SceneObject& first = pool.GetItemObject();
  pool.GetItemObject();
  pool.DeactiveAllItem();
  // Addresses are compared, so an equal copy would not do. The size of 2 shows that the third
  // request reused an object and did not grow the pool.
  EXPECT_EQ(&pool.GetItemObject(), &first);
  EXPECT_EQ(pool.lsItem.size(), 2u);
}

TEST_F(PileTest, ThePullTowardTheMiddleSparesTheMiddle) {
  LoadLevel(level_test::Tuning());
  auto laid = LayOut({1, 2});
  // Both hang at height 5 in mid-basket depth, one at the centre line and one 4 to its right. In
  // ten frames under a gravity of 20 they fall about 0.3, so neither touches the floor and
  // sideways speed comes from the pull alone.
  laid[0]->Owner().SetPosition({0, 5, 1.5f});
  laid[1]->Owner().SetPosition({4, 5, 1.5f});
  Frame(10);
  EXPECT_NEAR(laid[0]->rigid->Velocity().x, 0.f, 2e-3f);
  EXPECT_LT(laid[1]->rigid->Velocity().x, -0.01f);
}

}  // namespace
