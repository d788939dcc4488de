/*
 * Loads the shipped scene as a player's build or a developer's build and checks how the race can
 * be reached from home. Each test starts with Load, which chooses the profile and so decides
 * whether the developer panel is there. For players the race's button is hidden but keeps running
 * its daily refresh; for developers the panel's button opens the race's play popup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/rect_transform.h"
#include "engine/locale/localization.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/startup/global_config.h"
#include "framework/startup/profile_config.h"
#include "game/game_test.h"
#include "game/meta/race/car_race_play_popup.h"
#include "game/meta/race/ui_car_race_button.h"
#include "game/meta/race/ui_car_race_cheat_button.h"
#include "game/screens/home/ui_cheat_button.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

constexpr const char* kColumn = "UI/MainView/Pages/Contents/HOME/LeftColumn/";

// Home as the shipped game's scene holds it, for a player far past every feature's unlock but the race's.
class RaceHomeTest : public testing_support::GameTest {
 protected:
  // The profile, texts and sounds are in place before the scene loads, so its objects can find
  // them when they start. The levels are set before the main view is switched on, so the view
  // first appears for a player who is already far along. The two frames let it lay itself out.
  void Load(bool cheats) {
    auto profile = std::make_shared<orvix::ProfileConfig>(cheats ? "Developer" : "Release");
    profile->cheatEnabled = cheats;
    orvix::GlobalConfig::Ins()->SetSelectedProfile(profile);
    engine::Localization::Get().Load();
    testing_support::AddGameSounds();
    ASSERT_TRUE(engine::scene::LoadScene("level"));
    UserProperty::SetProgressLevel(orvix::StatValue(500));
    UserProperty::SetLevel(orvix::StatValue(501));
    testing_support::Find("UI/MainView").SetActive(true);
    Frame(2);
  }
  static engine::SceneObject& InColumn(const std::string& name) { return testing_support::Find(kColumn + name); }
};

TEST_F(RaceHomeTest, PlayersNeverSeeTheRaceButtonAndTheColumnClosesUpAroundIt) {
  Load(false);
  engine::SceneObject& race = InColumn("Race");
  // The button's parts are hidden one by one, face and lock plate, because the race's own object
  // has to go on working.
  EXPECT_FALSE(race.Find("Face")->ActiveSelf());
  EXPECT_FALSE(race.Find("Lock")->ActiveSelf()) << "no lock plate for a feature out of reach";
  // Takes the race out of the column's layout, which would otherwise keep an empty place for it.
  EXPECT_TRUE(race.GetComponent<engine::LayoutElement>()->ignoreLayout);
  // Heights grow upwards, so the upper button minus the lower one is positive. A place kept for
  // the race between them would make the distance larger than 130.
  const float daily = InColumn("Daily").GetComponent<engine::RectTransform>()->AnchoredPosition().y;
  const float lucky = InColumn("Lucky").GetComponent<engine::RectTransform>()->AnchoredPosition().y;
  EXPECT_FLOAT_EQ(daily - lucky, 130) << "Lucky stands right under Daily";
  ASSERT_TRUE(UserSaveData::Ins()->carRaceRefreshTime) << "the hidden button still runs the daily refresh";
  EXPECT_EQ(UserSaveData::Ins()->currentStageIndex, 1);
  EXPECT_FALSE(engine::World::Get().FindObject("UI/MainView/Developer"));
}

TEST_F(RaceHomeTest, TheDevelopersCarButtonOpensTheRaceAsItsHomeButtonWould) {
  Load(true);
  // The panel is opened first, as a developer would do, and then its car button is clicked.
  testing_support::Find("UI/MainView/Developer").GetComponent<UICheatButton>()->Toggle();
  engine::SceneObject& developer = testing_support::Find("UI/MainView/Developer/Panel");
  UICarRaceCheatButton* cheat = developer.GetComponentInChildren<UICarRaceCheatButton>();
  ASSERT_NE(cheat, nullptr);
  cheat->button->Click();
  Frame(40);
  auto popups = engine::World::Get().FindComponents<CarRacePlayPopup>(true);
  ASSERT_EQ(popups.size(), 1u);
  // A false value means the popup offers a race to play, not the retry of a lost one.
  EXPECT_FALSE(popups.front()->isRetry);
}

}  // namespace
}  // namespace game
