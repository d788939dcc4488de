#include "framework/ads/packages/packages_types.h"

#include "engine/core/reflection.h"
#include "framework/ads/packages/ui_iap_button.h"

namespace orvix {

void RegisterAdsPackagesTypes() { engine::types::Register<UIIAPButton>("UIIAPButton"); }

}  // namespace orvix
