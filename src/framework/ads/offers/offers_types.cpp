/*
 * Enters the offer trigger controller and listener in the engine's type registry, each under its
 * class name.
 */
#include "framework/ads/offers/offers_types.h"

#include "framework/ads/offers/iap_trigger_controller.h"
#include "framework/ads/offers/iap_trigger_listener.h"

namespace orvix {

void RegisterOffersTypes() {
  engine::types::Register<IAPTriggerController>("IAPTriggerController");
  engine::types::Register<IAPTriggerListener>("IAPTriggerListener");
}

}  // namespace orvix
