/*
 * Joins a listener to the trigger controller when it is enabled and takes it off again when it is
 * disabled.
 */
#include "framework/ads/offers/iap_trigger_listener.h"

#include "framework/ads/offers/iap_trigger_controller.h"

namespace orvix {

void IAPTriggerListener::Reflect(engine::TypeInfo<IAPTriggerListener>& type) { type.Base<engine::Component>(); }

void IAPTriggerListener::OnEnable() {
  IAPTriggerController* controller = IAPTriggerController::Ins();
  if (!controller) return;
  controller->RegisterListener(*this);
  // Set only after joining, so a disable without a controller has nothing to leave.
  controller_ = engine::Handle<IAPTriggerController>(*controller);
}

void IAPTriggerListener::OnDisable() {
  if (IAPTriggerController* controller = controller_.Get()) controller->UnregisterListener(*this);
  controller_ = {};
}

}  // namespace orvix
