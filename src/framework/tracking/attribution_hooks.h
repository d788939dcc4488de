#pragma once

#include <functional>
#include <string>

namespace orvix::tracking {

// Which mediation reported an ad revenue.
enum class AdRevenueSource { Max, IronSource, Admob };

// One ad revenue as the attribution adapters take it.
struct AttributionRevenue {
  std::string adsSourceName;
  double eventRevenue = 0;
  std::string revenueCurrency;
  std::string adUnitName;
  std::string adFormat;
};

// The attribution adapters as the analytics layer reaches them. The start-up code that owns the adapters installs
// these; until then, and for any hook left empty, the call does nothing.
struct AttributionHooks {
  // Starts the install-attribution adapter.
  std::function<void()> adjustInit;
  std::function<void(AdRevenueSource, const AttributionRevenue&)> adjustAdRevenue;
  // This adapter takes no ad unit name.
  std::function<void(AdRevenueSource, const AttributionRevenue&)> appsFlyerAdRevenue;
};

void SetAttributionHooks(AttributionHooks hooks);
const AttributionHooks& GetAttributionHooks();

}  // namespace orvix::tracking
