#pragma once

namespace orvix {

// The version code of the build, as the app's own plug-in knows it.
class BundleVersion {
 public:
  static constexpr const char* kPluginClass = "com.rizeva.AndroidNative";
  static constexpr const char* kGetVersionCode = "GetVersionCode";

  static int Code() { return GetVersionCode(); }
  // Not guarded: a missing plug-in fails to the caller.
  static int GetVersionCode();
};

}  // namespace orvix
