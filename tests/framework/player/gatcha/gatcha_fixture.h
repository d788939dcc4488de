#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/content_files.h"
#include "engine/core/date_time.h"
#include "engine/core/time.h"
#include "engine/runtime/engine_types.h"
#include "engine/runtime/frame.h"
#include "framework/framework_test.h"
#include "framework/player/gatcha/user_gatcha.h"
#include "logged_errors.h"

namespace gatcha_test {

using engine::DateTime;

// A wheel of 2 days whose points track is on, and two lucky-box sets: one of three boxes weighted 1, 3 and 0,
// and one of two boxes. Box sets last 1 day.
inline const char* kGatchaAsset = R"({
  "spinDuration": 2,
  "spins": [{"id": 6701, "name": "Wheel", "pointEnabled": true,
             "spinItems": [{"id": 6711, "weight": 1}, {"id": 6712, "weight": 3}]}],
  "luckyBoxDuration": 1,
  "luckyBoxes": [
    {"id": 6721, "name": "Three", "boxes": [{"id": 6731, "weight": 1}, {"id": 6732, "weight": 3},
                                            {"id": 6733, "weight": 0, "isBigReward": true}]}
  ]
})";

// Keeps the scopes of every notice it is given.
class ScopeRecorder : public orvix::IObserver {
 public:
  void OnNotify(orvix::IObservable&, std::span<const std::string> scopes) override {
    calls.emplace_back(scopes.begin(), scopes.end());
  }
  std::vector<std::vector<std::string>> calls;
};

// A clean data folder and clock over a small gacha asset; Restart() forgets everything but the files.
class GatchaTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    WriteContent("GameAssets/GatchaAsset.json", kGatchaAsset);
    Prepare();
  }
  void Restart() {
    DateTime now = engine::time::Now();
    engine::frame::ResetProcessState();
    engine::RegisterEngineTypes();
    orvix::RegisterFrameworkTypes();
    engine::content::SetRoots({contentDir_, std::filesystem::current_path() / "content"});
    Prepare();
    SetClock(now);
  }

  static void SetClock(DateTime now) { engine::time::SetNow(now, 0); }
  static std::shared_ptr<orvix::UserGatcha> Part() { return orvix::UserGatcha::Ins(); }
  // The next login day, at the given hour.
  static void NextDay(int hour = 9) { SetClock(engine::time::Now().Date().AddDays(1).AddSeconds(hour * 3600.0)); }

  static int WarningsWith(const std::string& text) {
    int count = 0;
    for (const std::string& line : testing_support::LoggedWarnings()) count += line.find(text) != line.npos;
    return count;
  }

  static DateTime Day(int day, int hour = 0) { return DateTime::FromCivil(2026, 3, day, hour); }

 private:
  void Prepare() { SetClock(Day(2, 10)); }
};

}  // namespace gatcha_test
