/*
 * Compares a trigger's live counts with its configured thresholds.
 */
#include "framework/ads/offers/iap_trigger_data.h"

namespace orvix {

bool IAPTriggerData::Activable() const {
  return progress >= trigger_->frequences && eventCount < trigger_->sessionEvent;
}

}  // namespace orvix
