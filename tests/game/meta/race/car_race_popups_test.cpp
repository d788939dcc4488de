/*
 * Plays races through their popups: a test sets up the cars' points, shows the race popup, lets
 * time run until the cars have driven, and checks which popup follows. Opened from home, a
 * finished race leads to the next stage or to a retry; opened after a level, the popup closes
 * itself. The popups and the controller share the saved record, so a race that has ended must be
 * set up again before it can be shown once more. The waits are part of the checks, since many of
 * them hold only at a certain moment of the animation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/localized_text.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene_object.h"
#include "game/meta/race/car_race_game_popup.h"
#include "game/meta/race/car_race_play_popup.h"
#include "game/meta/race/ui_car_element.h"
#include "game/meta/race/ui_car_race_button.h"
#include "game/meta/shops/shop_coin_popup.h"
#include "game/screens/results/chest_popup.h"
#include "game/state/currency_facade.h"
#include "race_fixture.h"

namespace game {
namespace {

class CarRacePopupsTest : public race_test::RaceTest {
 protected:
  static CarRaceGamePopup* GamePopup() {
    auto popups = All<CarRaceGamePopup>();
    return popups.empty() ? nullptr : popups.front();
  }
  // A hidden popup can still be in the world while its object is being destroyed. Passing over
  // those lets a test tell a closed offer from an open one.
  static CarRacePlayPopup* PlayPopup() {
    for (CarRacePlayPopup* popup : All<CarRacePlayPopup>()) {
      if (!popup->Owner().IsDestroying()) return popup;
    }
    return nullptr;
  }
  // The result is a reference, which can't say that no row was found, so a missing player row
  // throws and fails the test.
  static UICarElement& PlayerRow(const CarRaceGamePopup& popup) {
    for (const auto& element : popup.uiElements) {
      if (!element->Data()->isBot) return *element;
    }
    throw std::runtime_error("no player row");
  }
  // Asks for the state in the hierarchy, so a button under an inactive parent counts as hidden
  // too.
  static bool CloseShown(const CarRaceGamePopup& popup) {
    return popup.listCloseButton.front()->Owner().ActiveInHierarchy();
  }
  static std::string StatusTerm(const CarRaceGamePopup& popup) { return popup.statusText->term.term; }
};

TEST_F(CarRacePopupsTest, APlayerSecondOnEqualPointsWinsThatPlaceOfTheStageJustRacedNotOfTheNext) {
  // The first bot has finished with 5 and the second stands level with the player at 3, so only
  // the rule for ties decides between second and third place.
  SetRace(1, 3, {5, 3, 0, 0});
  CarRaceGamePopup* race = CarRaceGamePopup::Show(false);
  Seconds(1);
  EXPECT_FALSE(CloseShown(*race)) << "a car has finished";
  Seconds(6);
  EXPECT_EQ(PlayerRow(*race).CurrentRank(), 2) << "the player stands before the bot with the same points";
  EXPECT_EQ(StatusTerm(*race), "TXT_RACE_WIN");
  ASSERT_EQ(Open<ChestPopup>(), 1);
  ChestPopup* chest = All<ChestPopup>().front();
  // Prize sets the stage to 1 for its lookup and puts it back, so the stage check below still sees
  // what the race left. Stage 1 pays 10 coins for second place and stage 2 pays 20.
  EXPECT_EQ(chest->rewardDetail, Prize(1, 2)) << "stage 1's second prize, read before the stage moved on";
  EXPECT_NE(chest->rewardDetail, Prize(2, 2));
  EXPECT_EQ(Save().currentStageIndex, 2);
  EXPECT_FALSE(Save().isCarRacing);
}

TEST_F(CarRacePopupsTest, AWinFromHomePaysTheChestThenOffersTheNextStageOnceTheCoinsHaveFlown) {
  SetRace(1, 5, {0, 0, 0, 0});
  // Read before the popup opens, so that the 100 coins of stage 1's first prize are the whole
  // difference.
  const double coins = Coin::Value();
  CarRaceGamePopup::Show(false);
  Seconds(8);
  ASSERT_EQ(Open<ChestPopup>(), 1);
  EXPECT_EQ(PlayPopup(), nullptr) << "the next stage waits for the chest";
  Seconds(4);
  All<ChestPopup>().front()->Hide();
  // Stops at the first frame on which the offer exists, so the coin check below reads the balance
  // of that moment. The limit of 600 frames keeps a missing offer from hanging the test.
  for (int frame = 0; frame < 600 && Open<CarRacePlayPopup>() == 0; ++frame) Frame();
  ASSERT_NE(PlayPopup(), nullptr);
  EXPECT_EQ(Coin::Value(), coins + 100) << "offered once the prize has flown into the coins";
  EXPECT_EQ(Open<CarRaceGamePopup>(), 0);
  EXPECT_FALSE(PlayPopup()->isRetry);
  EXPECT_EQ(PlayPopup()->PlayButtonText->parameters.at("currentStageIndex"), "2");
}

TEST_F(CarRacePopupsTest, ALostRaceFromHomeOffersTheRetryAndAfterALevelJustCloses) {
  SetRace(2, 0, {5, 1, 0, 0});
  CarRaceGamePopup::Show(false);
  Seconds(8);
  EXPECT_EQ(Open<ChestPopup>(), 0) << "a player without points has no place";
  ASSERT_NE(PlayPopup(), nullptr);
  EXPECT_TRUE(PlayPopup()->isRetry);
  // Stage 2 costs 50 · 2 coins to retry.
  EXPECT_EQ(PlayPopup()->retryCost, 100);
  EXPECT_EQ(Save().currentStageIndex, 2) << "a loss keeps the stage";

  // The first offer has to be gone before the second showing, or the last check would find it. The
  // loss also ended the race, hence the new SetRace.
  PlayPopup()->Hide();
  Seconds(1);
  SetRace(2, 0, {5, 1, 0, 0});
  CarRaceGamePopup::Show(true);
  Seconds(8);
  EXPECT_EQ(Open<CarRaceGamePopup>(), 0);
  EXPECT_EQ(PlayPopup(), nullptr);
}

TEST_F(CarRacePopupsTest, AnUnfinishedRaceKeepsItsCloseFromHomeAndClosesItselfAfterALevel) {
  // The player has 2 points and the first bot 1, both already shown at 1, so the player's car has
  // one move to make.
  SetRace(1, 2, {1, 0, 0, 0}, 1);
  CarRaceGamePopup* race = CarRaceGamePopup::Show(false);
  Seconds(6);
  EXPECT_TRUE(CloseShown(*race));
  EXPECT_EQ(Open<CarRaceGamePopup>(), 1) << "from home it stays until closed";
  EXPECT_EQ(PlayerRow(*race).Data()->lastRaceTrackPoint, 2) << "shown moves are saved";
  race->Hide();
  Seconds(1);

  race = CarRaceGamePopup::Show(true);
  Seconds(0.5f);
  EXPECT_FALSE(CloseShown(*race));
  // Three seconds after opening it is still there; three more seconds and it has closed.
  Seconds(2.5f);
  EXPECT_EQ(Open<CarRaceGamePopup>(), 1);
  Seconds(3);
  EXPECT_EQ(Open<CarRaceGamePopup>(), 0) << "2.5 s after the moves";
}

TEST_F(CarRacePopupsTest, ACarAtTheFinishDrivesPastTheTrackAndACarThatHasNotMovedStaysPut) {
  // Only the player has a move to show, from 3 to 5. The first bot stands at 3 and was shown there
  // before.
  SetRace(1, 5, {3, 0, 0, 0}, 3);
  CarRaceGamePopup* race = CarRaceGamePopup::Show(false);
  Seconds(3);
  UICarElement& player = PlayerRow(*race);
  EXPECT_FLOAT_EQ(player.carRectt->AnchoredPosition().x,
                  player.raceTrackRectt->Size().x + UICarElement::kFinishOvershoot);
  for (const auto& row : race->uiElements) {
    // Picks out the one bot with 3 points; its place is three fifths of the track's width.
    if (!row->Data()->isBot || row->Data()->currentRaceTrackPoint != 3) continue;
    EXPECT_FLOAT_EQ(row->carRectt->AnchoredPosition().x, row->raceTrackRectt->Size().x * 3 / 5)
        << "shown at 3 before: placed there at once";
  }

  // A track whose width a layout made fractional, where width × 5 / 5 is not the width again.
  player.raceTrackRectt->SetAnchors({0, 0.5f}, {0, 0.5f});
  // With both anchors on one point the size delta is the whole size, so the track is exactly this
  // wide.
  player.raceTrackRectt->SetSizeDelta({409.628052f, 12});
  Frame();
  player.UpdateCarPos(5, 0);
  Frame(2);
  EXPECT_FLOAT_EQ(player.carRectt->AnchoredPosition().x, 409.628052f + UICarElement::kFinishOvershoot);
}

TEST_F(CarRacePopupsTest, TheRetryPriceTurnsRedBelowItsCostAndARetryTakesItOrOpensTheCoinShop) {
  SetRace(2, 0, {5, 0, 0, 0});
  // Ends the race as a loss, the state in which a retry is offered. Stage 2 asks 100 coins and the
  // player gets 60.
  Race().RacingResultHandler(false);
  Coin::SetValue(60);
  CarRacePlayPopup* popup = CarRacePlayPopup::Show(true);
  Seconds(1);
  EXPECT_EQ(popup->retryLabel->GetText(), "100");
  EXPECT_EQ(popup->retryLabel->color, (engine::Color{1, 0, 0, 1}));
  popup->retryButton->Click();
  Seconds(1);
  EXPECT_EQ(Open<ShopCoinPopup>(), 1);
  EXPECT_EQ(Coin::Value(), 60) << "nothing taken";
  EXPECT_FALSE(Save().isCarRacing);
  All<ShopCoinPopup>().front()->Hide();

  // Makes 150 coins with the popup still open: the label has to turn white by itself, and the
  // retry then leaves 50.
  Coin::AddValue(90, true);
  EXPECT_EQ(popup->retryLabel->color, (engine::Color{1, 1, 1, 1})) << "coins arrived while it is open";
  Seconds(1);
  popup->retryButton->Click();
  Seconds(2);
  EXPECT_EQ(Coin::Value(), 50);
  EXPECT_TRUE(Save().isCarRacing);
  EXPECT_EQ(Save().currentStageIndex, 2);
  EXPECT_EQ(Race().UserRaceTrackPoint(), 0) << "a new race";
  EXPECT_EQ(Open<CarRaceGamePopup>(), 1);
}

TEST_F(CarRacePopupsTest, DecliningTheRetryStartsTheEventAgainAndPlayEntersANewRace) {
  SetRace(3, 0, {5, 0, 0, 0});
  Race().RacingResultHandler(false);
  CarRacePlayPopup* popup = CarRacePlayPopup::Show(true);
  Seconds(1);
  // Closing a retry offer declines it, which sends the player from stage 3 back to stage 1.
  popup->listCloseButton.front()->Click();
  Seconds(1);
  EXPECT_EQ(Save().currentStageIndex, 1);

  int raised = 0;
  // Added after the decline, so it counts just what entering the new race raises.
  Race().OnUpdateRaceStatus.Add([&raised] { ++raised; });
  popup = CarRacePlayPopup::Show(false);
  Seconds(1);
  EXPECT_EQ(popup->PlayButtonText->parameters.at("currentStageIndex"), "1");
  popup->playButton->Click();
  Seconds(2);
  EXPECT_TRUE(Save().isCarRacing);
  EXPECT_FALSE(Save().canPlayNextStage);
  EXPECT_EQ(raised, 1);
  ASSERT_EQ(Open<CarRaceGamePopup>(), 1);
  EXPECT_EQ(Save().carRacePlayerDatas->size(), 5u);
}

}  // namespace
}  // namespace game
