#pragma once

#include "services/ads/mediation_sdk.h"

namespace orvix::ads {

// Tells analytics of the revenue of one impression that the SDK reported.
void ReportAppLovinRevenue(const services::MediationAdInfo& info);

}  // namespace orvix::ads
