/*
 * Each button handler either forwards to a shared cheat action or changes currencies and progress
 * directly. Amounts and the chest kind come from reflected fields, while the level and the score
 * are read from text fields at the moment of the click. Input that is missing or is not a whole
 * number ends the handler before anything is changed. The handlers do not ask about cheats
 * themselves: Start removes the whole object when they are disabled.
 */
#include "game/level/cheats/cheat_panel.h"

#include "engine/core/log.h"
#include "engine/tween/sequence.h"
#include "game/level/cheats/cheat_actions.h"
#include "game/level/cheats/cheats_enabled.h"
#include "game/meta/leaderboard/leaderboard_handler.h"
#include "game/screens/results/chest_popup.h"
#include "game/state/currency_facade.h"
#include "game/state/user_property.h"
#include "game/state/userdata_update_handler.h"

namespace game {

// Reflecting the fields lets content replace the default amounts and fill the handles; the methods
// are listed under the names by which content can call them.
void CheatPanel::Reflect(engine::TypeInfo<CheatPanel>& type) {
  type.Base<engine::Component>()
      .Field("boostAmount", &CheatPanel::boostAmount)
      .Field("coinAmount", &CheatPanel::coinAmount)
      .Field("decorAmount", &CheatPanel::decorAmount)
      .Field("chestType", &CheatPanel::chestType)
      .Field("levelInput", &CheatPanel::levelInput)
      .Field("leaderboardScoreInput", &CheatPanel::leaderboardScoreInput)
      .Field("levelPlayButton", &CheatPanel::levelPlayButton)
      .Method("CheatFullLifeClick", &CheatPanel::CheatFullLifeClick)
      .Method("CheatReset", &CheatPanel::CheatReset)
      .Method("CheatDailyPuzzle", &CheatPanel::CheatDailyPuzzle)
      .Method("CheatBoostClick", &CheatPanel::CheatBoostClick)
      .Method("CheatCoinClick", &CheatPanel::CheatCoinClick)
      .Method("CheatDecorClick", &CheatPanel::CheatDecorClick)
      .Method("CheatChestClick", &CheatPanel::CheatChestClick)
      .Method("CheatSetLevelClick", &CheatPanel::CheatSetLevelClick)
      .Method("CheatCollectAnim", &CheatPanel::CheatCollectAnim)
      .Method("SubmitLeaderboardScore", &CheatPanel::SubmitLeaderboardScore);
}

void CheatPanel::Start() {
  // The owning object is destroyed and not just this component, so no panel is left on screen
  // without its handlers.
  if (!CheatsEnabled()) Owner().Destroy();
}

void CheatPanel::ShowCheatInput(engine::SceneObject* node) { cheats::ToggleActive(node); }

void CheatPanel::CheatFullLifeClick() { cheats::FillLives(); }

void CheatPanel::CheatReset() { cheats::ResetProgress(); }

void CheatPanel::CheatDailyPuzzle() { cheats::CompleteDailyPuzzleMonth(); }

void CheatPanel::CheatBoostClick() {
  for (auto add : {&Magnet::AddValue, &Clock::AddValue, &Hint::AddValue, &Freeze::AddValue, &ThrowOut::AddValue,
                   &Shuffle::AddValue}) {
    // One click adds boostAmount, 10 unless content sets another number, to each of the six
    // boosters.
    add(boostAmount, true);
  }
  engine::LogInfo("Cheat Boost!");
}

void CheatPanel::CheatCoinClick() {
  Coin::AddValue(coinAmount, true);
  engine::LogInfo("Cheat Coin!");
}

void CheatPanel::CheatDecorClick() {
  Decor::AddValue(decorAmount, true);
  engine::LogInfo("Cheat Decor");
}

void CheatPanel::CheatChestClick() { ChestPopup::Show(chestType, engine::Sequence(), 0); }

void CheatPanel::CheatSetLevelClick() {
  if (!levelInput) return;
  std::optional<int> level = cheats::ParseWholeNumber(levelInput->GetText());
  // Empty or mistyped text keeps the current level and leaves the play button alone.
  if (!level) return;
  UserProperty::SetLevel(*level);
  if (levelPlayButton) {
    // Setting an active node active again would change nothing, so it is switched off first. The
    // button ends up active even if it was hidden before the click.
    levelPlayButton->SetActive(false);
    levelPlayButton->SetActive(true);
  }
}

void CheatPanel::CheatCollectAnim() {
  // These calls set and do not add: coins become 10, and decor and the four boosters become 1,
  // whatever the player held before. The handler is told only afterwards, when all the new values
  // are in place.
  UserProperty::SetUserCoin(10);
  for (auto set : {&UserProperty::SetUserDecor, &UserProperty::SetUserHint, &UserProperty::SetUserThrowOut,
                   &UserProperty::SetUserFreezy, &UserProperty::SetUserShuffle}) {
    set(1);
  }
  if (UserdataUpdateHandler* handler = UserdataUpdateHandler::Ins()) handler->UpdateUserData(true, 0);
}

void CheatPanel::SubmitLeaderboardScore() {
  if (!leaderboardScoreInput) return;
  std::optional<int> score = cheats::ParseWholeNumber(leaderboardScoreInput->GetText());
  // Tested before the gems reset, so text that is not a number leaves the gems track as it was.
  if (!score) return;
  // Reset first, so the score that follows is counted with the gems track already back at 0.
  UserProperty::SetCurGemsLevel(0);
  LeaderboardHandler::AddLeaderboardScore(*score);
}

// Only the base is declared, as the marker has no fields or methods to expose.
void CheatInput::Reflect(engine::TypeInfo<CheatInput>& type) { type.Base<engine::Component>(); }

}  // namespace game
