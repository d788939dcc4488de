#pragma once

#include <string>

namespace orvix {

// What the app tells the framework about itself and its screen, set once at start-up: the platform layer below
// knows none of these. Until set: the identifier "com.orvix.tilebasket", a target of 60 frames a second, 0
// dots per inch (unknown) and a release build.
namespace app_display {

const std::string& ApplicationIdentifier();
void SetApplicationIdentifier(std::string identifier);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

float ScreenDpi();
void SetScreenDpi(float dotsPerInch);

// A development build, where test features (an always-available rewarded ad, say) are on; off until set.
bool DevelopmentBuild();
void SetDevelopmentBuild(bool development);

}  // namespace app_display
}  // namespace orvix
