#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/data/singleton_component.h"
#include "game/level/config/meta_records.h"

namespace game {

// The daily car race: the player's car moves one track point a won level while four bots drive at their own pace in
// real time since the race began. The first car to reach the finish ends the race; the first three places win the
// stage's prize and open the next stage. Every day starts again at stage 1. The state lives in the save record.
class CarRaceController : public orvix::SingletonComponent<CarRaceController> {
 public:
  static void Reflect(engine::TypeInfo<CarRaceController>& type);

  // The player's car in the race's list.
  static constexpr const char* kPlayerName = "You";
  // Bots never count past this many points, whatever the track's length.
  static constexpr int kBotPointCap = 5;

  CarRaceController();

  int PlayerAmount() const { return playerAmount; }
  int RaceTrackPointAmount() const { return raceTrackPointAmount; }
  // The points of the player's car; 0 without a race.
  int UserRaceTrackPoint() const;
  // The record of the current stage: past the last record the last one; none when no record has that number.
  std::shared_ptr<CarRaceStageConfig> StageConfig() const;

  // Whether a race runs; asked after every won level.
  bool CheckStartRacing() const;
  // After a won level while racing: the bots catch up with the clock and the player moves one point on (never past
  // the finish). Not saved here: the race popup saves as it shows the moves.
  void UpdatePlayerCarRage();
  void CheckBotsRaceTrackPoint(const std::function<void()>& onDone);
  // The points a bot of that pace (seconds a point) has reached by now.
  int GetBotRaceTrackPoint(float completeDuration) const;
  // A new race of the current stage, every car at the start, the slowest bot first and the player last; saved.
  void GetStageDatas(const std::function<void()>& onDone);
  // Ends the race; a win moves on to the next stage.
  void RacingResultHandler(bool canNextStage);
  // The prize of place 1, 2 or 3 in the current stage; none for any other place.
  std::shared_ptr<orvix::RewardDetail> GetRewardDetail(int rank) const;
  // Back to stage 1 with no race; the cars of the last race stay.
  void ResetEvent();
  // The daily refresh: once its deadline has passed (or on the first check) the event starts again at stage 1.
  void CheckRefreshEvent();

  // The player's car: the first that is not a bot; null without one.
  static std::shared_ptr<CarRaceData> PlayerCar();

  int playerAmount = 5;
  int raceTrackPointAmount = 5;
  int eventDuration = 1;
  // Terms of the bots' display names; each race draws distinct ones.
  std::vector<std::string> botNames;
  engine::Event<> OnUpdateRaceStatus;

 private:
  std::shared_ptr<CarRaceData> NewBot(int index, const std::vector<std::string>& usedNames, int avatarSet) const;
};

}  // namespace game
