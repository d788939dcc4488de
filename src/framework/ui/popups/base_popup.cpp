/*
 * Creates popups by name and decides when each one reaches the screen. The static show calls
 * create the instance first, pass it parameters where there are some, and then go through
 * ShowPopup_Internal, which shows it directly or leaves it waiting on the queue's change event. On
 * the instance itself, OnCreate ties the engine popup's phases to the virtual hooks, so the
 * results of showing and hiding come back to the popup class that way.
 */
#include "framework/ui/popups/base_popup.h"

#include <memory>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/surfaces/popups.h"
#include "framework/data/save/null_reference_error.h"
#include "framework/ui/popups/popup_phases.h"

namespace orvix {
namespace {

void ShowQueued(engine::Popup& popup) { popup.Show(engine::PopupShowMode::Queued, false); }

}  // namespace

void BasePopup::Reflect(engine::TypeInfo<BasePopup>& type) { type.Method("Hide", &BasePopup::Hide); }

engine::Popup& BasePopup::Create(std::string_view name) {
  engine::Popup* popup = engine::Popups::Create(name);
  if (!popup) throw NullReferenceError("Popup " + std::string(name) + " does not exist!");
  return *popup;
}

engine::Popup* BasePopup::Show(std::string_view name, PopupShowMethod showMethod) {
  engine::Popup& popup = Create(name);
  ShowPopup_Internal(name, popup, showMethod);
  return &popup;
}

engine::Popup* BasePopup::ShowWithParams(std::string_view name, const PopupParams& params) {
  return ShowWithParamsAndMethod(name, PopupShowMethod::QUEUE, params);
}

engine::Popup* BasePopup::ShowWithParamsAndMethod(std::string_view name, PopupShowMethod showMethod,
                                                  const PopupParams& params) {
  engine::Popup& popup = Create(name);
  BasePopup* base = popup.Owner().GetComponent<BasePopup>();
  if (!base) {
    // The instance already exists at this point, so it is destroyed before the throw; otherwise a
    // popup that is never shown would stay behind.
    popup.Owner().Destroy();
    throw NullReferenceError("Popup " + std::string(name) + " has no BasePopup to take its parameters");
  }
  base->SetParams(params);
  ShowPopup_Internal(name, popup, showMethod);
  return &popup;
}

void BasePopup::ShowPopup_Internal(std::string_view, engine::Popup& popup, PopupShowMethod showMethod) {
  if (showMethod == PopupShowMethod::QUEUE_EMPTY) {
    ShowPopupWhenQueueEmpty(popup);
    return;
  }
  // QUEUE_EMPTY has already returned, so everything except NO_QUEUE goes through the queue.
  popup.Show(showMethod == PopupShowMethod::NO_QUEUE ? engine::PopupShowMode::Immediate : engine::PopupShowMode::Queued,
             false);
}

void BasePopup::ShowPopupWhenQueueEmpty(engine::Popup& popup) {
  if (engine::Popups::QueueCount() == 0) {
    ShowQueued(popup);
    return;
  }
  // The waiter is its own removal key; it lives in the listener until the queue first empties.
  auto key = std::make_shared<int>(0);
  // A handle and not a reference, because the popup may be destroyed while it waits; the listener
  // then stops waiting and shows nothing.
  engine::Handle<engine::Popup> waiting(popup);
  engine::Popups::QueueChanged().Add(
      [waiting, key] {
        if (engine::Popups::QueueCount() > 0 && waiting) return;
        engine::Popups::QueueChanged().RemoveOwner(key.get());
        if (waiting) ShowQueued(*waiting);
      },
      engine::ListenerOwner::Key(key.get()));
}

void BasePopup::Hide() { PopupHandle().Hide(false); }

engine::Popup& BasePopup::PopupHandle() { return PopupBeside(*this, popup_, "BasePopup"); }

void BasePopup::OnCreate() {
  HearPopupPhases(PopupHandle(), *this,
                  {[this] { OnShow(); }, [this] { OnShowDone(); }, [this] { OnWillHide(); }, [this] { OnHide(); }});
}

void BasePopup::SetParams(const PopupParams&) {}

void BasePopup::OnHide() {
  if (onHide) onHide();
}

}  // namespace orvix
