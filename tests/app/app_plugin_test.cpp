/*
 * Checks that the version code handed to InstallAppPlugin is the one that BundleVersion reads
 * back.
 */
#include "app/app_plugin.h"

#include <gtest/gtest.h>

#include "engine/device/plugin_bridge.h"
#include "framework/online/helpers/bundle_version.h"

namespace app {
namespace {

TEST(AppPluginTest, TheDesktopPluginGivesTheBuildsVersionCode) {
  InstallAppPlugin(10203);
  EXPECT_EQ(orvix::BundleVersion::Code(), 10203);
  engine::ForgetNativeClasses();
}

}  // namespace
}  // namespace app
