/*
 * Joins the home button to the race controller for as long as it is enabled: a status change
 * redraws the points, and a tap leads to the running race or else to the play popup. The
 * controller is looked up afresh on each use and may be null, which counts as no race.
 */
#include "game/meta/race/ui_car_race_button.h"

#include <string>

#include "game/meta/race/car_race_controller.h"
#include "game/meta/race/car_race_game_popup.h"
#include "game/meta/race/car_race_play_popup.h"
#include "game/state/user_save_data.h"

namespace game {

void UICarRaceButton::Reflect(engine::TypeInfo<UICarRaceButton>& type) {
  type.Base<UIBaseFeatureButton>()
      .Field("uiCoundDownTime", &UICarRaceButton::uiCoundDownTime)
      .Field("userRaceTrackPointText", &UICarRaceButton::userRaceTrackPointText)
      .Field("userRacePointNode", &UICarRaceButton::userRacePointNode);
}

void UICarRaceButton::ShowRacePopup() {
  CarRaceController* race = CarRaceController::Ins();
  if (race && race->CheckStartRacing()) {
    CarRaceGamePopup::Show(false);
  } else {
    CarRacePlayPopup::Show(false);
  }
}

void UICarRaceButton::Open() {
  if (CarRaceController* race = CarRaceController::Ins()) race->CheckRefreshEvent();
  ShowRacePopup();
}

void UICarRaceButton::OnEnable() {
  UIBaseFeatureButton::OnEnable();
  CarRaceController* race = CarRaceController::Ins();
  if (!race) return;
  // Subscribed before CheckRefreshEvent, so a status change raised by that check already reaches
  // Refresh; the direct Refresh below covers the case where none is raised.
  race->OnUpdateRaceStatus.Add([this] { Refresh(); }, this);
  race->CheckRefreshEvent();
  Refresh();
  const UserSaveData* record = UserSaveData::Ins();
  if (uiCoundDownTime && record && record->carRaceRefreshTime) {
    uiCoundDownTime->StartWithDuration(static_cast<float>(record->carRaceRefreshTime->DiffSeconds()));
  }
}

void UICarRaceButton::OnDisable() {
  UIBaseFeatureButton::OnDisable();
  // Drops the handler that captured this; without it, each further OnEnable would add another.
  if (CarRaceController* race = CarRaceController::Ins()) race->OnUpdateRaceStatus.RemoveOwner(this);
}

void UICarRaceButton::ButtonHandler() {
  UIBaseFeatureButton::ButtonHandler();
  ShowRacePopup();
}

void UICarRaceButton::Refresh() {
  CarRaceController* race = CarRaceController::Ins();
  const bool racing = race && race->CheckStartRacing();
  if (userRacePointNode) userRacePointNode->SetActive(racing);
  // racing is true only with a controller, so race is not null here.
  if (racing && userRaceTrackPointText) userRaceTrackPointText->SetText(std::to_string(race->UserRaceTrackPoint()));
}

}  // namespace game
