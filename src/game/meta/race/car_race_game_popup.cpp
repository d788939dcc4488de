/*
 * Plays the race's latest moves row by row and, once the leading car is at the finish, settles the
 * race. OnCreate brings the bots up to the clock and binds one row to each car; OnShowDone starts
 * ShowRace, which sorts the rows into standings, hands out ranks and lets the cars drive. If the
 * leader has finished, ShowRace reads the prize, closes the race in the controller and passes on
 * to EndRace. EndRace then opens the prize chest, or hides the popup and may offer a retry.
 */
#include "game/meta/race/car_race_game_popup.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/wait.h"
#include "engine/scene/scene_loader.h"
#include "framework/foundation/collections/list_queries.h"
#include "game/meta/race/car_race_controller.h"
#include "game/meta/race/car_race_play_popup.h"
#include "game/screens/results/chest_popup.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"
#include "game/state/userdata_update_handler.h"
#include "game/ui/helpers/tween_helper.h"

namespace game {
namespace {

constexpr float kAppearSeconds = 0.5f;
// Shorter than the one second a car drives, so the drives overlap instead of waiting for one
// another.
constexpr float kMoveInterval = 0.2f;
constexpr float kAutoCloseWait = 2.5f;
constexpr const char* kStatusTerm = "TXT_CARRACEPOPUP_TEXT1";
constexpr const char* kStageTerm = "TXT_STAGE";
constexpr const char* kWinTerm = "TXT_RACE_WIN";
constexpr const char* kLoseTerm = "TXT_RACE_LOSE";
// Who waits for the prize's collect animation before the next stage's play popup opens.
constexpr char kNextStageListener = 0;

bool InPrizePlaces(int rank) { return rank >= 1 && rank <= 3; }

// Once the prize has flown into the counters, the next stage is offered.
void OfferNextStageAfterCollect() {
  UserdataUpdateHandler* handler = UserdataUpdateHandler::Ins();
  if (!handler) {
    CarRacePlayPopup::Show(false);
    return;
  }
  // Any earlier wait is dropped before a new one is added, so two wins in a row cannot open the
  // play popup twice. The constant's address serves as the owner key; its value is not used.
  handler->onAnimDone.RemoveOwner(&kNextStageListener);
  handler->onAnimDone.Add(
      [] {
        // The listener removes itself first, so it answers a single collect animation and not
        // later ones that have nothing to do with the race.
        if (UserdataUpdateHandler* done = UserdataUpdateHandler::Ins())
          done->onAnimDone.RemoveOwner(&kNextStageListener);
        CarRacePlayPopup::Show(false);
      },
      engine::ListenerOwner::Key(&kNextStageListener));
}

}  // namespace

void CarRaceGamePopup::Reflect(engine::TypeInfo<CarRaceGamePopup>& type) {
  type.Base<BasePopupExt>()
      .Field("carRaceContainer", &CarRaceGamePopup::carRaceContainer)
      .Field("stageText", &CarRaceGamePopup::stageText)
      .Field("statusText", &CarRaceGamePopup::statusText);
}

CarRaceGamePopup* CarRaceGamePopup::Show(bool autoClose) {
  auto* popup = orvix::BasePopup::Show<CarRaceGamePopup>(kPopupName, orvix::PopupShowMethod::QUEUE);
  if (popup) popup->autoClose = autoClose;
  return popup;
}

void CarRaceGamePopup::OnCreate() {
  BasePopupExt::OnCreate();
  if (carRaceContainer) {
    for (UICarElement* element : carRaceContainer->GetComponentsInChildren<UICarElement>(true)) {
      uiElements.emplace_back(*element);
    }
  }
  // The bots' points are refreshed before the rows are built, so each row starts from up-to-date
  // numbers.
  if (CarRaceController* race = CarRaceController::Ins()) race->CheckBotsRaceTrackPoint({});
  BuildRows();
}

// Row i takes car i. Rows already in the container are used first and missing ones are cloned from
// the first: with three rows and five cars, cars 3 and 4 get clones. Without at least one row
// there is nothing to clone, so nothing is built.
void CarRaceGamePopup::BuildRows() {
  UserSaveData* record = UserSaveData::Ins();
  if (!record || !record->carRacePlayerDatas || uiElements.empty() || !carRaceContainer) return;
  auto& cars = *record->carRacePlayerDatas;
  for (std::size_t i = 0; i < cars.size(); ++i) {
    const std::shared_ptr<CarRaceData>& car = cars[i];
    if (!car) continue;
    if (uiElements.size() <= i) {
      engine::SceneObject& copy = engine::scene::Clone(uiElements.front()->Owner(), carRaceContainer.Get());
      uiElements.emplace_back(*copy.GetComponent<UICarElement>());
    }
    // The player's avatar is taken from the current setting each time the rows are built. It must
    // be set before SetData, which looks the picture up by this id.
    if (!car->isBot) car->avatarId = UserProperty::playerAvatarId().AsInt();
    UICarElement& element = *uiElements[i];
    element.SetData(car);
    // On screen the rows follow the index given when the race was built, not the list's order by
    // pace.
    element.Owner().SetSiblingIndex(car->index);
  }
}

void CarRaceGamePopup::OnShow() {
  BasePopupExt::OnShow();
  CarRaceController* race = CarRaceController::Ins();
  const UserSaveData* record = UserSaveData::Ins();
  if (statusText && race) {
    statusText->SetTerm(kStatusTerm);
    statusText->SetParameter("RaceTrackPointAmount", std::to_string(race->RaceTrackPointAmount()));
  }
  if (stageText && record) {
    stageText->SetTerm(kStageTerm);
    stageText->SetParameter("currentStageIndex", std::to_string(record->currentStageIndex));
  }
  // IsWin looks at the points reached, so a finished race is known before any car drives. The
  // close buttons are then hidden, as they are with autoClose, because the popup goes on to close
  // by itself.
  const bool anyWin = std::ranges::any_of(uiElements, [](const auto& element) { return element && element->IsWin(); });
  for (const engine::Handle<engine::Button>& close : listCloseButton) {
    if (close) close->Owner().SetActive(!autoClose && !anyWin);
  }
}

void CarRaceGamePopup::OnShowDone() {
  BasePopupExt::OnShowDone();
  ShowRace();
}

// The standings: more points first, and of equal points the faster pace, so the player (pace 0) leads the bots it ties.
void CarRaceGamePopup::OrderByStandings() {
  // Rows without a car leave the list here, which lets ShowRace use Data() without a check.
  std::erase_if(uiElements, [](const auto& element) { return !element || !element->Data(); });
  // The pace sort comes first and the points sort second, which relies on SortDesc keeping ties in
  // order. Take the player with 3 points, a bot with 3 points at pace 40 and a bot with 4 points
  // at pace 30: the result is the second bot, the player, the first bot.
  orvix::ListExt::SortAsc(
      uiElements, [](const engine::Handle<UICarElement>& element) { return element->Data()->levelPlayDuration; });
  orvix::ListExt::SortDesc(
      uiElements, [](const engine::Handle<UICarElement>& element) { return element->Data()->currentRaceTrackPoint; });
}

UICarElement* CarRaceGamePopup::PlayerElement() const {
  for (const engine::Handle<UICarElement>& element : uiElements) {
    if (element && element->Data() && !element->Data()->isBot) return element.Get();
  }
  return nullptr;
}

engine::Routine CarRaceGamePopup::ShowRace() {
  OrderByStandings();
  co_await engine::RealSeconds(autoClose ? 1 : 0.35);
  for (std::size_t i = 0; i < uiElements.size(); ++i) {
    UICarElement& element = *uiElements[i];
    // The rank is the row's position in the standings plus one. A car still at the start gets no
    // rank here.
    if (element.Data()->currentRaceTrackPoint >= 1) element.SetCurrentRank(static_cast<int>(i) + 1, kAppearSeconds);
    element.CheckNextRaceTrackPoint({});
    co_await engine::RealSeconds(kMoveInterval);
  }
  // The rows are in standings order, so if the front one has not finished, the race goes on. The
  // popup then closes by itself or stays open for the player to close.
  if (uiElements.empty() || !uiElements.front()->IsWin()) {
    if (!autoClose) co_return;
    co_await engine::RealSeconds(kAutoCloseWait);
    Hide();
    co_return;
  }
  if (statusText) TweenHelper::SetActive(statusText->Owner(), false, 0.25f);
  // With five rows the last drive starts 0.8 seconds into the loop and ends at 1.8; the loop takes
  // 1 second and this wait another, so the cars have stopped before the verdict.
  co_await engine::RealSeconds(1);
  UICarElement* player = PlayerElement();
  const int place = player ? player->CurrentRank() : 0;
  const bool win = InPrizePlaces(place);
  if (statusText) {
    statusText->SetTerm(win ? kWinTerm : kLoseTerm);
    TweenHelper::SetActive(statusText->Owner(), true, kAppearSeconds);
  }
  co_await engine::RealSeconds(2);
  // The prize is the place's in the stage just raced: read before the race's end moves on to the next stage.
  CarRaceController* race = CarRaceController::Ins();
  std::shared_ptr<orvix::RewardDetail> prize = win && race ? race->GetRewardDetail(place) : nullptr;
  // The race is closed and saved before the chest or the retry offer opens, so neither works on a
  // race that is still running.
  if (race) race->RacingResultHandler(win);
  EndRace(win, std::move(prize));
}

// A loss leads to the retry offer only when the popup was not opened by a won level. On a win this
// popup stays until the chest hides.
void CarRaceGamePopup::EndRace(bool win, std::shared_ptr<orvix::RewardDetail> prize) {
  if (!win) {
    Hide();
    if (!autoClose) CarRacePlayPopup::Show(true);
    return;
  }
  ChestPopup* chest = ChestPopup::Show(ChestRewardType::BONUS, std::move(prize), {});
  if (!chest) {
    Hide();
    return;
  }
  // The chest can outlive this popup, so the callback holds a handle and a copy of the flag
  // instead of this. The next stage is offered even if the popup is already gone.
  engine::Handle<CarRaceGamePopup> self(*this);
  const bool offerNext = !autoClose;
  chest->onHide = [self, offerNext] {
    if (self) self->Hide();
    if (offerNext) OfferNextStageAfterCollect();
  };
}

}  // namespace game
