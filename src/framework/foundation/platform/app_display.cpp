#include "framework/foundation/platform/app_display.h"

#include "engine/core/process_reset.h"

namespace orvix::app_display {
namespace {

struct Settings {
  std::string identifier = "com.orvix.tilebasket";
  int targetFrameRate = 60;
  float dpi = 0;
  bool developmentBuild = false;
};

Settings& State() {
  static engine::ProcessState<Settings> settings;
  return settings.Get();
}

}  // namespace

const std::string& ApplicationIdentifier() { return State().identifier; }
void SetApplicationIdentifier(std::string identifier) { State().identifier = std::move(identifier); }

int TargetFrameRate() { return State().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

float ScreenDpi() { return State().dpi; }
void SetScreenDpi(float dotsPerInch) { State().dpi = dotsPerInch; }

bool DevelopmentBuild() { return State().developmentBuild; }
void SetDevelopmentBuild(bool development) { State().developmentBuild = development; }

}  // namespace orvix::app_display
