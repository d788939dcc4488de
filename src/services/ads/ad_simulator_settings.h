#pragma once

#include <string_view>

namespace services {

// How the ad simulator behaves, from content/settings/ad_simulator.json: whether loads find no ad, whether shows
// fail, how long a load takes and how long a full-screen ad counts down.
struct AdSimulatorSettings {
  bool noFill = false;
  bool failDisplay = false;
  float loadDelaySeconds = 0.5f;
  float countdownSeconds = 5;
  // Revenue of one impression, in dollars.
  double revenue = 0.002;

  // The shipped file; missing fields keep their defaults, a bad file is logged and gives the defaults.
  static AdSimulatorSettings Load(std::string_view relativePath = "settings/ad_simulator.json");
};

}  // namespace services
