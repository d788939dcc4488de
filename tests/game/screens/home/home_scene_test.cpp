/*
 * Loads the level scene with the shipped lessons and checks what the home view holds and does.
 * Some tests only read the wiring, by paths below UI/MainView or by components found in the world;
 * others click a button or show the view, let frames run and look at which popup, drawer or lesson
 * has come up. Opening takes time, so those tests run frames between the action and the check.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/locale/localization.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/surfaces/drawer.h"
#include "engine/surfaces/drawers.h"
#include "engine/surfaces/popup.h"
#include "engine/surfaces/popups.h"
#include "engine/surfaces/view.h"
#include "framework/data/actions/action_definition.h"
#include "framework/player/quests/user_quest.h"
#include "framework/player/tutorial/user_tutorial.h"
#include "framework/startup/global_config.h"
#include "framework/startup/profile_config.h"
#include "framework/tutorial/tutorial_manager.h"
#include "framework/ui/quests/quest_progress_drawer.h"
#include "game/ads/break_ads_controller.h"
#include "game/ads/change_main_view_for_vip.h"
#include "game/ads/ui_ads_banner.h"
#include "game/game_test.h"
#include "game/level/play/check_ingame_collect.h"
#include "game/level/play/game_manager.h"
#include "game/level/play/item_controller.h"
#include "game/level/play/item_pool.h"
#include "game/level/tutorial/tutorial_button_hand.h"
#include "game/meta/fortune/fortune_path_popup.h"
#include "game/meta/fortune/ui_fortune_time.h"
#include "game/meta/login/daily_login_popup.h"
#include "game/meta/login/ui_daily_login_status.h"
#include "game/meta/settings/popup_button_row.h"
#include "game/meta/settings/rating_popup.h"
#include "game/meta/settings/setting_popup.h"
#include "game/meta/shops/ui_purchase.h"
#include "game/screens/home/home_lesson_trigger.h"
#include "game/screens/home/ui_cheat_button.h"
#include "game/screens/home/ui_coin_button.h"
#include "game/screens/home/ui_setting_button.h"
#include "game/screens/home/ui_time_scale_cheat_button.h"
#include "game/screens/results/chest_buttons.h"
#include "game/screens/results/ui_life_button.h"
#include "game/screens/results/ui_play_button.h"
#include "game/state/mask_raycast_handler.h"
#include "game/state/purchase_handler.h"
#include "game/state/user_property.h"
#include "game/state/userdata_update_handler.h"
#include "game/ui/widgets/notification_drawer.h"

namespace game {
namespace {

constexpr const char* kHome = "UI/MainView/";

// The home view as the shipped game's scene holds it.
class HomeSceneTest : public testing_support::GameTest {
 protected:
  // The scene is loaded last: the texts, the sounds and the lessons have to be in place before its
  // objects start, and a file written afterwards would come too late for anything read during the
  // load.
  void SetUp() override {
    GameTest::SetUp();
    engine::Localization::Get().Load();
    testing_support::AddGameSounds();
    // The shipped lessons, past the test content set that lies over them.
    std::ifstream lessons(testing_support::ShippedContent() / "GameAssets/TutorialAsset.json");
    std::stringstream text;
    // Streaming the buffer copies the whole file in one step, with its spaces and line breaks.
    text << lessons.rdbuf();
    WriteContent("GameAssets/TutorialAsset.json", text.str());
    ASSERT_TRUE(engine::scene::LoadScene("level"));
  }
  // The path is relative to the home view. An object that is there without the component gives
  // null, which is why the tests assert the pointer before they read through it.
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
  // A reference that is merely set would not do: the hand has to point at the play button's own
  // rect, so the test compares the two pointers.
  EXPECT_EQ(hand->buttonRect.Get(), testing_support::Find(std::string(kHome) + "Pages/Contents/HOME/PlayButton")
                                        .GetComponent<engine::RectTransform>());
  UILifeButton* life = On<UILifeButton>("TopBar/LifeButton");
  ASSERT_NE(life, nullptr);
  // The references convert to bool, so this asks whether the scene has wired all three of them. A
  // gap would otherwise show only when the widget came to use it.
  EXPECT_TRUE(life->button && life->statusICon && life->lockText);
  for (const char* chest : {"Pages/Contents/HOME/LevelChest", "Pages/Contents/HOME/StarChest"}) {
    SCOPED_TRACE(chest);
    UIChestButton* button = On<UIChestButton>(chest);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->button && button->barMask && button->progressText && button->claimNote && button->chest);
  }
  // The loop sees only what the two chests share. These two lines pin which kind sits at which
  // path, so chests swapped in the scene fail here.
  EXPECT_NE(On<UILevelChest>("Pages/Contents/HOME/LevelChest"), nullptr);
  EXPECT_NE(On<UIStarChest>("Pages/Contents/HOME/StarChest"), nullptr);
  EXPECT_NE(On<UIFortuneTime>("Pages/Contents/HOME/RightColumn/FortunePath/Time"), nullptr);
  EXPECT_NE(On<UIShowPopup>("Pages/Contents/HOME/RightColumn/FortunePath"), nullptr);
  EXPECT_EQ(testing_support::Find("UI/MainView").GetComponentsInChildren<UIFortuneTime>(true).size(), 1u)
      << "one fortune count-down at home";
  EXPECT_EQ(engine::World::Get().FindComponents<UIPurchase>(true).size(), 1u) << "one purchase screen for the scene";
}

// Nothing in the code makes these: the scene holds each once, and the purchase screen stays on whatever view shows.
TEST_F(HomeSceneTest, TheSceneHoldsEachServiceThatNoCodeCreatesOnce) {
  // The assertion sits in a lambda, so a failure leaves only the lambda: the remaining services
  // are still checked, and front() is reached only when the list holds exactly one entry.
  auto once = [](auto found, const char* name) {
    SCOPED_TRACE(name);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found.front()->Enabled() && found.front()->Owner().ActiveInHierarchy());
  };
  auto& world = engine::World::Get();
  once(world.FindComponents<CheckIngameCollect>(true), "CheckIngameCollect");
  once(world.FindComponents<UserdataUpdateHandler>(true), "UserdataUpdateHandler");
  once(world.FindComponents<MaskRaycastHandler>(true), "MaskRaycastHandler");
  once(world.FindComponents<PurchaseHandler>(true), "PurchaseHandler");
  once(world.FindComponents<UIPurchase>(true), "UIPurchase");
  // Only the number is checked here; unlike the services above, this one is not required to be
  // enabled and active.
  EXPECT_EQ(world.FindComponents<BreakAdsController>(true).size(), 1u);
  EXPECT_NE(On<UICoinButton>("TopBar/UICurrency - Coin"), nullptr);
}

TEST_F(HomeSceneTest, TheQuestAndNotificationDrawersCanBeFoundByTheirNames) {
  engine::Drawer* quests = engine::Drawers::Find(orvix::QuestProgressDrawer::drawerName);
  ASSERT_NE(quests, nullptr);
  EXPECT_NE(quests->Owner().GetComponent<orvix::QuestProgressDrawer>(), nullptr);
  // The drawer is found by its name while still hidden, so a caller can look it up before its
  // first showing.
  EXPECT_FALSE(quests->IsVisible());
  engine::Drawer* notes = engine::Drawers::Find("Notification");
  ASSERT_NE(notes, nullptr);
  // This drawer even starts on an inactive object, so the lookup by name cannot depend on the
  // object having run.
  EXPECT_FALSE(notes->Owner().ActiveInHierarchy());
  // Never shown, the drawer has made no instance: it is found in the scene.
  NotificationDrawer* note = NotificationDrawer::Ins();
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note, notes->Owner().GetComponent<NotificationDrawer>());
  EXPECT_FALSE(notes->IsVisible());

  note->Show("Lives", "Full again");
  // Show only begins the opening; forty frames give it the time to finish.
  Frame(40);
  EXPECT_TRUE(notes->IsVisible());
  EXPECT_EQ(note->titleText->GetText(), "Lives");
  EXPECT_EQ(note->messText->GetText(), "Full again");
}

// The level's button opens the settings only with items in the pile and no break ad announced. The
// test takes one condition away at a time, with the working case in between, so each refusal has a
// single cause.
TEST_F(HomeSceneTest, HomeAndTheLevelEachHaveASettingsButtonForTheirPlace) {
  UISettingButton* home = On<UISettingButton>("TopBar/Settings");
  ASSERT_NE(home, nullptr);
  EXPECT_FALSE(home->inGame);
  UISettingButton* level = testing_support::Find("UI/InGameView/TopFrame/Pause").GetComponent<UISettingButton>();
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->inGame);

  // While a break ad is announced the level's settings stay shut.
  GameManager* manager = engine::World::Get().FindComponent<GameManager>();
  ASSERT_NE(manager, nullptr);
  Frame(1);  // past the level controller's start, which empties its pile
  // One item from the pool makes the pile non-empty, so the refusal below can come only from the
  // ad flag.
  manager->items.emplace_back(*manager->itemPool->GetItemObject().GetComponent<ItemController>());
  manager->isAboutToShowAds = true;
  level->OnButtonClick();
  Frame(40);
  EXPECT_EQ(SettingPopup::Ins(), nullptr);
  manager->isAboutToShowAds = false;
  level->OnButtonClick();
  Frame(40);
  ASSERT_NE(SettingPopup::Ins(), nullptr);
  EXPECT_TRUE(SettingPopup::Ins()->InGame());
  // The popup has to be gone before the next refusal is tried, or Ins() would still return this
  // one and hide the result.
  SettingPopup::Ins()->Hide();
  Frame(40);

  // So they do once the pile is empty: the won level's result chain is on the way, and leaving would drop it.
  manager->items.clear();
  level->OnButtonClick();
  Frame(40);
  EXPECT_EQ(SettingPopup::Ins(), nullptr);
  // The pile is still empty here, the very state in which the level's button has just refused.
  home->OnButtonClick();
  Frame(40);
  EXPECT_NE(SettingPopup::Ins(), nullptr) << "home's settings do not depend on a level";
}

TEST_F(HomeSceneTest, TheDeveloperPanelIsThereOnlyWhenTheProfileEnablesCheats) {
  // SetUp has already loaded the scene, so both halves choose their profile first and then load it
  // again. This profile is given only a name, so its cheats stay at their default, which has to be
  // off.
  orvix::GlobalConfig::Ins()->SetSelectedProfile(std::make_shared<orvix::ProfileConfig>("Release"));
  constexpr const char* kPlaces[] = {"UI/MainView/Developer", "UI/InGameView/TopFrame/Developer"};
  ASSERT_TRUE(engine::scene::LoadScene("level"));
  // Each goes the first time its view shows.
  for (const char* view : {"UI/MainView", "UI/InGameView"}) testing_support::Find(view).SetActive(true);
  Frame(2);
  for (const char* place : kPlaces) EXPECT_FALSE(engine::World::Get().FindObject(place)) << place;

  auto developer = std::make_shared<orvix::ProfileConfig>("Developer");
  developer->cheatEnabled = true;
  orvix::GlobalConfig::Ins()->SetSelectedProfile(developer);
  ASSERT_TRUE(engine::scene::LoadScene("level"));
  Frame(2);
  for (const char* place : kPlaces) {
    SCOPED_TRACE(place);
    engine::SceneObject& panel = testing_support::Find(std::string(place) + "/Panel");
    // The panel starts closed, and no frame runs between the call and the next check: Toggle has
    // to open it at once.
    EXPECT_FALSE(panel.ActiveSelf());
    testing_support::Find(place).GetComponent<UICheatButton>()->Toggle();
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_NE(panel.GetComponentInChildren<UITimeScaleCheatButton>(), nullptr);
  }
}

TEST_F(HomeSceneTest, TheViewMakesRoomForTheBanner) {
  engine::SceneObject& view = testing_support::Find("UI/MainView");
  ChangeMainViewForVip* room = view.GetComponent<ChangeMainViewForVip>();
  ASSERT_NE(room, nullptr);
  // Only the wiring is read here: the view has its reference to gray and the backdrop carries the
  // banner component. No banner is shown.
  EXPECT_TRUE(room->gray);
  EXPECT_NE(testing_support::Find("UI/MainView/BannerRoom/Backdrop").GetComponent<UIAdsBanner>(), nullptr);
}

TEST_F(HomeSceneTest, TheFortuneButtonWithItsTimerOpensTheFortunePath) {
  Frame();
  testing_support::Find(std::string(kHome) + "Pages/Contents/HOME/RightColumn/FortunePath")
      .GetComponent<engine::Button>()
      ->Click();
  Frame(40);
  int open = 0;
  // A popup can be in the scene without showing, so the loop counts the visible ones rather than
  // those found. Expecting exactly one also catches a click that opens two.
  for (FortunePathPopup* popup : engine::World::Get().FindComponents<FortunePathPopup>(true)) {
    open += popup->Owner().GetComponent<engine::Popup>()->IsVisible() ? 1 : 0;
  }
  EXPECT_EQ(open, 1);
}

TEST_F(HomeSceneTest, TheDailyLoginButtonMarksAWaitingDayAndOpensTheWeek) {
  const std::string button = std::string(kHome) + "Pages/Contents/HOME/LeftColumn/DailyLogin";
  ASSERT_NE(On<UIDailyLoginStatus>("Pages/Contents/HOME/LeftColumn/DailyLogin"), nullptr);
  // The view is made active first, so that the login status on its button gets to run and settle
  // the first state of the mark.
  testing_support::Find("UI/MainView").SetActive(true);
  Frame();
  EXPECT_FALSE(testing_support::Find(button + "/Face/Claim").ActiveSelf()) << "no day has come yet";
  // The action counts one login day. No frame runs before the checks, so the button has to react
  // to the action itself and not on its next update. The claim mark then takes the place of the
  // time.
  orvix::UserQuest::DoAction(orvix::ActionDefinition::LoginDayAction(), 1);
  EXPECT_TRUE(testing_support::Find(button + "/Face/Claim").ActiveSelf());
  EXPECT_FALSE(testing_support::Find(button + "/Face/Time").ActiveSelf());
  // The status component sits on the outer object but the tappable button on its child Face, so
  // the click goes there.
  testing_support::Find(button + "/Face").GetComponent<engine::Button>()->Click();
  Frame(40);
  int open = 0;
  for (DailyLoginPopup* popup : engine::World::Get().FindComponents<DailyLoginPopup>(true)) {
    open += popup->Owner().GetComponent<engine::Popup>()->IsVisible() ? 1 : 0;
  }
  EXPECT_EQ(open, 1);
}

// A player in the introduction passes home on the way into the next level: the home lesson waits for the home that
// stays.
TEST_F(HomeSceneTest, ShowingHomeStartsItsLessonOnlyOnceThePlayerIsPastTheIntroduction) {
  engine::SceneObject& view = testing_support::Find("UI/MainView");
  const auto& calls = view.GetComponent<engine::View>()->onShowFinish.wired;
  // The scene wires exactly one call to the end of the view's showing. A lost or doubled call is
  // caught here, before the behaviour is tried.
  ASSERT_EQ(calls.size(), 1u);
  HomeLessonTrigger* lesson = view.GetComponent<HomeLessonTrigger>();
  ASSERT_NE(lesson, nullptr);
  // Marked as played before any frame runs, so that it cannot be the lesson found playing in the
  // checks below.
  orvix::UserTutorial::Ins()->tutorialPlayeds.push_back(1001);  // the first level's lesson
  Frame();
  orvix::TutorialManager* manager = orvix::TutorialManager::Lookup();
  ASSERT_NE(manager, nullptr);

  engine::View& home = *view.GetComponent<engine::View>();
  // Level 4 still counts as the introduction and level 5 is the first past it, so the two halves
  // of the test lie on either side of the border.
  UserProperty::SetProgressLevel(orvix::StatValue(4));
  home.Show(true);
  Frame(3);
  EXPECT_FALSE(manager->IsTutorialPlaying());
  // Home is hidden again so that the second Show is a new showing, not a call on a view already
  // up.
  home.Hide(true);
  Frame();

  // Under popups, it waits for a calm home.
  UserProperty::SetProgressLevel(orvix::StatValue(5));
  // Two popups go up so that closing just one shows what the lesson waits for: with the rating
  // gone and the settings still there, nothing may start.
  RatingPopup* rating = RatingPopup::Show();
  ASSERT_NE(rating, nullptr);
  ASSERT_NE(SettingPopup::Show(false), nullptr);
  home.Show(true);
  Frame(30);
  EXPECT_FALSE(manager->IsTutorialPlaying());
  rating->Owner().GetComponent<engine::Popup>()->Hide(true);
  Frame(30);
  EXPECT_FALSE(manager->IsTutorialPlaying()) << "the settings are still up";
  engine::Popups::HideAll(true);
  Frame(3);
  // Home is not shown a second time: the lesson has waited since the last Show and starts by
  // itself within three frames of the last popup going.
  EXPECT_TRUE(manager->IsPlaying(1000));
}

}  // namespace
}  // namespace game
