/*
 * Draws one car's row and drives the car along its track. SetData binds the row to a car and
 * places it at the points last shown; CheckNextRaceTrackPoint then drives it to the points reached
 * since, and FinishMove swaps the rank badge for a result badge if the car is at the finish. The
 * rank must be set before that drive ends, because ShowResult picks its badge by it. The row
 * shares the car object it is given, so the progress it marks as shown is written to that object.
 */
#include "game/meta/race/ui_car_element.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/tween/value_tweens.h"
#include "framework/foundation/text/string_ext.h"
#include "game/meta/profile/user_profile_handler.h"
#include "game/meta/race/car_race_controller.h"
#include "game/state/user_save_data.h"
#include "game/ui/helpers/tween_helper.h"

namespace game {
namespace {

constexpr float kMoveSeconds = 1;
// The player's car reads "You" in the player's language.
constexpr const char* kPlayerNameTerm = "TXT_RACE_YOU";

// The badges are switched off without a tween and at scale zero, so none shows before a rank is
// handed out.
void HideAtOnce(const std::vector<engine::Handle<engine::SceneObject>>& badges) {
  for (const engine::Handle<engine::SceneObject>& badge : badges) {
    if (!badge) continue;
    badge->SetLocalScale(glm::vec3(0));
    badge->SetActive(false);
  }
}

int TrackPoints() {
  CarRaceController* race = CarRaceController::Ins();
  // Without a controller the track counts as kBotPointCap points long, so cars can still be
  // placed.
  return race ? race->RaceTrackPointAmount() : CarRaceController::kBotPointCap;
}

// Where a car of that many points stands on a track of that width; the finish lies beyond the track's end. The
// finish is told by the points: on a track of fractional width, width × 5 / 5 need not give the width back.
float CarX(float width, int points) {
  const int total = TrackPoints();
  if (total <= 0) return 0;
  if (points >= total) return width + UICarElement::kFinishOvershoot;
  // On a track 600 wide with 5 points, 2 points stand at 240. With 5 points the car has already
  // been sent to 600 plus the overshoot above.
  return width * static_cast<float>(points) / static_cast<float>(total);
}

}  // namespace

void UICarElement::Reflect(engine::TypeInfo<UICarElement>& type) {
  type.Base<engine::Component>()
      .Field("index", &UICarElement::index)
      .Field("playerAvatar", &UICarElement::playerAvatar)
      .Field("playerNameText", &UICarElement::playerNameText)
      .Field("carIndexText", &UICarElement::carIndexText)
      .Field("raceTrackRectt", &UICarElement::raceTrackRectt)
      .Field("carRectt", &UICarElement::carRectt)
      .Field("carEffect", &UICarElement::carEffect)
      .Field("carIndexFrame", &UICarElement::carIndexFrame)
      .Field("botCarGroup", &UICarElement::botCarGroup)
      .Field("userCarGroup", &UICarElement::userCarGroup)
      .Field("botNameColor", &UICarElement::botNameColor)
      .Field("botIndexColor", &UICarElement::botIndexColor)
      .Field("userNameColor", &UICarElement::userNameColor)
      .Field("userIndexColor", &UICarElement::userIndexColor)
      .Field("botIndexSprite", &UICarElement::botIndexSprite)
      .Field("userIndexSprite", &UICarElement::userIndexSprite)
      .Field("rankResults", &UICarElement::rankResults)
      .Field("rankCurrents", &UICarElement::rankCurrents);
}

// Compares the points reached, not the points shown, so it is already true while the car has yet
// to drive to the finish.
bool UICarElement::IsWin() const { return data && data->currentRaceTrackPoint == TrackPoints(); }

void UICarElement::OnCreate() {
  HideAtOnce(rankResults);
  HideAtOnce(rankCurrents);
}

// Null data leaves the row's look as it was, and the row then counts as empty for the race popup.
void UICarElement::SetData(std::shared_ptr<CarRaceData> carData) {
  data = std::move(carData);
  if (!data) return;
  index = data->index;
  const bool player = !data->isBot;
  if (playerNameText) {
    // The player's label comes from a term, not from the name stored with the car; a bot's stored
    // name is itself a term.
    playerNameText->SetText(orvix::StringExt::ToLocalized(player ? kPlayerNameTerm : data->name, false));
    playerNameText->color = player ? userNameColor : botNameColor;
  }
  if (carIndexText) {
    carIndexText->color = player ? userIndexColor : botIndexColor;
    // The number already shows the points reached, while the car below is placed at the points
    // last shown. The gap between the two is what the next drive covers.
    carIndexText->SetText(std::to_string(data->currentRaceTrackPoint));
  }
  if (carIndexFrame) carIndexFrame->SetSprite(player ? userIndexSprite.name : botIndexSprite.name);
  if (playerAvatar) {
    // When no avatar has this id, the picture keeps its present sprite.
    if (std::optional<engine::SpriteName> avatar = UserProfileHandler::GetPlayerAvatar(data->avatarId)) {
      playerAvatar->SetSprite(avatar->name);
    }
  }
  if (userCarGroup) userCarGroup->SetActive(player);
  if (botCarGroup) botCarGroup->SetActive(!player);
  UpdateCarPos(data->lastRaceTrackPoint, 0);
}

// Gives back an empty tween when the car or its track is missing. Otherwise the tween runs in real
// time, with this row as its target.
engine::Tween UICarElement::UpdateCarPos(int currentRaceTrackPoint, float duration) {
  if (!carRectt || !raceTrackRectt) return {};
  engine::Handle<engine::RectTransform> car = carRectt;
  engine::Handle<engine::RectTransform> track = raceTrackRectt;
  auto from = std::make_shared<std::optional<float>>();
  // The track's width is read as the car moves, so that a car placed before the first layout lands right.
  return engine::tween::Float(
             [car, track, from, currentRaceTrackPoint](float t) {
               if (!car || !track) return;
               glm::vec2 position = car->AnchoredPosition();
               // The start is taken at the first step, not when the tween is made, so the car
               // leaves from where it stands at that moment. From 240 to a target of 360, t = 0.5
               // puts it at 300. The shared optional keeps that start for the later steps.
               if (!*from) *from = position.x;
               const float target = CarX(track->Size().x, currentRaceTrackPoint);
               position.x = **from + (target - **from) * t;
               car->SetAnchoredPosition(position);
             },
             0.f, 1.f, duration)
      .InRealTime()
      .SetTarget(*this);
}

void UICarElement::CheckNextRaceTrackPoint(std::function<void()> onDone) {
  // A car with nothing new to show does not move, and its callback is not called. Several new
  // points make one drive: from 1 to 3 takes the same second as from 1 to 2.
  if (!data || data->lastRaceTrackPoint >= data->currentRaceTrackPoint) return;
  // The move is marked as shown and saved before it plays, so closing the popup halfway does not
  // replay it next time. The save also stores the points gained since the last one.
  data->lastRaceTrackPoint = data->currentRaceTrackPoint;
  if (UserSaveData* record = UserSaveData::Ins()) record->Save();
  // In world space the particles already emitted stay behind the moving car; FinishMove switches
  // back to local space once it stands still.
  if (carEffect) carEffect->SetSimulationSpace(engine::SimulationSpace::World);
  // The tween's completion may come after the row is gone, so it goes through a handle instead of
  // this.
  engine::Handle<UICarElement> self(*this);
  UpdateCarPos(data->currentRaceTrackPoint, kMoveSeconds).OnComplete([self, done = std::move(onDone)] {
    if (self) self->FinishMove(done);
  });
}

void UICarElement::FinishMove(const std::function<void()>& onDone) {
  if (carEffect) carEffect->SetSimulationSpace(engine::SimulationSpace::Local);
  if (IsWin()) ShowResult(0.5f, 0.3f);
  if (onDone) onDone();
}

// The rank is kept even when there is no badge for it: with three badges, rank 5 is stored and
// nothing is shown. The race popup reads it later as the car's place.
void UICarElement::SetCurrentRank(int rank, float duration) {
  currentRank = rank;
  if (rank < 1 || static_cast<int>(rankCurrents.size()) < rank) return;
  if (const engine::Handle<engine::SceneObject>& badge = rankCurrents[static_cast<std::size_t>(rank - 1)]) {
    TweenHelper::SetActive(*badge, true, duration).SetEase(engine::Ease::OutBack);
  }
}

// Called with 0.5 and 0.3, the rank badge is gone after about 0.17 seconds and the result badge
// starts at 0.3, so the two do not overlap. A rank below 1 or beyond the result badges only hides
// the old one.
void UICarElement::ShowResult(float duration, float delayDuration) {
  for (const engine::Handle<engine::SceneObject>& badge : rankCurrents) {
    if (badge && badge->ActiveSelf()) TweenHelper::SetActive(*badge, false, duration / 3);
  }
  if (currentRank < 1 || static_cast<int>(rankResults.size()) < currentRank) return;
  if (const engine::Handle<engine::SceneObject>& badge = rankResults[static_cast<std::size_t>(currentRank - 1)]) {
    TweenHelper::SetActive(*badge, true, duration).SetEase(engine::Ease::OutBack).SetDelay(delayDuration);
  }
}

}  // namespace game
