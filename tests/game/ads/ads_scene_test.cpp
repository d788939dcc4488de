/*
 * Loads the level scene and checks how the ad components are wired in it: their number, the
 * objects they refer to, and the popup that the free coins button opens. Nothing is built by hand,
 * so a renamed node or a lost reference in the scene shows up here.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/canvas/button.h"
#include "engine/locale/localization.h"
#include "engine/runtime/services.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/surfaces/popup.h"
#include "game/ads/break_ads_controller.h"
#include "game/ads/change_size_for_vip.h"
#include "game/ads/ui_ads_popup.h"
#include "game/ads/ui_banner_bg.h"
#include "game/ads/ui_currency_ads_reward.h"
#include "game/game_test.h"

namespace game {
namespace {

// The ad pieces as the shipped game's scene places them.
class AdsSceneTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Localization::Get().Load();
    testing_support::AddGameSounds();
    ASSERT_TRUE(engine::scene::LoadScene("level"));
  }
};

TEST_F(AdsSceneTest, TheLevelHoldsOneBreakComponentAndKeepsTheBannerStrip) {
  EXPECT_EQ(engine::World::Get().FindComponents<BreakAdsController>(true).size(), 1u);
  engine::SceneObject& view = testing_support::Find("UI/InGameView");
  ChangeSizeForVip* room = view.GetComponent<ChangeSizeForVip>();
  ASSERT_NE(room, nullptr);
  // The room component must resize the view it sits on, so its reference has to be the view's own
  // rectangle.
  EXPECT_EQ(room->rt.Get(), view.GetComponent<engine::RectTransform>());
  UIBannerBG* backdrop = view.GetComponent<UIBannerBG>();
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->gray.Get(), &testing_support::Find("UI/InGameView/BannerRoom"));
}

TEST_F(AdsSceneTest, HomesFreeCoinsButtonOpensTheVideoCoinsPopup) {
  // The button lies inside the main view, so that view is switched on and given a frame before the
  // click.
  testing_support::Find("UI/MainView").SetActive(true);
  Frame();
  testing_support::Find("UI/MainView/Pages/Contents/HOME/RightColumn/FreeCoins")
      .GetComponent<engine::Button>()
      ->Click();
  // Leaves the popup time to open before its visibility is read.
  Frame(40);
  int open = 0;
  for (UIAdsPopup* popup : engine::World::Get().FindComponents<UIAdsPopup>(true)) {
    // The search can return popups that are not on screen, so hidden ones are skipped. The count
    // after the loop makes the test fail if none was open.
    if (!popup->Owner().GetComponent<engine::Popup>()->IsVisible()) continue;
    ++open;
    UICurrencyAdsReward* coins = popup->Owner().GetComponent<UICurrencyAdsReward>();
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->uIRewardAdsButton && coins->adsAmountText && coins->adsButton);
    EXPECT_EQ(coins->currencyId.id, 1001);
  }
  EXPECT_EQ(open, 1);
}

}  // namespace
}  // namespace game
