/*
 * Show has two ways through. With a duration of zero or less it runs the callback and the armed
 * collection at once; otherwise it opens a popup outside the queue and keeps the callback as its
 * onHide. OnShow then fills the bar and starts CloseAfter, which hides the popup, and OnHide runs
 * the collection. One process-wide handle names the current curtain for Ins and Dismiss.
 */
#include "game/screens/results/loading_popup.h"

#include <utility>

#include "engine/canvas/rect_transform.h"
#include "engine/core/process_reset.h"
#include "engine/core/wait.h"
#include "engine/scene/scene_object.h"
#include "game/state/user_property.h"
#include "game/state/userdata_update_handler.h"
#include "game/ui/widgets/ui_loading_flower.h"

namespace game {
namespace {

engine::Handle<LoadingPopup>& Current() {
  static engine::ProcessState<engine::Handle<LoadingPopup>> current;
  return current.Get();
}

float LoadingDuration() { return UserProperty::LoadingDuration().AsFloat(); }

}  // namespace

void LoadingPopup::Reflect(engine::TypeInfo<LoadingPopup>& type) {
  type.Base<orvix::BasePopup>().Field("uIProgressBar", &LoadingPopup::uIProgressBar);
}

LoadingPopup* LoadingPopup::Show(std::function<void()> callBack) {
  if (LoadingDuration() <= 0) {
    if (callBack) callBack();
    RunArmedCollection();
    return nullptr;
  }
  auto* popup = orvix::BasePopup::Show<LoadingPopup>(kPopupName, orvix::PopupShowMethod::NO_QUEUE);
  if (!popup) return nullptr;
  // The curtain already open stays the current one; a later one is left to its own CloseAfter.
  if (!Current()) Current() = engine::Handle<LoadingPopup>(*popup);
  popup->onHide = [callBack = std::move(callBack)] {
    if (callBack) callBack();
  };
  return popup;
}

void LoadingPopup::Dismiss() {
  if (LoadingPopup* popup = Current().Get()) popup->Hide();
  Current() = {};
}

LoadingPopup* LoadingPopup::Ins() { return Current().Get(); }

void LoadingPopup::OnShow() {
  orvix::BasePopup::OnShow();
  // Read once, so that the bar and the closing timer run over the same time.
  const float seconds = LoadingDuration();
  if (uIProgressBar) {
    uIProgressBar->SetPercent(0);
    uIProgressBar->SetPercent(1, seconds, 0, nullptr);
  }
  float width = 0;
  if (auto* rect = Owner().GetComponent<engine::RectTransform>()) width = rect->Size().x;
  for (UILoadingFlower* flower : Owner().GetComponentsInChildren<UILoadingFlower>(true)) flower->SetFlower(width);
  CloseAfter(seconds);
}

// Each curtain closes itself when its time is up, also one that a later show did not keep as the current one.
engine::Routine LoadingPopup::CloseAfter(float seconds) {
  co_await engine::Seconds(seconds);
  if (Current().Get() == this) {
    Dismiss();
  } else {
    Hide();
  }
}

void LoadingPopup::OnHide() {
  orvix::BasePopup::OnHide();
  // Only the current curtain empties the handle, or the end of a second one would make Ins and
  // Dismiss lose the first.
  if (Current().Get() == this) Current() = {};
  RunArmedCollection();
}

void LoadingPopup::OnDestroy() {
  if (Current().Get() == this) Current() = {};
}

void LoadingPopup::RunArmedCollection() {
  UserdataUpdateHandler* handler = UserdataUpdateHandler::Ins();
  if (!handler || !handler->onPlayAnim) return;
  // The armed action clears itself; a copy keeps it alive while it does.
  std::function<void()> armed = handler->onPlayAnim;
  armed();
}

}  // namespace game
