/*
 * Tests the sets of tiles that unlock at certain levels: which set is next and which came before,
 * how far the bar stands between them, and the popups shown after a win. The controller works from
 * the player's level, so a test sets that level before it asks for a set or shows a popup. After a
 * win the progress popup comes first; its button leads to a claim popup if the win reaches the
 * next set, and otherwise straight to the level's reward. The popup tests let game time pass to
 * follow the animations.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/meta/meta_fixture.h"
#include "game/meta/tiles/new_content_controller.h"
#include "game/meta/tiles/new_content_popup.h"
#include "game/meta/tiles/ui_new_tiles.h"
#include "game/screens/results/level_reward_popup.h"
#include "game/state/user_property.h"

namespace game {
namespace {

class NewTilesTest : public meta_test::MetaTest {
 protected:
  static std::vector<NewContentPopup*> Popups() { return engine::World::Get().FindComponents<NewContentPopup>(true); }
  static std::size_t Rewards() { return engine::World::Get().FindComponents<LevelRewardPopup>(true).size(); }
  // Read from the text under the button, because the button says Next on the bar and Claim on the
  // tiles.
  static std::string NextLabel(NewContentPopup& popup) {
    return popup.nextButton->Owner().GetComponentInChildren<engine::Text>(true)->GetText();
  }
};

struct UnlockCase {
  int level;
  const char* next;      // the set's name, "" for none
  const char* previous;  // likewise
};

TEST_F(NewTilesTest, TheNextSetIsTheNearestAboveTheLevelAndThePreviousTheNearestBelowIt) {
  // The rows step across the unlock levels: at 9 Second is still ahead, at 10 it is already the
  // previous set, so a set at the player's own level counts as reached. Once no set lies ahead, as
  // at 35 and 99, the previous one comes back empty too.
  const UnlockCase cases[] = {
      {0, "First", ""},        {1, "Second", "First"}, {9, "Second", "First"}, {10, "Third", "Second"},
      {19, "Third", "Second"}, {20, "Last", "Third"},  {35, "", ""},           {99, "", ""},
  };
  NewContentController& controller = *NewContentController::Ins();
  for (const UnlockCase& unlock : cases) {
    SCOPED_TRACE(unlock.level);
    UserProperty::SetLevel(unlock.level);
    std::shared_ptr<UnlockTileConfig> next = controller.GetUnlockTileConfig();
    std::shared_ptr<UnlockTileConfig> previous = controller.GetPreUnlockTileConfig();
    EXPECT_EQ(next ? next->name : "", unlock.next);
    EXPECT_EQ(previous ? previous->name : "", unlock.previous);
    EXPECT_EQ(controller.CheckUnlockTile(), next != nullptr);
  }
}

TEST_F(NewTilesTest, TheNextSetIsLookedUpAgainOnlyWhenTheLevelChanges) {
  NewContentController& controller = *NewContentController::Ins();
  UserProperty::SetLevel(12);
  std::shared_ptr<UnlockTileConfig> first = controller.GetUnlockTileConfig();
  // Clearing the stored set while the level stays at 12 exposes the cache: the check says no
  // although a set lies ahead. Level 13 has the same next set as 12, so getting the first pointer
  // back proves a new lookup.
  controller.lastTileUnlockConfig = nullptr;
  EXPECT_FALSE(controller.CheckUnlockTile()) << "the same level answers from the cache";
  UserProperty::SetLevel(13);
  EXPECT_EQ(controller.GetUnlockTileConfig(), first);
}

struct ProgressCase {
  int level;
  int previous;  // -1: none
  int next;
  // Shares of the bar from 0 to 1, before and after the won level is counted.
  float last, reached;
};

TEST_F(NewTilesTest, TheBarMeasuresTheWonLevelFromTheSetBeforeTowardTheNext) {
  // The bar runs from the previous set's level to the next one's. Level 12 between 10 and 20
  // stands at (12 - 10) / 10 = 0.2, and with the won level counted at (13 - 10) / 10 = 0.3. With
  // no previous set, or one at level 0, it starts from level 1: 3 toward 5 gives (3 - 1) / 4 =
  // 0.5, then 0.75.
  const ProgressCase cases[] = {
      {12, 10, 20, 0.2f, 0.3f}, {19, 10, 20, 0.9f, 1.f}, {10, 10, 20, 0.f, 0.1f},
      {3, -1, 5, 0.5f, 0.75f},  {3, 0, 5, 0.5f, 0.75f},  {1, 1, 5, 0.f, 0.25f},
  };
  UINewTiles& view = engine::World::Get().CreateObject("Tiles").AddComponent<UINewTiles>();
  for (const ProgressCase& bar : cases) {
    SCOPED_TRACE(bar.level);
    UserProperty::SetLevel(bar.level);
    view.unlockTileConfig = std::make_shared<UnlockTileConfig>();
    view.unlockTileConfig->level = bar.next;
    // Cleared first because the rows share one view, which would otherwise keep the previous set
    // of the row before.
    view.preUnlockTileConfig = nullptr;
    if (bar.previous >= 0) {
      view.preUnlockTileConfig = std::make_shared<UnlockTileConfig>();
      view.preUnlockTileConfig->level = bar.previous;
    }
    UINewTiles::Progress progress = view.ComputeProgress();
    EXPECT_FLOAT_EQ(progress.last, bar.last);
    EXPECT_FLOAT_EQ(progress.next, bar.reached);
  }
}

TEST_F(NewTilesTest, WinningTheLevelBeforeASetFillsTheBarAndLeadsToTheSetsTiles) {
  LoadUi();
  // One short of the set at 20, so the bar starts at 9 / 10 and this win fills it.
  UserProperty::SetLevel(19);
  NewContentPopup* progress = NewContentPopup::Show(NewContentType::NewTilesProgress);
  Frame();
  UINewTiles& view = *progress->uiNewTiles;
  EXPECT_TRUE(view.newTileProgressGroup->ActiveSelf());
  EXPECT_FALSE(view.newTileClaimGroup->ActiveSelf());
  EXPECT_EQ(view.progressFillText->GetText(), "90%");
  EXPECT_FALSE(progress->nextButton->Owner().ActiveSelf());
  // 0.4 seconds is still inside the wait. The next 1.2 bring the total to 1.6, when the bar is
  // full, and a further 0.6 to 2.2, when the button has come in.
  Seconds(0.4f);
  EXPECT_EQ(view.progressFillText->GetText(), "90%") << "the bar waits half a second";
  Seconds(1.2f);
  EXPECT_EQ(view.progressFillText->GetText(), "100%");
  EXPECT_FLOAT_EQ(view.progressFillImage->fillAmount, 1.f);
  Seconds(0.6f);
  EXPECT_TRUE(Shown(&progress->nextButton->Owner()));
  EXPECT_EQ(NextLabel(*progress), "Next");

  progress->nextButton->Click();
  Seconds(0.5f);
  // Looked up afresh and not through the progress pointer: exactly one popup may be left, and it
  // must be the claim.
  std::vector<NewContentPopup*> open = Popups();
  ASSERT_EQ(open.size(), 1u);
  NewContentPopup& claim = *open.front();
  EXPECT_EQ(claim.newContentType, NewContentType::NewTilesClaim);
  UINewTiles& tiles = *claim.uiNewTiles;
  EXPECT_TRUE(tiles.newTileClaimGroup->ActiveSelf());
  ASSERT_EQ(tiles.uiElementLs.size(), 3u) << "the one authored tile is copied for the set's three";
  const char* faces[] = {"tile_donut", "tile_fox", "tile_whale"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(tiles.uiElementLs[i]->elementIcon->Sprite(), faces[i]);
  // The tiles grow one after another: half a second after the click the first has begun, the third
  // is still at scale 0 and the effect has not started.
  EXPECT_GT(tiles.uiElementLs[0]->Owner().LocalScale().x, 0.f) << "the first tile is on its way in";
  EXPECT_EQ(tiles.uiElementLs[2]->Owner().LocalScale().x, 0.f) << "the last one waits its turn";
  EXPECT_FALSE(tiles.unlockEffect->ActiveSelf());

  Seconds(2.5f);
  for (const auto& tile : tiles.uiElementLs) EXPECT_TRUE(Shown(&tile->Owner()));
  EXPECT_TRUE(tiles.unlockEffect->ActiveSelf());
  EXPECT_TRUE(Shown(&claim.nextButton->Owner()));
  EXPECT_EQ(NextLabel(claim), "Claim");
  EXPECT_EQ(Rewards(), 0u) << "neither the bar nor the set has led to the reward yet";
  claim.nextButton->Click();
  Seconds(0.5f);
  EXPECT_TRUE(Popups().empty()) << "the claim leads on to the level's reward, not to another set";
  EXPECT_EQ(Rewards(), 1u);
}

TEST_F(NewTilesTest, AnyOtherWinGoesOnFromTheBarWithoutTheClaim) {
  LoadUi();
  UserProperty::SetLevel(12);
  NewContentPopup* progress = NewContentPopup::Show(NewContentType::NewTilesProgress);
  // Long enough for the wait, the fill and the button's entrance. The bar stops at 30%, short of
  // the set at 20, so there is nothing to claim.
  Seconds(2.5f);
  EXPECT_EQ(progress->uiNewTiles->progressFillText->GetText(), "30%");
  EXPECT_EQ(Rewards(), 0u);
  progress->nextButton->Click();
  Seconds(0.5f);
  EXPECT_TRUE(Popups().empty());
  EXPECT_EQ(Rewards(), 1u) << "the level's reward follows the bar";
}

}  // namespace
}  // namespace game
