/*
 * Enters the package, button and group widgets in the engine's type registry. The names are plain
 * strings, so renaming a class does not change the name it is registered under.
 */
#include "framework/ads/packages/packages_types.h"

#include "engine/core/reflection.h"
#include "framework/ads/packages/ui_iap_button.h"
#include "framework/ads/packages/ui_iap_package.h"
#include "framework/ads/packages/ui_iap_package_group.h"
#include "framework/ads/packages/ui_iap_package_group_refresh_time.h"

namespace orvix {

void RegisterAdsPackagesTypes() {
  engine::types::Register<UIIAPPackage>("UIIAPPackage");
  engine::types::Register<UIIAPButton>("UIIAPButton");
  engine::types::Register<UIIAPPackageGroup>("UIIAPPackageGroup");
  engine::types::Register<UIIAPPackageGroupRefreshTime>("UIIAPPackageGroupRefreshTime");
}

}  // namespace orvix
