#pragma once

namespace orvix::ApplicationExt {

// The store-page link; {0} is an application identifier.
inline constexpr const char* appStoreUrl = "market://details?id={0}";

// Opens the app's own page in the platform's store.
void OpenStoreReview();

}  // namespace orvix::ApplicationExt
