/*
 * Reads the app's version code through a static call to the native plug-in.
 */
#include "framework/online/helpers/bundle_version.h"

#include <stdexcept>
#include <string>

#include "engine/core/value.h"
#include "engine/device/plugin_bridge.h"

namespace orvix {

int BundleVersion::GetVersionCode() {
  engine::Value code = engine::CallNativeStatic(kPluginClass, kGetVersionCode);
  // Any answer but an integer throws, so callers never receive a made-up code.
  if (!code.IsInt()) throw std::runtime_error(std::string("The app plug-in gave no version code: ") + kPluginClass);
  return static_cast<int>(code.AsInt());
}

}  // namespace orvix
