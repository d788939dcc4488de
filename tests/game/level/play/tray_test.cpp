/*
 * Exercises the tray, from an item being taken to a match, a loss or a return to the pile. Items
 * are laid out in known kinds and taken through their click handler, which leads to the manager's
 * AddBox; some tests call AddBox themselves to read whether it made a match. The tray's list and
 * real indices change at once, while positions, shown slots and effects follow over later frames,
 * so checks before and after a Settle look at different state. CleanBox is the way back, both in
 * play and after a loss.
 */
#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/components/collider.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene_render/mesh_renderer.h"
#include "game/level/effects/ui_butterfly_effect.h"
#include "game/level/effects/ui_sun_butterfly_effect.h"
#include "game/level/effects/ui_tile_match_sprite.h"
#include "game/screens/popups/level_failed_popup.h"
#include "level_fixture.h"
#include "logged_errors.h"

namespace {

using game::ItemController;

class TrayTest : public level_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    LoadLevel(level_test::Tuning());
  }
  // Skips the finger and the camera, so these tests do not depend on where an item appears on the
  // window.
  void Take(ItemController* item) { item->OnPointerClick(false); }
};

TEST_F(TrayTest, AKindJoinsItsOwnAndATripleLeavesAtOnceWhileTheRestClosesUpAfterItsAnimation) {
  auto laid = LayOut({1, 2, 3, 1, 1});
  Manager().inGame = true;
  Take(laid[0]);
  Take(laid[1]);
  Take(laid[2]);
  // The tray now reads 1, 1, 2, 3: the second item of kind 1 was put in beside the first and
  // pushed the others one slot on.
  Take(laid[3]);
  EXPECT_EQ(laid[3]->realIndexInBox, 1) << "the second A goes after the first";
  EXPECT_EQ(laid[1]->indexInBox, 2);
  EXPECT_EQ(laid[2]->indexInBox, 3);

  level_test::ScopeCounter matches("Match");
  // Called directly because the return value, true for a match, is wanted. The third of the kind
  // goes to slot 2 and pushes kind 2 to slot 3, which is the shown slot expected below.
  EXPECT_TRUE(Manager().AddBox(*laid[4]));
  EXPECT_EQ(Manager().itemBox.size(), 2u);
  EXPECT_EQ(Manager().items.size(), 2u) << "the triple leaves the level's lists at once";
  EXPECT_EQ(Manager().waitForAnim, 1);
  // Two indices are kept on purpose: realIndexInBox is the place in the list after the triple has
  // gone, indexInBox the slot still shown. They agree again once the animation is over.
  EXPECT_EQ(laid[1]->realIndexInBox, 0);
  EXPECT_EQ(laid[1]->indexInBox, 3) << "the shown slot waits for the animation";

  Settle(1.5f);
  EXPECT_EQ(matches.count, 1);
  EXPECT_EQ(laid[1]->indexInBox, 0);
  EXPECT_EQ(laid[2]->indexInBox, 1);
  // Matched items are switched off after their animation.
  EXPECT_FALSE(laid[0]->Owner().ActiveSelf());
  EXPECT_NEAR(glm::distance(laid[1]->Owner().Position(), Manager().SlotPosition(0)), 0.f, 1e-3f);
}

TEST_F(TrayTest, AFirstFlightPassesHighOverThePileAndLandsFlatInItsSlotWithoutAShadow) {
  auto laid = LayOut({1});
  Manager().inGame = true;
  ItemController& item = *laid[0];
  // A tilt on three axes, so that landing flat is the flight's work and not the layout's.
  item.Owner().SetLocalEulerAngles({30, 40, 20});
  // Copied before the take, as the scale to compare with after the item has shrunk by the tuning's
  // itemScaleInBox of 0.8.
  const glm::vec3 scale = item.OriginScale;
  Take(&item);
  // Nine frames are 0.15 s, within the tuning's move time of 0.2 s, so the item is still in the
  // air and still casts its shadow.
  Frame(9);
  EXPECT_GT(item.Owner().Position().y, 10.f) << "raised while it flies";
  EXPECT_TRUE(item.meshRender->castsShadow);
  Settle(0.5f);
  EXPECT_EQ(item.Owner().Position(), Manager().SlotPosition(0));
  EXPECT_FALSE(item.meshRender->castsShadow);
  EXPECT_NEAR(item.Owner().Up().y, 1.f, 1e-4f);
  // The up axis alone would pass for an item still turned about the vertical, so the right axis is
  // checked as well.
  EXPECT_NEAR(item.Owner().Right().x, 1.f, 1e-4f);
  EXPECT_LT(glm::distance(item.Owner().LocalScale(), scale * 0.8f), 1e-4f);
}

