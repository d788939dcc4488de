#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/audio/audio_test_clips.h"
#include "engine/audio/sound_database.h"
#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/locale/localization.h"
#include "engine/runtime/services.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/surfaces/popup.h"
#include "engine/surfaces/view.h"
#include "framework/player/tutorial/user_tutorial.h"
#include "framework/tutorial/tutorial_manager.h"
#include "game/ads/change_main_view_for_vip.h"
#include "game/ads/ui_ads_banner.h"
#include "game/game_test.h"
#include "game/level/tutorial/tutorial_button_hand.h"
#include "game/meta/fortune/fortune_path_popup.h"
#include "game/meta/fortune/ui_fortune_time.h"
#include "game/meta/settings/popup_button_row.h"
#include "game/meta/shops/ui_purchase.h"
#include "game/screens/home/home_lesson_trigger.h"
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
    engine::SoundDatabase music;
    music.Add("level", {.clips = {audio_test::MakeClip(0.5)}});
    engine::Audio().AddDatabase("Music", std::move(music));
    engine::SoundDatabase sfx;
    sfx.Add("popup_open", {.clips = {audio_test::MakeClip(0.1)}});
    engine::Audio().AddDatabase("Sfx", std::move(sfx));
    // The shipped lessons, past the test content set that lies over them.
    std::ifstream lessons(testing_support::ShippedContent() / "GameAssets/TutorialAsset.json");
    std::stringstream text;
    text << lessons.rdbuf();
    WriteContent("GameAssets/TutorialAsset.json", text.str());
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
  EXPECT_NE(On<UIShowPopup>("TopBar/Fortune"), nullptr);
  EXPECT_EQ(engine::World::Get().FindComponents<UIPurchase>(true).size(), 1u) << "one purchase screen for the scene";
}

TEST_F(HomeSceneTest, TheViewMakesRoomForTheBanner) {
  engine::SceneObject& view = testing_support::Find("UI/MainView");
  ChangeMainViewForVip* room = view.GetComponent<ChangeMainViewForVip>();
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(room->gray);
  EXPECT_NE(testing_support::Find("UI/MainView/BannerRoom/Backdrop").GetComponent<UIAdsBanner>(), nullptr);
}

TEST_F(HomeSceneTest, TheFortuneButtonBesideTheTimerOpensTheFortunePath) {
  Frame();
  testing_support::Find(std::string(kHome) + "TopBar/Fortune/Button").GetComponent<engine::Button>()->Click();
  Frame(40);
  int open = 0;
  for (FortunePathPopup* popup : engine::World::Get().FindComponents<FortunePathPopup>(true)) {
    open += popup->Owner().GetComponent<engine::Popup>()->IsVisible() ? 1 : 0;
  }
  EXPECT_EQ(open, 1);
}

// A player in the introduction passes home on the way into the next level: the home lesson waits for the home that
// stays.
TEST_F(HomeSceneTest, ShowingHomeStartsItsLessonOnlyOnceThePlayerIsPastTheIntroduction) {
  engine::SceneObject& view = testing_support::Find("UI/MainView");
  const auto& calls = view.GetComponent<engine::View>()->onShowFinish.wired;
  ASSERT_EQ(calls.size(), 1u);
  HomeLessonTrigger* lesson = view.GetComponent<HomeLessonTrigger>();
  ASSERT_NE(lesson, nullptr);
  orvix::UserTutorial::Ins()->tutorialPlayeds.push_back(1001);  // the first level's lesson
  Frame();
  orvix::TutorialManager* manager = orvix::TutorialManager::Lookup();
  ASSERT_NE(manager, nullptr);

  UserProperty::SetProgressLevel(orvix::StatValue(4));
  view.GetComponent<engine::View>()->onShowFinish.Raise();
  Frame(3);
  EXPECT_FALSE(manager->IsTutorialPlaying());

  UserProperty::SetProgressLevel(orvix::StatValue(5));
  view.GetComponent<engine::View>()->onShowFinish.Raise();
  Frame(3);
  EXPECT_TRUE(manager->IsPlaying(1000));
}

}  // namespace
}  // namespace game
