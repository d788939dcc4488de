#include <gtest/gtest.h>

#include <string>

#include "engine/canvas/rect_transform.h"
#include "engine/locale/localization.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/surfaces/view.h"
#include "game/ads/change_main_view_for_vip.h"
#include "game/ads/ui_ads_banner.h"
#include "game/game_test.h"
#include "game/level/tutorial/tutorial_button_hand.h"
#include "game/meta/fortune/ui_fortune_time.h"
#include "game/meta/settings/popup_button_row.h"
#include "game/meta/shops/ui_purchase.h"
#include "game/screens/results/chest_buttons.h"
#include "game/screens/results/ui_life_button.h"
#include "game/screens/results/ui_play_button.h"
#include "game/state/user_property.h"

namespace game {
namespace {

constexpr const char* kHome = "UI/MainView/";

// The home view as the shipped game's scene holds it.
class HomeSceneTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Localization::Get().Load();
    ASSERT_TRUE(engine::scene::LoadScene("level"));
  }
  template <typename T>
  static T* On(const std::string& path) {
    return testing_support::Find(kHome + path).GetComponent<T>();
  }
};

TEST_F(HomeSceneTest, HomeHoldsTheLevelLivesChestsAndFortuneWidgetsWhereAPlayerMeetsThem) {
  UIPlayButton* play = On<UIPlayButton>("Pages/Contents/HOME/PlayButton");
  ASSERT_NE(play, nullptr);
  EXPECT_TRUE(play->playButton);
  TutorialButtonHand* hand = On<TutorialButtonHand>("Pages/Contents/HOME/PlayButton");
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->buttonRect.Get(), testing_support::Find(std::string(kHome) + "Pages/Contents/HOME/PlayButton")
                                        .GetComponent<engine::RectTransform>());
  UILifeButton* life = On<UILifeButton>("TopBar/LifeButton");
  ASSERT_NE(life, nullptr);
  EXPECT_TRUE(life->button && life->statusICon && life->lockText);
  for (const char* chest : {"Pages/Contents/HOME/LevelChest", "Pages/Contents/HOME/StarChest"}) {
    SCOPED_TRACE(chest);
    UIChestButton* button = On<UIChestButton>(chest);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->button && button->barMask && button->progressText && button->claimNote && button->chest);
  }
  EXPECT_NE(On<UILevelChest>("Pages/Contents/HOME/LevelChest"), nullptr);
  EXPECT_NE(On<UIStarChest>("Pages/Contents/HOME/StarChest"), nullptr);
  EXPECT_NE(On<UIFortuneTime>("TopBar/Fortune/Time"), nullptr);
  EXPECT_NE(testing_support::Find("UI/MainView").GetComponent<UIShowPopup>(), nullptr);
  EXPECT_EQ(engine::World::Get().FindComponents<UIPurchase>(true).size(), 1u) << "one purchase screen for the scene";
}

TEST_F(HomeSceneTest, TheViewMakesRoomForTheBannerAndStartsTheHomeLessonOnceShown) {
  engine::SceneObject& view = testing_support::Find("UI/MainView");
  ChangeMainViewForVip* room = view.GetComponent<ChangeMainViewForVip>();
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(room->gray);
  EXPECT_NE(testing_support::Find("UI/MainView/BannerRoom/Backdrop").GetComponent<UIAdsBanner>(), nullptr);
  const auto& calls = view.GetComponent<engine::View>()->onShowFinish.wired;
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].description, "/TutorialController/Start");
  EXPECT_TRUE(calls[0].target) << "the home lesson's trigger is found";
}

}  // namespace
}  // namespace game
