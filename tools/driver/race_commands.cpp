// The driver's way to the car race, which players are never offered: `race` opens it as its home button would,
// `race points N` puts the player's car at N points of the running race, as the developer's cheat moves it on, and
// `race state` only tells. Each answers the stage, whether a race runs and the player's points.

#include <charconv>
#include <memory>
#include <string>

#include "driver.h"
#include "game/meta/race/car_race_controller.h"
#include "game/meta/race/ui_car_race_button.h"
#include "game/state/user_save_data.h"

namespace driver {
namespace {

std::optional<int> PointsOf(const std::string& text, int most) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > most) return std::nullopt;
  return value;
}

}  // namespace

Answer Driver::Race(const Arguments& arguments) {
  game::CarRaceController* race = game::CarRaceController::Ins();
  game::UserSaveData* record = game::UserSaveData::Ins();
  if (!race || !record) return Answer::Fail("the game's scene is not loaded");
  const bool tells = arguments.size() == 1 && arguments[0] == "state";
  const bool moves = arguments.size() == 2 && arguments[0] == "points";
  if (!arguments.empty() && !tells && !moves) return Answer::Fail("usage: race [state | points N]");
  if (arguments.empty()) game::UICarRaceButton::Open();
  if (moves) {
    std::shared_ptr<game::CarRaceData> player = game::CarRaceController::PlayerCar();
    if (!race->CheckStartRacing() || !player) return Answer::Fail("no race is running");
    std::optional<int> points = PointsOf(arguments[1], race->RaceTrackPointAmount());
    if (!points) return Answer::Fail("a car has 0 to " + std::to_string(race->RaceTrackPointAmount()) + " points");
    player->currentRaceTrackPoint = *points;
    race->OnUpdateRaceStatus.Raise();
    record->Save();
  }
  RunFrames(1);
  Answer answer;
  answer.members["stage"] = record->currentStageIndex;
  answer.members["racing"] = record->isCarRacing;
  answer.members["points"] = race->UserRaceTrackPoint();
  return answer;
}

}  // namespace driver
