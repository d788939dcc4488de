/*
 * Free functions that change the running level or the player's saved state directly, shared by the
 * cheat components. They keep no state of their own and reach the game through its singletons, and
 * where one of those may be absent they test for it and skip that part of the work. Changes to the
 * save data's fields are followed by an explicit Save, since assigning a field does not write it
 * out.
 */
#include "game/level/cheats/cheat_actions.h"

#include <algorithm>
#include <charconv>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "framework/tutorial/tutorial_manager.h"
#include "game/level/config/game_config.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/meta/fortune/ui_fortune_time.h"
#include "game/meta/race/car_race_controller.h"
#include "game/state/currency_facade.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game::cheats {
namespace {

constexpr float kFastTimeScale = 8;
// Points added by one call, capped at kCarTrackFinish: from 1 the car goes to 4, from 3 it stops
// at 5 and not at 6.
constexpr int kCarTrackStep = 3;
constexpr int kCarTrackFinish = 5;
constexpr int kRatingAskLevel = 10;

}  // namespace

void ToggleTimeScale() { engine::time::SetScale(engine::time::Scale() == 1 ? kFastTimeScale : 1); }

void ToggleActive(engine::SceneObject* node) {
  if (node) node->SetActive(!node->ActiveSelf());
}

void CloseTutorialStep() {
  orvix::TutorialManager* manager = orvix::TutorialManager::Existing();
  if (manager && manager->IsTutorialPlaying()) manager->CloseStep();
}

void WinLevel(bool closeTutorialStep) {
  if (closeTutorialStep) CloseTutorialStep();
  GameBroker::ClearPlaySpace();
  if (GameManager* manager = GameBroker::GetGameManager()) manager->waitForAnim = 0;
}

void FillLives() {
  // The target is the currency's own maximum, so no number of lives is fixed here; without the
  // currency nothing changes.
  if (auto life = Life::GetCurrency()) Life::SetValue(life->MaxValue());
}

void ResetProgress() {
  // The setters share one signature and can be called through a list; a new currency must be added
  // to it to be part of the reset.
  for (auto set : {&Coin::SetValue, &Decor::SetValue, &Magnet::SetValue, &Hint::SetValue, &Clock::SetValue,
                   &Freeze::SetValue, &ThrowOut::SetValue, &Shuffle::SetValue, &Life::SetValue}) {
    set(0);
  }
  if (UserSaveData* save = UserSaveData::Ins()) {
    const GameConfig* config = GameConfig::Ins();
    // Without a config the next chest falls back to 0.
    save->nextLevelChest = config ? config->levelChestStamp : 0;
    save->star = 0;
    save->MPCur = 0;
    save->MPFreeCur = 0;
    save->MPPremiumCur = 0;
  }
  UIFortuneTime::ResetWhenLose();
  if (UserSaveData* save = UserSaveData::Ins()) {
    save->dailyPuzzleDays.emplace();
    save->dailyPuzzleRewards.emplace();
    // One save at the end covers the fields cleared in both blocks.
    save->Save();
  }
  UserProperty::SetIsRating(0);
  UserProperty::SetLevelRating(kRatingAskLevel);
}

void CompleteDailyPuzzleMonth() {
  UserSaveData* save = UserSaveData::Ins();
  if (!save) return;
  // Read once, so every pass of the loop works on the same month even if midnight passes
  // meanwhile.
  const engine::DateTime today = engine::time::Now();
  // A day already finished stays counted once.
  for (int day = 1; day <= 31; ++day) {
    if (!save->DPIsCompletedDay(today, day)) save->DPCompleteDay(today, day);
  }
}

void AdvancePlayerCar() {
  UserSaveData* save = UserSaveData::Ins();
  if (!save || !save->carRacePlayerDatas) return;
  auto& cars = *save->carRacePlayerDatas;
  // Entries may be empty; the player is the first one that is set and is not a bot.
  auto player = std::ranges::find_if(cars, [](const auto& car) { return car && !car->isBot; });
  if (player == cars.end()) return;
  (*player)->currentRaceTrackPoint = std::min((*player)->currentRaceTrackPoint + kCarTrackStep, kCarTrackFinish);
  // Saved before the event is raised, so the new position is kept even when no race controller
  // exists to announce it.
  save->Save();
  if (CarRaceController* race = CarRaceController::Ins()) race->OnUpdateRaceStatus.Raise();
}

// The parse must use up the whole text: "42" gives 42 and "-3" gives -3, while "12a", " 7", "+7",
// an empty text and a number too large for int give nothing.
std::optional<int> ParseWholeNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

}  // namespace game::cheats
