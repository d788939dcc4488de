/*
 * Offers the current stage, or a paid retry of it, and starts the race when the player accepts.
 * OnShow picks one of the two layouts from isRetry, reads the retry cost and then listens for coin
 * changes until the popup hides. Both buttons lead through GetStageDatas, which builds the race,
 * to EnterRarRaceGame, which marks it as running and opens the race popup.
 */
#include "game/meta/race/car_race_play_popup.h"

#include <memory>

#include "game/meta/race/car_race_controller.h"
#include "game/meta/race/car_race_game_popup.h"
#include "game/meta/shops/coin_price_color.h"
#include "game/meta/shops/shop_coin_popup.h"
#include "game/state/currency_facade.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr const char* kPlayTerm = "TXT_CARRACE_TEXT1";
constexpr const char* kRetryTerm = "TXT_CARRACE_TEXT2";
constexpr const char* kStageTerm = "TXT_STAGE";

// The two overloads skip an empty handle, so a scene may leave any of these parts out. The button
// version switches the object that carries the button.
void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetActive(const engine::Handle<engine::Button>& button, bool active) {
  if (button) button->Owner().SetActive(active);
}

}  // namespace

void CarRacePlayPopup::Reflect(engine::TypeInfo<CarRacePlayPopup>& type) {
  type.Base<BasePopupExt>()
      .Field("playGroup", &CarRacePlayPopup::playGroup)
      .Field("retryGroup", &CarRacePlayPopup::retryGroup)
      .Field("playDescText", &CarRacePlayPopup::playDescText)
      .Field("retryDescText", &CarRacePlayPopup::retryDescText)
      .Field("PlayButtonText", &CarRacePlayPopup::PlayButtonText)
      .Field("refreshCountDownTime", &CarRacePlayPopup::refreshCountDownTime)
      .Field("playButton", &CarRacePlayPopup::playButton)
      .Field("retryButton", &CarRacePlayPopup::retryButton)
      .Field("retryLabel", &CarRacePlayPopup::retryLabel)
      .Method("OnPlayButttonClick", &CarRacePlayPopup::OnPlayButttonClick)
      .Method("OnRetryButtonClick", &CarRacePlayPopup::OnRetryButtonClick);
}

CarRacePlayPopup* CarRacePlayPopup::Show(bool isRetry) {
  auto* popup = orvix::BasePopup::Show<CarRacePlayPopup>(kPopupName, orvix::PopupShowMethod::QUEUE);
  if (popup) popup->isRetry = isRetry;
  return popup;
}

void CarRacePlayPopup::OnCreate() {
  BasePopupExt::OnCreate();
  if (playButton) playButton->onClick.Add([this] { OnPlayButttonClick(); }, this);
  if (retryButton) retryButton->onClick.Add([this] { OnRetryButtonClick(); }, this);
}

void CarRacePlayPopup::OnShow() {
  BasePopupExt::OnShow();
  const UserSaveData* record = UserSaveData::Ins();
  CarRaceController* race = CarRaceController::Ins();
  // Counts down to the same deadline that CheckRefreshEvent tests, so the time shown is what is
  // left before the event returns to stage 1.
  if (refreshCountDownTime && record && record->carRaceRefreshTime) {
    refreshCountDownTime->StartWithDuration(static_cast<float>(record->carRaceRefreshTime->DiffSeconds()));
  }
  std::shared_ptr<CarRaceStageConfig> stage = race ? race->StageConfig() : nullptr;
  // Read again on each show, because the cost belongs to the current stage; 0 when that stage has
  // no record.
  retryCost = stage ? stage->retryCost : 0;
  const std::string stageNumber = std::to_string(record ? record->currentStageIndex : 1);
  SetActive(playButton, !isRetry);
  SetActive(playGroup, !isRetry);
  SetActive(retryButton, isRetry);
  SetActive(retryGroup, isRetry);
  if (!isRetry) {
    if (playDescText && race) {
      playDescText->SetTerm(kPlayTerm);
      playDescText->SetParameter("RaceTrackPointAmount", std::to_string(race->RaceTrackPointAmount()));
    }
    if (PlayButtonText) {
      PlayButtonText->SetTerm(kStageTerm);
      PlayButtonText->SetParameter("currentStageIndex", stageNumber);
    }
  } else {
    if (retryLabel) retryLabel->SetText(std::to_string(retryCost));
    if (retryDescText) {
      retryDescText->SetTerm(kRetryTerm);
      retryDescText->SetParameter("currentStageIndex", stageNumber);
    }
  }
  // Subscribing comes after retryCost and the label are set, because OnNotify paints the label
  // from that cost.
  Coin::Subscribe(*this, true);
}

// Neither argument is used: any coin notice repaints the label from the present state. Outside a
// retry the colour goes back to white, so no price colour lingers on a popup that is shown again.
void CarRacePlayPopup::OnNotify(orvix::IObservable&, std::span<const std::string>) {
  if (!retryLabel) return;
  if (isRetry) {
    PaintCoinPrice(*retryLabel, retryCost);
  } else {
    retryLabel->color = kWhite;
  }
}

// Ends the subscription made in OnShow, so coin changes reach the popup only between showing and
// hiding.
void CarRacePlayPopup::OnWillHide() {
  BasePopupExt::OnWillHide();
  Coin::Unsubscribe(*this);
}

// The reset hangs on the close button alone. EnterRarRaceGame calls Hide directly, so accepting a
// retry keeps the stage, while declining one at stage 4 goes back to stage 1.
void CarRacePlayPopup::OnCloseButtonTap() {
  Hide();
  if (!isRetry) return;
  if (CarRaceController* race = CarRaceController::Ins()) race->ResetEvent();
}

void CarRacePlayPopup::OnPlayButttonClick() {
  // GetStageDatas runs the callback before it returns, so capturing this is enough. Without a save
  // record the callback does not run and the popup stays open.
  if (CarRaceController* race = CarRaceController::Ins()) race->GetStageDatas([this] { EnterRarRaceGame(); });
}

void CarRacePlayPopup::OnRetryButtonClick() {
  // A balance equal to the cost is enough: 100 coins pay for a retry at 100 and leave 0. With too
  // few, the coin shop is requested, nothing is taken and this popup is not hidden.
  if (Coin::Value() < retryCost) {
    ShopCoinPopup::Show(false);
    return;
  }
  Coin::AddValue(-retryCost, true);
  if (CarRaceController* race = CarRaceController::Ins()) race->GetStageDatas([this] { EnterRarRaceGame(); });
}

// Expects the car list to be built already, since it only sets the flags. They change before the
// event is raised, so listeners see a running race, and the race popup opens without autoClose.
void CarRacePlayPopup::EnterRarRaceGame() {
  Hide();
  UserSaveData* record = UserSaveData::Ins();
  CarRaceController* race = CarRaceController::Ins();
  if (!record || !race) return;
  record->isCarRacing = true;
  record->canPlayNextStage = false;
  race->OnUpdateRaceStatus.Raise();
  record->Save();
  CarRaceGamePopup::Show(false);
}

}  // namespace game