TEST_F(TrayTest, ASeventhKindFillsTheTrayAndLoses) {
  auto laid = LayOut({1, 2, 3, 4, 5, 6, 6, 7});
  Manager().inGame = true;
  // The seven taken are 1 to 5 and two of kind 6: the slots are full without three of a kind. The
  // eighth item stays in the pile.
  for (int i : {0, 1, 2, 3, 4, 5, 6}) Take(laid[static_cast<std::size_t>(i)]);
  EXPECT_EQ(Manager().itemBox.size(), 7u);
  EXPECT_FALSE(Manager().inGame) << "a full tray allows no further pick";
  const auto* failed = engine::World::Get().FindComponent<game::LevelFailedPopup>();
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->loseType, game::LevelLoseType::OutBox);
}

TEST_F(TrayTest, AKindCompletedInTheLastSlotMatchesRatherThanLoses) {
  auto laid = LayOut({1, 2, 3, 4, 6, 6, 6});
  Manager().inGame = true;
  // Six slots are filled and two of them hold kind 6, so the next item both fills the last slot
  // and completes its kind.
  for (int i : {0, 1, 2, 3, 4, 5}) Take(laid[static_cast<std::size_t>(i)]);
  EXPECT_TRUE(Manager().inGame);
  // Set by hand because AddBox is called here without the click that would otherwise come first.
  laid[6]->inBox = true;
  EXPECT_TRUE(Manager().AddBox(*laid[6])) << "the seventh slot completes the kind";
  EXPECT_TRUE(Manager().inGame);
  EXPECT_EQ(engine::World::Get().FindComponent<game::LevelFailedPopup>(), nullptr);
}

TEST_F(TrayTest, ThrowingOutReturnsTheTrayToThePileAndAsksForAHintAfterATenthOfASecond) {
  auto laid = LayOut({1, 2, 3});
  Manager().inGame = true;
  Take(laid[0]);
  Take(laid[1]);
  Settle(1);
  // Created after the takes, because a pick asks for a hint as well and would be counted.
  level_test::ScopeCounter hints("CheckHint");
  const glm::vec3 inTray = laid[0]->Owner().Position();
  Manager().CleanBox();
  EXPECT_TRUE(Manager().itemBox.empty());
  EXPECT_FALSE(laid[0]->inBox);
  EXPECT_NEAR(laid[0]->Owner().Position().y, inTray.y + 29, 1e-3f) << "it leaves over the pile";
  EXPECT_TRUE(laid[0]->meshRender->castsShadow);
  // Three frames are 0.05 s and the five more make eight, about 0.13 s, which brackets the tenth
  // of a second.
  Frame(3);
  EXPECT_EQ(hints.count, 0);
  Frame(5);
  EXPECT_EQ(hints.count, 1);
  Settle(2);
  EXPECT_TRUE(laid[0]->InPile()) << "landed, it can be taken again";
  EXPECT_LT(glm::distance(laid[0]->Owner().LocalScale(), laid[0]->OriginScale), 1e-4f) << "at its pile size";
  // Items in the tray stay in the level's list, so throwing them out neither loses nor doubles an
  // entry.
  EXPECT_EQ(Manager().items.size(), 3u);
}

TEST_F(TrayTest, ThrowingOutAfterAFullTrayContinuesTheLevel) {
  auto laid = LayOut({1, 2, 3, 4, 5, 6, 7});
  // Play is started through the manager before the loss, so there is a running level to continue.
  Manager().Play();
  Manager().inGame = true;
  Frame();
  for (ItemController* item : laid) Take(item);
  // Fatal on purpose: without a loss the checks after CleanBox would prove nothing.
  ASSERT_FALSE(Manager().inGame);
  Manager().CleanBox();
  EXPECT_TRUE(Manager().inGame);
  EXPECT_TRUE(Manager().continueFromLose);
}

