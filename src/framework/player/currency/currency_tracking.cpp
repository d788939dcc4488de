/*
 * Keeps one shared set of report functions and forwards each spend or earn to the matching one,
 * dropping it while that one is unset.
 */
#include "framework/player/currency/currency_tracking.h"

#include "engine/core/process_reset.h"

namespace orvix {

CurrencyTracking& CurrencyTracking::Hooks() {
  static engine::ProcessState<CurrencyTracking> hooks;
  return hooks.Get();
}

void CurrencyTracking::ReportSpend(std::int64_t value, const std::string& currency, const std::string& itemName) {
  const CurrencyTracking& hooks = Hooks();
  // Calling an empty std::function throws, hence the test.
  if (hooks.onSpendCurrency) hooks.onSpendCurrency(value, currency, itemName);
}

void CurrencyTracking::ReportEarn(std::int64_t value, const std::string& currency, const std::string& source) {
  const CurrencyTracking& hooks = Hooks();
  if (hooks.onEarnCurrency) hooks.onEarnCurrency(value, currency, source);
}

}  // namespace orvix
