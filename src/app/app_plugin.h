#pragma once

namespace app {

// The app's own plug-in class on this desktop: "GetVersionCode" gives the build's version code.
void InstallAppPlugin(int versionCode);

}  // namespace app