TEST_F(TrayTest, TheLevelThreeFillNeverPutsAWholeKindIntoTheTray) {
  // Exactly the 24 items that the fill needs. The three of kind 1 would make a match if they were
  // all taken, so the third pick has to be of another kind.
  std::vector<int> kinds(24, 2);
  kinds[12] = kinds[13] = kinds[23] = 1;
  kinds[14] = 3;
  LayOut(kinds);
  Manager().AddItemForTutorial3();
  ASSERT_EQ(Manager().itemBox.size(), 3u);
  EXPECT_EQ(Manager().itemBox[0]->id, 1);
  EXPECT_EQ(Manager().itemBox[1]->id, 1);
  EXPECT_NE(Manager().itemBox[2]->id, 1) << "a third of a kind would match away the tutorial's tray";
  // No match animation was started by the fill.
  EXPECT_EQ(Manager().waitForAnim, 0);

  LayOut({1, 1, 2});
  // Announced before the call that logs it, so the error is expected when it comes.
  testing_support::ExpectLoggedError("needs 24 items");
  Manager().AddItemForTutorial3();
  EXPECT_TRUE(Manager().itemBox.empty()) << "a level too small for the tutorial fills nothing";
}

// The shipped effects over the level, and a burst that each match copies.
TEST_F(TrayTest, AMatchBurstsAtItsMiddleItemAndStartsEveryFeedbackWhileOtherPicksAskForAHintAtOnce) {
  engine::scene::Instantiate("level/effects");
  engine::SceneObject& burst = engine::World::Get().CreateObject("Burst");
  Manager().matchPartical = burst.AddComponent<engine::ParticleSystem>();
  // The source of the copies is inactive and keeps its own place, so the active burst found below
  // is the one made by the match.
  burst.SetActive(false);
  auto laid = LayOut({1, 1, 1});
  Manager().inGame = true;
  level_test::ScopeCounter hints("CheckHint");
  level_test::ScopeCounter vibrations("DoVibrate");
  level_test::ScopeCounter taps("UIVibrate");
  Take(laid[0]);
  Take(laid[1]);
  EXPECT_EQ(hints.count, 2) << "a pick that makes no match asks at once";
  Take(laid[2]);
  EXPECT_EQ(hints.count, 2);
  EXPECT_EQ(taps.count, 3) << "every item taken buzzes";
  // Seven frames are just over a tenth of a second: long enough for the delayed hint, too short
  // for the match's vibration.
  Frame(7);
  EXPECT_EQ(hints.count, 3) << "a match asks a tenth of a second later";
  EXPECT_EQ(vibrations.count, 0);
  Settle(1);
  EXPECT_EQ(vibrations.count, 1);
  int bursts = 0;
  for (auto* copy : engine::World::Get().FindComponents<engine::ParticleSystem>()) {
    // Other particle systems may come with the effects, so the name picks out the copies of this
    // burst.
    if (copy->Owner().Name() != "Burst") continue;
    ++bursts;
    EXPECT_NEAR(glm::distance(copy->Owner().Position(), Manager().SlotPosition(1)), 0.f, 1e-3f) << "at the middle";
  }
  EXPECT_EQ(bursts, 1);
  // Effects keep inactive elements in reserve, so the ones that matter are counted by whether they
  // are active in the hierarchy.
  auto active = [](const auto& shown) {
    int count = 0;
    for (auto* element : shown) count += element->Owner().ActiveInHierarchy() ? 1 : 0;
    return count;
  };
  // The number of butterflies may vary from match to match, as may that of the suns, so a range is
  // checked for each.
  const int butterflies = active(engine::World::Get().FindComponents<game::UIButterflyEffect>(true));
  EXPECT_GE(butterflies, 2);
  EXPECT_LE(butterflies, 3);
  const int suns = active(engine::World::Get().FindComponents<game::UISunButterflyEffect>(true));
  EXPECT_GE(suns, 7);
  EXPECT_LE(suns, 10);
  EXPECT_EQ(active(game::UITileMatchSprite::Ins()->Owner().GetComponentsInChildren<engine::Image>(true)), 1);
}

}  // namespace
