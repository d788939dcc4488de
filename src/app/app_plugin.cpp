/*
 * Registers a native class whose version-code method answers with the number captured by value at
 * installation, whatever its arguments.
 */
#include "app/app_plugin.h"

#include "engine/device/plugin_bridge.h"
#include "framework/online/helpers/bundle_version.h"

namespace app {

void InstallAppPlugin(int versionCode) {
  engine::RegisterNativeClass(orvix::BundleVersion::kPluginClass)
      .Method(orvix::BundleVersion::kGetVersionCode,
              [versionCode](const engine::NativeArguments&) { return engine::Value(versionCode); });
}

}  // namespace app
