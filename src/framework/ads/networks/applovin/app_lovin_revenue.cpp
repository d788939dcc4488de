/*
 * Passes the network, unit, format and revenue of an impression to analytics under fixed mediation
 * labels, with USD as the currency.
 */
#include "framework/ads/networks/applovin/app_lovin_revenue.h"

#include "framework/tracking/tracking_manager.h"

namespace orvix::ads {

void ReportAppLovinRevenue(const services::MediationAdInfo& info) {
  tracking::TrackingManager::OnAdsImpress("AppLovin", "applovin", info.networkName, info.adUnitId, info.adFormat, "USD",
                                          info.revenue);
}

}  // namespace orvix::ads
