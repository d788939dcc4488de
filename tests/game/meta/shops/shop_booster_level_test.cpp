/*
 * Opens the booster shop over a running level and counts the Pause and Resume notices, with no
 * start popup showing and then with each of the two kinds.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "game/level/play/level_fixture.h"
#include "game/meta/shops/shop_booster_popup.h"
#include "game/screens/results/level_play_popup.h"

namespace game {
namespace {

constexpr int kHintId = 1004;

class ShopBoosterLevelTest : public level_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    LoadLevel(level_test::Tuning());
  }
};

struct HoldCase {
  bool levelStart;
  bool dailyStart;
  int holds;  // pauses, then resumes, of the level
};

TEST_F(ShopBoosterLevelTest, TheShopHoldsTheRunningLevelOnlyWhenNoStartPopupShows) {
  // One start popup of either kind is enough to keep the shop from pausing, so in the last two
  // cases inGame stays true throughout.
  const HoldCase cases[] = {{false, false, 1}, {true, false, 0}, {false, true, 0}};
  LayOut({1, 1, 1});
  Manager().Play();
  Manager().inGame = true;
  for (const HoldCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level start " << c.levelStart << ", daily start " << c.dailyStart);
    SetStartPopupShown(c.levelStart, false);
    SetStartPopupShown(c.dailyStart, true);
    // New counters in each pass, made before the shop opens, count the notices of that one visit.
    level_test::ScopeCounter paused("Pause");
    level_test::ScopeCounter resumed("Resume");
    engine::Handle<ShopBoosterPopup> shop(ShopBoosterPopup::Show(kHintId, "unused"));
    ASSERT_TRUE(shop);
    Settle(1);
    EXPECT_EQ(paused.count, c.holds);
    EXPECT_EQ(Manager().inGame, c.holds == 0);
    shop->Hide();
    Settle(1);
    EXPECT_EQ(resumed.count, c.holds);
    EXPECT_TRUE(Manager().inGame);
  }
  // Clears both flags, as the last case leaves the daily one set.
  SetStartPopupShown(false, false);
  SetStartPopupShown(false, true);
}

}  // namespace
}  // namespace game
