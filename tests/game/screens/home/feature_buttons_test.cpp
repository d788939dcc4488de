/*
 * Checks when the home screen's feature buttons are locked, held back for an animation or shown,
 * and how the custom tabs and pages report a change. Unlock levels come from remote settings,
 * defaults and the game's tuning, and the buttons compare them with the player's completed levels.
 * A newly reached level puts its button in the shared animation queue and starts the marker
 * bouncing. Later tests raise page changes directly and follow them to the level hub, the rating
 * popup and the decorations of a tab. Handles are often wired after a component was created, so
 * several tests switch the object off and on to make it read them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/layout_element.h"
#include "engine/canvas/localized_text.h"
#include "engine/canvas/text.h"
#include "engine/surfaces/popup.h"
#include "framework/player/gatcha/user_gatcha.h"
#include "framework/ui/controls/tabs/ui_tab_content.h"
#include "game/level/collect/feature_unlock_animation.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/meta/settings/rating_popup.h"
#include "game/screens/home/home_fixture.h"
#include "game/screens/home/ui_custom_pages.h"
#include "game/screens/home/ui_custom_tab_item.h"
#include "game/screens/home/ui_daily_puzzle_button.h"
#include "game/screens/home/ui_feature_unlock_noti.h"
#include "game/screens/home/ui_lucky_box_button.h"
#include "game/state/user_property.h"

namespace game {
namespace {

class FeatureButtonsTest : public home_test::HomeTest {
 protected:
  // The completed count is written first because setting the next level is what makes the buttons
  // refresh, and they must find the new count by then. Progress(12) sets 12 completed and level 13
  // next.
  static void Progress(int completed) {
    UserProperty::SetProgressLevel(orvix::StatValue(completed));
    // The buttons follow the next level's stat.
    UserProperty::SetLevel(orvix::StatValue(completed + 1));
  }
  // Looks at the object that holds the inner button, not at the component's own object, which
  // stays active while the feature is locked.
  static bool Shown(const UIBaseFeatureButton& button) { return button.button->Owner().ActiveSelf(); }
  // Returns the animation's own list by reference, so each call sees the current entries. The
  // animation instance must exist.
  static const std::vector<engine::Handle<UIBaseFeatureButton>>& Queue() {
    return FeatureUnlockAnimation::Ins()->animButtonSequences;
  }
};

TEST_F(FeatureButtonsTest, UnlockLevelsComeFromTheRemoteSettingsWithTheirDefaults) {
  EXPECT_EQ(UIBaseFeatureButton::GetFeatureLevelUnlock(FeatureUnlock::DailyPuzzle), 99999)
      << "the tuning has no daily puzzles";
  // The lucky box reads its level from the "daily_login_unlock" setting, as the change to 4
  // further down shows, and 13 is the default when that setting is absent.
  EXPECT_EQ(UIBaseFeatureButton::GetFeatureLevelUnlock(FeatureUnlock::LuckyBox), 13);
  EXPECT_EQ(UIBaseFeatureButton::GetFeatureLevelUnlock(FeatureUnlock::CarRace), 999999);
  EXPECT_EQ(UIBaseFeatureButton::GetFeatureLevelUnlock(FeatureUnlock::FreeAdsReward), 0);
  EXPECT_EQ(UIBaseFeatureButton::GetFeatureLevelUnlock(FeatureUnlock::None), 0);
  remoteInts_["daily_login_unlock"] = 4;
  remoteInts_["daily_puzzle_unlock"] = 6;
  EXPECT_EQ(UIBaseFeatureButton::GetFeatureLevelUnlock(FeatureUnlock::LuckyBox), 4);
  // A remote level of 6 does not open the daily puzzles as long as the tuning has none: the lack
  // of content outranks the setting.
  EXPECT_EQ(UIBaseFeatureButton::GetFeatureLevelUnlock(FeatureUnlock::DailyPuzzle), 99999);
}

TEST_F(FeatureButtonsTest, WithDailyPuzzlesInTheTuningTheirButtonUnlocksAtLevelEleven) {
  // A single entry in dailyPuzzleConfigs is enough to make the feature available. The level then
  // falls from 99999 to the default 11, until a remote value replaces it.
  WriteContent("GameAssets/GameConfig.json", R"({"dailyPuzzleConfigs": [{"day": 1}]})");
  EXPECT_EQ(UIBaseFeatureButton::GetFeatureLevelUnlock(FeatureUnlock::DailyPuzzle), 11);
  remoteInts_["daily_puzzle_unlock"] = 6;
  EXPECT_EQ(UIBaseFeatureButton::GetFeatureLevelUnlock(FeatureUnlock::DailyPuzzle), 6);
}

// Locked: hidden and out of the layout; waiting for its animation: hidden but keeping its place; then shown.
TEST_F(FeatureButtonsTest, AButtonShowsFromItsUnlockLevelAndWaitsHiddenInItsPlaceForItsAnimation) {
  Progress(12);
  UILuckyBoxButton& lucky = Make<UILuckyBoxButton>("Lucky");
  engine::LayoutElement& layout = lucky.Owner().AddComponent<engine::LayoutElement>();
  lucky.layoutElement = engine::Handle<engine::LayoutElement>(layout);
  // The layout element was attached after the button was made, so a refresh is asked for by hand.
  // With 12 levels completed against an unlock level of 13, the button is still locked, although
  // the next level to play is 13.
  lucky.UpdateUI();
  EXPECT_EQ(lucky.levelUnlock, 13);
  EXPECT_FALSE(Shown(lucky));
  EXPECT_TRUE(layout.ignoreLayout);

  // The flag has to be set before the progress changes, because the change itself triggers the
  // refresh. Set afterwards, the button would already have been shown.
  lucky.isPlayAnimation = true;
  Progress(13);
  EXPECT_FALSE(Shown(lucky));
  EXPECT_FALSE(layout.ignoreLayout);

  lucky.isPlayAnimation = false;
  // With the flag cleared, the next change of level brings the button into view. No direct call to
  // UpdateUI is needed.
  Progress(14);
  EXPECT_TRUE(Shown(lucky));
}

// The locked plate names the level the feature opens at, unless it never opens.
TEST_F(FeatureButtonsTest, TheLockedPlateTellsTheUnlockLevel) {
  // Builds a caption with a localized term, attaches it and switches the button's object off and
  // on, since the plate is filled in when the button is enabled and the handle was not there the
  // first time. The parameters are returned as a copy.
  auto plate = [this](auto& button) {
    engine::SceneObject& caption = button.Owner().AddChild("Level");
    caption.AddComponent<engine::RectTransform>();
    caption.AddComponent<engine::Text>();
    auto& localized = caption.AddComponent<engine::LocalizedText>(
        [](engine::LocalizedText& field) { field.term.term = "TXT_LEVEL_SHORT"; });
    button.lockText = engine::Handle<engine::LocalizedText>(localized);
    button.Owner().SetActive(false);
    button.Owner().SetActive(true);
    Frame();
    return button.lockText->parameters;
  };
  UILuckyBoxButton& lucky = Make<UILuckyBoxButton>("Lucky");
  UIDailyPuzzleButton& daily = Make<UIDailyPuzzleButton>("Daily");
  EXPECT_EQ(plate(lucky), (std::map<std::string, std::string>{{"Level", "13"}}));
  // The returned parameters are ignored here. A level of 99999 stands for a feature that does not
  // open, so the caption is expected to be hidden and no number is worth checking.
  plate(daily);
  EXPECT_FALSE(daily.lockText->Owner().ActiveSelf()) << "no daily puzzles in the tuning";
}

TEST_F(FeatureButtonsTest, ReachingAnUnlockLevelExactlyQueuesThatButtonOnceAndBouncesTheMarker) {
  Progress(12);
  UILuckyBoxButton& lucky = Make<UILuckyBoxButton>("Lucky");
  UIDailyPuzzleButton& daily = Make<UIDailyPuzzleButton>("Daily");
  UIFeatureUnlockNoti& noti = Make<UIFeatureUnlockNoti>("Noti", true);
  engine::SceneObject& marker = noti.Owner().AddChild("Marker");
  // The marker is attached after the component was enabled, so the object is switched off and on
  // below for it to take the marker up and hide it.
  noti.notiNode = engine::Handle<engine::SceneObject>(marker);
  noti.Owner().SetActive(false);
  noti.Owner().SetActive(true);
  ASSERT_FALSE(marker.ActiveSelf());

  // At 12 completed levels no button has its unlock level, so the check must leave both the queue
  // and the marker alone.
  UIFeatureUnlockNoti::CheckFeatureUnlock();
  EXPECT_TRUE(Queue().empty());
  EXPECT_FALSE(marker.ActiveSelf());

  // The level is won away from home: the home view and its buttons are switched off meanwhile.
  lucky.Owner().SetActive(false);
  Progress(13);
  UIFeatureUnlockNoti::CheckFeatureUnlock();
  // The second call at the same level must not add the button again, which is why the queue is
  // expected to hold exactly one entry.
  UIFeatureUnlockNoti::CheckFeatureUnlock();
  ASSERT_EQ(Queue().size(), 1u);
  // The button's object is inactive at this point, so the check has to find buttons that are
  // switched off as well.
  EXPECT_EQ(Queue().front().Get(), &lucky);
  EXPECT_TRUE(lucky.isPlayAnimation);
  // Without daily puzzles in the tuning this button's level is 99999, so reaching 13 does not
  // concern it.
  EXPECT_FALSE(daily.isPlayAnimation);
  lucky.Owner().SetActive(true);
  EXPECT_FALSE(Shown(lucky)) << "back home it waits for its animation";
  EXPECT_TRUE(marker.ActiveSelf());
  // The marker is active but starts at scale zero and grows from there. After 60 frames it has
  // reached at least full size, and 20 frames later it is above 1.05, so the motion does not stop
  // once it has grown.
  EXPECT_EQ(marker.LocalScale().x, 0);
  Frame(60);
  EXPECT_GE(marker.LocalScale().x, 1);
  Frame(20);
  EXPECT_GT(marker.LocalScale().x, 1.05f) << "it bounces on";
}

TEST_F(FeatureButtonsTest, NothingIsQueuedWhileADailyPuzzleIsPlayed) {
  // 13 is exactly the lucky box's unlock level, which would normally queue its button. The empty
  // queue is therefore due to the puzzle mode.
  Progress(13);
  Make<UILuckyBoxButton>("Lucky");
  DailyPuzzleDefine::SetDPMode(true);
  UIFeatureUnlockNoti::CheckFeatureUnlock();
  EXPECT_TRUE(Queue().empty());
  DailyPuzzleDefine::SetDPMode(false);
}

TEST_F(FeatureButtonsTest, TheLuckyBoxButtonMarksAClaimWhileABoxIsClosedAndTheTimeOnceAllAreOpen) {
  // The boxes are written before the gatcha is first asked for, and the new-day login below is run
  // before its lucky boxes are read. The set has two boxes, so opening them all takes two distinct
  // ids.
  WriteContent("GameAssets/GatchaAsset.json", R"({"luckyBoxDuration": 1, "luckyBoxes": [
    {"id": 6721, "name": "Two", "boxes": [{"id": 6731, "weight": 1}, {"id": 6732, "weight": 1}]}]})");
  std::shared_ptr<orvix::UserGatcha> gatcha = orvix::UserGatcha::Ins();
  gatcha->UpdateNewDayLogin();
  ASSERT_TRUE(gatcha && gatcha->GetLuckyBoxes());
  Progress(13);
  UILuckyBoxButton& lucky = Make<UILuckyBoxButton>("Lucky");
  engine::SceneObject& claim = lucky.Owner().AddChild("Claim");
  engine::SceneObject& time = lucky.Owner().AddChild("Time");
  lucky.canClaimNode = engine::Handle<engine::SceneObject>(claim);
  lucky.timeNode = engine::Handle<engine::SceneObject>(time);
  // Both nodes were attached after the button was enabled. Switching it off and on makes it choose
  // between them while the boxes are still closed.
  lucky.Owner().SetActive(false);
  lucky.Owner().SetActive(true);
  EXPECT_TRUE(claim.ActiveSelf());
  EXPECT_FALSE(time.ActiveSelf());

  // The first box is opened with 6731 and the other with 6732, so each configured id is used once
  // and no closed box remains.
  for (const auto& box : gatcha->GetLuckyBoxes()->Boxes())
    box->Open(box == gatcha->GetLuckyBoxes()->Boxes()[0] ? 6731 : 6732);
  // The status event is raised by hand on the gatcha, and the button answers it by swapping the
  // claim mark for the time.
  gatcha->Notify({UILuckyBoxButton::kUpdateDailyClaimStatus});
  EXPECT_FALSE(claim.ActiveSelf());
  EXPECT_TRUE(time.ActiveSelf());
}

// What the level hub heard of the room page.
class RoomListener {
 public:
  // Both handlers receive the manager from the broker and ignore it. Only the name of the message
  // and its order matter to the test.
  void OnShow(GameManager&) { heard.emplace_back("ShowRoomTab"); }
  void OnHide(GameManager&) { heard.emplace_back("HideRoomTab"); }
  // Cleared before each step, so a step is compared with its own messages alone.
  std::vector<std::string> heard;
};

TEST_F(FeatureButtonsTest, ThePagesTellTheHubOnlyWhenTheRoomPageIsEnteredOrLeft) {
  RoomListener listener;
  GameBroker::Subscribe("ShowRoomTab", GameBroker::Handler::Bind(listener, &RoomListener::OnShow), false);
  GameBroker::Subscribe("HideRoomTab", GameBroker::Handler::Bind(listener, &RoomListener::OnHide), false);
  engine::SceneObject& bar = testing_support::Find("Canvas").AddChild("Bar");
  // The tab's object is called "ROOM tab" but its content is called "ROOM". The steps expect the
  // bare page name, so the tab takes its name from the content attached here.
  auto tab = [&bar](const std::string& page) {
    engine::SceneObject& content = bar.AddChild(page);
    auto& item = bar.AddChild(page + " tab").AddComponent<UICustomTabItem>();
    item.tabContent = engine::Handle<orvix::UITabContent>(content.AddComponent<orvix::UITabContent>());
    return &item;
  };
  UICustomTabItem* room = tab("ROOM");
  UICustomTabItem* home = tab("HOME");
  UICustomTabItem* shop = tab("SHOP");
  auto& pages = bar.AddComponent<UICustomPages>();

  struct Step {
    UICustomTabItem* page;
    std::vector<std::string> heard;
  };
  // A message belongs to a change across the border of the room page. Entering it from home or
  // shop gives ShowRoomTab and leaving it gives HideRoomTab. Raising the same page again gives
  // nothing, and neither does home to shop, nor the very first page.
  const std::vector<Step> steps = {{home, {}},
                                   {room, {"ShowRoomTab"}},
                                   {room, {}},
                                   {home, {"HideRoomTab"}},
                                   {shop, {}},
                                   {room, {"ShowRoomTab"}},
                                   {shop, {"HideRoomTab"}}};
  for (const Step& step : steps) {
    SCOPED_TRACE(pages.lastTabName + " to " + step.page->Name());
    listener.heard.clear();
    pages.onPageWillChange.Raise(step.page);
    EXPECT_EQ(listener.heard, step.heard);
    EXPECT_EQ(pages.lastTabName, step.page->Name());
  }
  // The last step ended on the shop. If the disabled component still listened, the name would turn
  // to ROOM.
  pages.SetEnabled(false);
  pages.onPageWillChange.Raise(room);
  EXPECT_EQ(pages.lastTabName, "SHOP") << "disabled pages follow nothing";
}

TEST_F(FeatureButtonsTest, TurningToTheHomePageAsksForARatingOnceThePlayerIsPastTheIntroduction) {
  engine::SceneObject& bar = testing_support::Find("Canvas").AddChild("Bar");
  engine::SceneObject& content = bar.AddChild("HOME");
  auto& home = bar.AddChild("HOME tab").AddComponent<UICustomTabItem>();
  home.tabContent = engine::Handle<orvix::UITabContent>(content.AddComponent<orvix::UITabContent>());
  auto& pages = bar.AddComponent<UICustomPages>();
  // Goes over all rating popups found, including inactive ones, and counts one only if the popup
  // component on the same object is visible. A popup that exists but is closed gives false.
  auto ratingShown = [] {
    for (RatingPopup* popup : engine::World::Get().FindComponents<RatingPopup>(true)) {
      if (popup->Owner().GetComponent<engine::Popup>()->IsVisible()) return true;
    }
    return false;
  };

  // The pages hold no tab bar here, so they never come to their first frame; only the popup needs frames.
  auto turnHome = [&] {
    // The component is enabled just long enough to hear the event and disabled again before any
    // frame runs. The 40 frames that follow give a popup time to open.
    pages.SetEnabled(true);
    pages.onPageWillChange.Raise(&home);
    pages.SetEnabled(false);
    Frame(40);
  };

  // Two completed levels are too few to ask and five are enough. The same turn to the home page is
  // made both times, so only the progress differs.
  UserProperty::SetProgressLevel(orvix::StatValue(2));
  turnHome();
  EXPECT_EQ(UserProperty::IsRating().AsInt(), 0) << "still in the introduction";
  EXPECT_FALSE(ratingShown());

  UserProperty::SetProgressLevel(orvix::StatValue(5));
  turnHome();
  // The stat changes from 0 to 1 along with the popup, which records that the question has been
  // put.
  EXPECT_EQ(UserProperty::IsRating().AsInt(), 1);
  EXPECT_TRUE(ratingShown());
}

TEST_F(FeatureButtonsTest, ATabShowsTheDecorationOfItsState) {
  engine::SceneObject& object = testing_support::Find("Canvas").AddChild("Tab");
  auto& item = object.AddComponent<UICustomTabItem>();
  engine::SceneObject& normal = object.AddChild("Normal");
  engine::SceneObject& selected = object.AddChild("Selected");
  item.normalNote = engine::Handle<engine::SceneObject>(normal);
  item.selectedNote = engine::Handle<engine::SceneObject>(selected);
  // Selecting first and deselecting afterwards makes each decoration go through both states, so
  // one that was merely left as created would fail a step.
  for (bool state : {true, false}) {
    item.SetSelected(state);
    EXPECT_EQ(selected.ActiveSelf(), state);
    EXPECT_EQ(normal.ActiveSelf(), !state);
  }
}

}  // namespace
}  // namespace game
