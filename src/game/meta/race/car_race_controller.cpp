/*
 * Builds a race, advances its cars and settles its result, with the cars, start time and stage
 * number kept in the save record. GetStageDatas fills the car list and stamps the start; after
 * that the player gains points through UpdatePlayerCarRage, while bots' points are worked out
 * again from the clock. RacingResultHandler closes the race and may raise the stage number, which
 * StageConfig turns into the record that supplies bot paces and prizes. The functions fetch the
 * save record on each call instead of holding on to it.
 */
#include "game/meta/race/car_race_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/foundation/collections/list_edits.h"
#include "framework/foundation/collections/list_queries.h"
#include "game/level/config/game_config.h"
#include "game/state/grow_time_handler.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

constexpr int kBotNameCount = 34;

// The terms run from TXT_RACE_BOT_01 to TXT_RACE_BOT_34, the number padded to two digits.
std::vector<std::string> DefaultBotNames() {
  std::vector<std::string> names;
  for (int i = 1; i <= kBotNameCount; ++i) names.push_back(fmt::format("TXT_RACE_BOT_{:02}", i));
  return names;
}

// Points into the save record itself, so a change made through it is a change to the record. Null
// without a record or before a first race has created the list.
std::vector<std::shared_ptr<CarRaceData>>* Cars() {
  UserSaveData* record = UserSaveData::Ins();
  return record && record->carRacePlayerDatas ? &*record->carRacePlayerDatas : nullptr;
}

}  // namespace

void CarRaceController::Reflect(engine::TypeInfo<CarRaceController>& type) {
  type.Base<engine::Component>()
      .Field("playerAmount", &CarRaceController::playerAmount)
      .Field("raceTrackPointAmount", &CarRaceController::raceTrackPointAmount)
      .Field("eventDuration", &CarRaceController::eventDuration)
      .Field("botNames", &CarRaceController::botNames);
}

CarRaceController::CarRaceController() : botNames(DefaultBotNames()) {}

std::shared_ptr<CarRaceData> CarRaceController::PlayerCar() {
  const auto* cars = Cars();
  if (!cars) return nullptr;
  auto found = std::ranges::find_if(*cars, [](const auto& car) { return car && !car->isBot; });
  return found != cars->end() ? *found : nullptr;
}

int CarRaceController::UserRaceTrackPoint() const {
  std::shared_ptr<CarRaceData> player = PlayerCar();
  return player ? player->currentRaceTrackPoint : 0;
}

std::shared_ptr<CarRaceStageConfig> CarRaceController::StageConfig() const {
  const GameConfig* config = GameConfig::Ins();
  const UserSaveData* record = UserSaveData::Ins();
  if (!config || !record || config->carRageStageConfigs.empty()) return nullptr;
  const auto& stages = config->carRageStageConfigs;
  const int stage = record->currentStageIndex;
  // Stage numbers count from 1 and record ids from 0, so stage 3 finds the record with id 2. With
  // four records, stage 4 is still searched by id and stage 5 falls back to the last one, which
  // lets the stage number grow without end.
  if (static_cast<int>(stages.size()) < stage) return stages.back();
  auto found = std::ranges::find_if(stages, [stage](const auto& entry) { return entry && entry->id + 1 == stage; });
  return found != stages.end() ? *found : nullptr;
}

bool CarRaceController::CheckStartRacing() const {
  const UserSaveData* record = UserSaveData::Ins();
  return record && record->isCarRacing;
}

// The bots are brought up to the clock first, then the player gains its point. At 5 of 5 points
// the player's car stays where it is.
void CarRaceController::UpdatePlayerCarRage() {
  CheckBotsRaceTrackPoint({});
  std::shared_ptr<CarRaceData> player = PlayerCar();
  if (player && player->currentRaceTrackPoint < raceTrackPointAmount) ++player->currentRaceTrackPoint;
}

// Points are set from the elapsed time, not added to, so calling this twice in a row does no harm
// and time spent away from the game counts. The callback runs even when there is no race.
void CarRaceController::CheckBotsRaceTrackPoint(const std::function<void()>& onDone) {
  if (auto* cars = Cars()) {
    for (const std::shared_ptr<CarRaceData>& car : *cars) {
      if (car && car->isBot) car->currentRaceTrackPoint = GetBotRaceTrackPoint(car->levelPlayDuration);
    }
  }
  if (onDone) onDone();
}

int CarRaceController::GetBotRaceTrackPoint(float completeDuration) const {
  const UserSaveData* record = UserSaveData::Ins();
  if (!record) return 0;
  // A bot without a pace is at the finish at once.
  if (completeDuration <= 0) return kBotPointCap;
  // At 60 seconds a point, 150 seconds give 2.5, cut to 2 points. A clock that reads earlier than
  // the start gives 0. The cap is compared as a float before the cast, because a float too large
  // for an int must not be converted.
  const auto seconds = static_cast<float>(engine::time::UtcNow().SecondsSince(record->carRaceStartTime));
  const float points = std::trunc(seconds / completeDuration);
  if (points <= 0) return 0;
  return points >= kBotPointCap ? kBotPointCap : static_cast<int>(points);
}

