#include "engine/device/haptics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "logged_errors.h"
#include "scene_fixture.h"

namespace {

namespace haptics = engine::haptics;

struct Command {
  double at;        // real seconds when the motor was told
  float amplitude;  // 0: stopped
  float seconds;
};

// A motor that notes what it is told and when.
class RecordingMotor : public engine::HapticOutput {
 public:
  explicit RecordingMotor(std::vector<Command>& commands) : commands_(commands) {}
  void Rumble(float amplitude, float seconds) override {
    commands_.push_back({engine::time::RealSeconds(), amplitude, seconds});
  }
  void Stop() override { commands_.push_back({engine::time::RealSeconds(), 0, 0}); }

 private:
  std::vector<Command>& commands_;
};

class Haptics : public testing_support::SceneTest {};

TEST_F(Haptics, WithoutADeviceRequestsDoNothingAndTheLogSaysSoOnce) {
  if (haptics::Available()) GTEST_SKIP() << "a haptic device is attached to this machine";
  EXPECT_FALSE(haptics::Pulse(0.1f, 0.5f));
  EXPECT_FALSE(haptics::PlayPattern({{0.1f, 1}, {0.1f, 0}, {0.1f, 1}}));
  EXPECT_FALSE(haptics::Playing());
  Frame(3);
  EXPECT_FALSE(haptics::Pulse(0.1f));

  std::vector<std::string> infos = testing_support::LoggedInfos();
  auto aboutVibration = [](const std::string& line) {
    return line.find("vibration requests are ignored") != std::string::npos;
  };
  EXPECT_EQ(std::count_if(infos.begin(), infos.end(), aboutVibration), 1);
  EXPECT_TRUE(testing_support::LoggedWarnings().empty());
}

TEST_F(Haptics, APatternPlaysStepAfterStepInRealTime) {
  std::vector<Command> commands;
  haptics::SetOutput(std::make_unique<RecordingMotor>(commands));
  // Real time: a pulse must not wait for a game that stands still.
  engine::time::SetScale(0);
  ASSERT_TRUE(haptics::PlayPattern({{0.1f, 1}, {0.05f, 0}, {0.2f, 0.5f}}));
  Frame(30);

  ASSERT_EQ(commands.size(), 4u);
  EXPECT_EQ(commands[0].amplitude, 1);
  EXPECT_FLOAT_EQ(commands[0].seconds, 0.1f);
  EXPECT_DOUBLE_EQ(commands[0].at, 0);
  // The pause stops the motor; each step starts on the first frame at or past its time.
  EXPECT_EQ(commands[1].amplitude, 0);
  EXPECT_NEAR(commands[1].at, 0.1, 1.0 / 60 + 1e-6);
  EXPECT_EQ(commands[2].amplitude, 0.5f);
  EXPECT_NEAR(commands[2].at, 0.15, 1.0 / 60 + 1e-6);
  EXPECT_EQ(commands[3].amplitude, 0);
  EXPECT_NEAR(commands[3].at, 0.35, 1.0 / 60 + 1e-6);
  EXPECT_FALSE(haptics::Playing());
}

TEST_F(Haptics, ANewPatternReplacesTheOnePlaying) {
  std::vector<Command> commands;
  haptics::SetOutput(std::make_unique<RecordingMotor>(commands));
  ASSERT_TRUE(haptics::PlayPattern({{0.5f, 1}, {0.5f, 0.8f}}));
  Frame(6);
  ASSERT_TRUE(haptics::Pulse(0.05f, 0.3f));
  Frame(30);
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[1].amplitude, 0.3f);
  // The rest of the first pattern never comes.
  EXPECT_EQ(commands[2].amplitude, 0);
  EXPECT_NEAR(commands[2].at, commands[1].at + 0.05, 1.0 / 60 + 1e-6);
}

}  // namespace
