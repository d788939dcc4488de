/*
 * Runs the cheat panel, its keys and its buttons in the loaded level scene, with cheats enabled or
 * not. Load selects a profile before it loads the scene, so the scene's objects find the choice
 * made when they start. Tests then act through shortcut keys, button clicks and text fields, or
 * call GameCheat directly, and read the results from the currencies, the user properties and the
 * save data. Since those hold the player's state, checks of a gain compare with a value read just
 * before the action.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_field.h"
#include "engine/core/time.h"
#include "engine/locale/localization.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/surfaces/ui_events.h"
#include "framework/startup/global_config.h"
#include "framework/startup/profile_config.h"
#include "game/game_test.h"
#include "game/level/cheats/cheat_panel.h"
#include "game/level/cheats/cheat_win_in_game.h"
#include "game/level/cheats/game_cheat.h"
#include "game/level/cheats/ui_cheat_value_buttons.h"
#include "game/level/config/meta_records.h"
#include "game/meta/race/car_race_controller.h"
#include "game/state/currency_facade.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

// Tap and Type put this in front of their paths, so a test names just the part below the panel's
// body.
constexpr const char* kBody = "UI/Cheats/Panel/Panel/Body/";

// The shipped scene under a developer or a release profile.
class CheatsSceneTest : public testing_support::GameTest {
 protected:
  void Load(bool cheats) {
    engine::Localization::Get().Load();
    testing_support::AddGameSounds();
    auto profile = std::make_shared<orvix::ProfileConfig>(cheats ? "Developer" : "Release");
    profile->cheatEnabled = cheats;
    // The profile has to be selected before the scene loads; the same scene drops or keeps its
    // cheat objects by it.
    orvix::GlobalConfig::Ins()->SetSelectedProfile(profile);
    ASSERT_TRUE(engine::scene::LoadScene("level"));
    Frame(2);
  }
  void Press(char letter) {
    engine::CanvasSystem::Get().Input().PressShortcut(letter);
    Frame();
  }
  static engine::SceneObject& Panel() { return testing_support::Find("UI/Cheats/Panel"); }
  static void Tap(const std::string& path) {
    // The click event is raised on the button itself, with no pointer position or hit test
    // involved, so layout does not affect these tests.
    testing_support::Find(kBody + path).GetComponent<engine::Button>()->onClick.Raise();
  }
  static void Type(const std::string& path, const std::string& text) {
    testing_support::Find(kBody + path).GetComponent<engine::TextField>()->SetText(text);
  }
};

TEST_F(CheatsSceneTest, WithoutCheatsNoCheatObjectStaysActiveAndNoKeyActs) {
  Load(false);
  // The views are switched on so that the cheat objects under them get the chance to start and
  // take themselves away.
  for (const char* view : {"UI/MainView", "UI/InGameView"}) testing_support::Find(view).SetActive(true);
  Frame(2);
  EXPECT_EQ(GameCheat::Ins(), nullptr);
  // The cheat root stays in the scene but inactive, whereas the two Developer objects can no
  // longer be found at all.
  EXPECT_FALSE(testing_support::Find("UI/Cheats").ActiveSelf());
  for (const char* place : {"UI/MainView/Developer", "UI/InGameView/TopFrame/Developer"}) {
    EXPECT_FALSE(engine::World::Get().FindObject(place)) << place;
  }
  EXPECT_TRUE(engine::World::Get().FindComponents<CheatWinInGame>(true).empty());
  const double coins = Coin::Value();
  // With cheats enabled, t changes the time scale and c opens the panel. The scale, the panel and
  // the coins are checked after all four keys.
  for (char key : {'t', 'c', 'w', 'e'}) Press(key);
  EXPECT_EQ(engine::time::Scale(), 1);
  EXPECT_FALSE(Panel().ActiveInHierarchy());
  EXPECT_EQ(Coin::Value(), coins);
}

TEST_F(CheatsSceneTest, ThePanelOpensOnCAndEitherSpellingOfTheLevelEventHidesIt) {
  Load(true);
  ASSERT_NE(GameCheat::Ins(), nullptr);
  EXPECT_FALSE(Panel().ActiveSelf()) << "it starts hidden";
  for (const char* event : {"GoToInGame", "GoToIngame"}) {
    SCOPED_TRACE(event);
    // The event of the previous pass hid the panel, so each spelling has to start by opening it
    // again.
    Press('c');
    ASSERT_TRUE(Panel().ActiveSelf());
    engine::UIEvents::Send(event);
    EXPECT_FALSE(Panel().ActiveSelf());
  }
}

TEST_F(CheatsSceneTest, TheTimeKeyGoesToEightAndBackToOne) {
  Load(true);
  Press('t');
  EXPECT_EQ(engine::time::Scale(), 8);
  Press('t');
  EXPECT_EQ(engine::time::Scale(), 1);
  // From half speed the key returns to 1 and does not jump to 8, so a slowed game is first brought
  // back to normal.
  engine::time::SetScale(0.5f);
  Press('t');
  EXPECT_EQ(engine::time::Scale(), 1);
  // A letter typed into the panel's field is no shortcut.
  GameCheat::Ins()->CheatButton();
  Frame();
  // The scale is 1 at this point, so a key press that still counted as a shortcut would show as 8.
  engine::CanvasSystem::Get().Input().SetFocus(&testing_support::Find(std::string(kBody) + "LevelInput"));
  Press('t');
  EXPECT_EQ(engine::time::Scale(), 1);
}

TEST_F(CheatsSceneTest, ThePanelsButtonsGiveAndSetWhatTheySay) {
  Load(true);
  GameCheat::Ins()->CheatButton();
  Frame();
  const double coins = Coin::Value();
  Tap("Coins");
  EXPECT_EQ(Coin::Value(), coins + 1000);
  const double hints = Hint::Value();
  Tap("Boosters");
  EXPECT_EQ(Hint::Value(), hints + 10);

  // Lives are emptied first; had they been full already, a button that did nothing would pass.
  Life::SetValue(0);
  Tap("Lives");
  EXPECT_EQ(Life::Value(), Life::GetCurrency()->MaxValue());

  // The amount field: spaces are dropped, an empty field applies the button's own value, other text nothing.
  Type("AmountInput", "1 000");
  Tap("SetCoins");
  EXPECT_EQ(Coin::Value(), 1000);
  // The coins stay at the 1000 set just before. Reading the leading digits and ignoring the rest
  // would give 12.
  Type("AmountInput", "12a");
  Tap("SetCoins");
  EXPECT_EQ(Coin::Value(), 1000);
  // An empty field is not an error: this button's own value is 0, so the coins drop from 1000 to
  // 0.
  Type("AmountInput", "");
  Tap("SetCoins");
  EXPECT_EQ(Coin::Value(), 0);
  EXPECT_EQ(testing_support::Find(std::string(kBody) + "SetCoins/Label").GetComponent<engine::Text>()->GetText(),
            "Set - Coin");

  ASSERT_TRUE(Panel().GetComponent<CheatPanel>()->levelPlayButton) << "the jump shows the new level on home's button";
  Type("LevelInput", "42");
  Tap("GoToLevel");
  EXPECT_EQ(UserProperty::Level().AsInt(), 42);
  Type("LevelInput", "forty");
  Tap("GoToLevel");
  EXPECT_EQ(UserProperty::Level().AsInt(), 42);

  // The jump above left the level at 42, so the step gives 43. Progress is kept separately and is
  // compared with its own earlier value.
  const int progress = UserProperty::ProgressLevel().AsInt();
  Tap("NextLevel");
  EXPECT_EQ(UserProperty::Level().AsInt(), 43);
  EXPECT_EQ(UserProperty::ProgressLevel().AsInt(), progress + 1);
}

TEST_F(CheatsSceneTest, TheDailyMonthCountsEachDayOnceAndTheResetEmptiesIt) {
  Load(true);
  GameCheat& cheat = *GameCheat::Ins();
  UserSaveData& save = *UserSaveData::Ins();
  const engine::DateTime today = engine::time::Now();
  // One day is completed beforehand and the cheat then runs twice, so the same days are completed
  // again and again. Counting each completion would give more than 31.
  save.DPCompleteDay(today, 3);
  cheat.CheatDailyPuzzle();
  cheat.CheatDailyPuzzle();
  EXPECT_EQ(save.DPGetDaysCompleted(today), 31);

  // Coins, stars and the rating get values other than their reset ones, so that each check after
  // the reset can fail.
  Coin::SetValue(500);
  save.star = 7;
  UserProperty::SetIsRating(1);
  cheat.CheatReset();
  EXPECT_EQ(Coin::Value(), 0);
  EXPECT_EQ(Life::Value(), 0);
  EXPECT_EQ(save.star, 0);
  EXPECT_EQ(save.DPGetDaysCompleted(today), 0);
  EXPECT_EQ(UserProperty::IsRating().AsInt(), 0);
  // The reset does not clear everything to zero: the rating level goes to 10.
  EXPECT_EQ(UserProperty::LevelRating().AsInt(), 10);
}

TEST_F(CheatsSceneTest, ThePanelsCarButtonMovesThePlayersCarThreePointsUpToTheFinish) {
  Load(true);
  UserSaveData& save = *UserSaveData::Ins();
  int raised = 0;
  CarRaceController::Ins()->OnUpdateRaceStatus.Add([&raised] { ++raised; });
  // The cases are a full step, 1 + 3 = 4, a step that lands on the finish, 2 + 3 = 5, and a car
  // already there, where 5 + 3 = 8 is held at 5.
  for (auto [from, to] : {std::pair{1, 4}, std::pair{2, 5}, std::pair{5, 5}}) {
    SCOPED_TRACE(from);
    auto bot = std::make_shared<CarRaceData>();
    bot->isBot = true;
    bot->currentRaceTrackPoint = 0;
    auto player = std::make_shared<CarRaceData>();
    player->currentRaceTrackPoint = from;
    // The bot comes first in the list, so a button that moved the first entry instead of the
    // player's would fail both checks.
    save.carRacePlayerDatas = std::vector{bot, player};
    Tap("Car");
    EXPECT_EQ(player->currentRaceTrackPoint, to);
    EXPECT_EQ(bot->currentRaceTrackPoint, 0);
  }
  // The event is raised for the third case too, although the car at the finish did not change its
  // place.
  EXPECT_EQ(raised, 3) << "the race hears of every move";
}

TEST_F(CheatsSceneTest, AStatButtonWithoutAStatStillAppliesItsDepends) {
  Load(true);
  engine::SceneObject& object = testing_support::Find(std::string(kBody) + "NextLevel");
  auto* button = object.GetComponent<UICheatPropertyButtonExt>();
  ASSERT_NE(button, nullptr);
  // An id of 0 stands for no stat, so the level, which this button moved in the earlier test, must
  // stay as it is. Progress changes through the depends, by 3 for a difference of 2.
  button->userStatId = 0;
  button->differenceValue = 2;
  const int level = UserProperty::Level().AsInt();
  const int progress = UserProperty::ProgressLevel().AsInt();
  button->SetValue();
  EXPECT_EQ(UserProperty::Level().AsInt(), level);
  EXPECT_EQ(UserProperty::ProgressLevel().AsInt(), progress + 3);
}

}  // namespace
}  // namespace game