// avatarSet must be -1 or a valid index into avatarConfigs; -1 leaves the avatar id untouched.
// Names in usedNames are passed as the ones to leave out, and the pace is drawn from the current
// stage's range, so the stage number must be right before a race is built.
std::shared_ptr<CarRaceData> CarRaceController::NewBot(int index, const std::vector<std::string>& usedNames,
                                                       int avatarSet) const {
  auto bot = std::make_shared<CarRaceData>();
  bot->index = index;
  bot->isBot = true;
  bot->name = orvix::ListExt::Random(botNames, std::span<const std::string>(usedNames));
  const GameConfig* config = GameConfig::Ins();
  if (config && avatarSet >= 0) {
    const auto& elements = config->avatarConfigs[static_cast<std::size_t>(avatarSet)]->elements;
    if (!elements.empty()) {
      bot->avatarId =
          elements[static_cast<std::size_t>(engine::random::Range(0, static_cast<int>(elements.size())))]->id;
    }
  }
  if (std::shared_ptr<CarRaceStageConfig> stage = StageConfig()) {
    bot->levelPlayDuration = stage->botCompleteDurationRange.Random();
  }
  return bot;
}

void CarRaceController::GetStageDatas(const std::function<void()>& onDone) {
  UserSaveData* record = UserSaveData::Ins();
  if (!record) return;
  // The list is created on the first race and emptied on later ones, so the cars of the last race
  // last until here.
  auto& cars = record->carRacePlayerDatas ? *record->carRacePlayerDatas : record->carRacePlayerDatas.emplace();
  cars.clear();
  const GameConfig* config = GameConfig::Ins();
  const int sets = config ? static_cast<int>(config->avatarConfigs.size()) : 0;
  // One set is drawn for the whole race, so the bots' avatars come from the same set; -1 stands
  // for no sets.
  const int avatarSet = sets > 0 ? engine::random::Range(0, sets) : -1;
  const int playerSlot = engine::random::Range(0, playerAmount);
  std::vector<std::string> usedNames;
  for (int i = 0; i < playerAmount; ++i) {
    if (i == playerSlot) {
      // The player's car gets neither a pace nor an avatar here; the race popup fills in the
      // avatar when it builds its rows.
      auto player = std::make_shared<CarRaceData>();
      player->index = i;
      player->name = kPlayerName;
      cars.push_back(player);
      continue;
    }
    std::shared_ptr<CarRaceData> bot = NewBot(i, usedNames, avatarSet);
    usedNames.push_back(bot->name);
    cars.push_back(bot);
  }
  // After this sort a car's place in the list no longer matches its index, which keeps the slot it
  // was created in.
  orvix::ListExt::SortDesc(cars, [](const std::shared_ptr<CarRaceData>& car) { return car->levelPlayDuration; });
  // The bots' points count from this moment, so it is set before the save, and the callback runs
  // last, on a race that is complete and stored. The racing flag is left to the caller.
  record->carRaceStartTime = engine::time::UtcNow();
  record->Save();
  engine::LogInfo("T-- get Car Race data complete! -- start time: {}", record->carRaceStartTime.ToIso());
  if (onDone) onDone();
}

// The flags and stage change before the event is raised, so listeners read the new state, and the
// save comes last. GetRewardDetail follows the stage number, so after a win it answers for the
// next stage.
void CarRaceController::RacingResultHandler(bool canNextStage) {
  UserSaveData* record = UserSaveData::Ins();
  if (!record) return;
  record->isCarRacing = false;
  record->canPlayNextStage = true;
  if (canNextStage) ++record->currentStageIndex;
  OnUpdateRaceStatus.Raise();
  record->Save();
}

std::shared_ptr<orvix::RewardDetail> CarRaceController::GetRewardDetail(int rank) const {
  std::shared_ptr<CarRaceStageConfig> stage = StageConfig();
  if (!stage) return nullptr;
  switch (rank) {
    case 1: return stage->top1RewardDetail;
    case 2: return stage->top2RewardDetail;
    case 3: return stage->top3RewardDetail;
    default: return nullptr;
  }
}

void CarRaceController::ResetEvent() {
  UserSaveData* record = UserSaveData::Ins();
  if (!record) return;
  // The first stage is 1, not 0, because StageConfig matches the number against id + 1.
  record->currentStageIndex = 1;
  record->canPlayNextStage = true;
  record->isCarRacing = false;
  record->Save();
}

void CarRaceController::CheckRefreshEvent() {
  UserSaveData* record = UserSaveData::Ins();
  if (!record) return;
  // On the first check the deadline object is created and control falls through to the reset.
  // Later checks return early while seconds remain. In both cases the object exists by the time
  // the new deadline is written to it.
  if (!record->carRaceRefreshTime) {
    record->carRaceRefreshTime = std::make_shared<orvix::SynchronizableTime>();
  } else if (record->carRaceRefreshTime->DiffSeconds() > 0) {
    return;
  }
  ResetEvent();
  GrowTimeHandler::UpdateTimeByDay(*record->carRaceRefreshTime, eventDuration);
}

}  // namespace game
