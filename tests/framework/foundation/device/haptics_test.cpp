/*
 * Replaces the haptic output with one that logs each rumble, then plays pulses and compares the
 * logs. Pulses are started directly or through a source component, and frames must pass before the
 * log is complete, because a pattern plays over time. The source adds two gates in front of the
 * pulse, a global switch and a minimum interval, which its lastTime field makes visible. The last
 * test reads a source and a link from JSON and catches opened links with a handler.
 */
#include "engine/device/haptics.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/device/link_opener.h"
#include "engine/scene/scene_loader.h"
#include "framework/foundation/device/haptic_source.h"
#include "framework/foundation/device/haptic_switch.h"
#include "framework/foundation/device/link_url.h"
#include "framework/foundation/device/vibration.h"
#include "framework/framework_test.h"

namespace {

using orvix::HapticType;

struct Buzz {
  float amplitude;
  float seconds;
  // Gives a Buzz an order so that whole patterns, as vectors, can be kept in a std::set.
  bool operator<(const Buzz& other) const {
    return std::tie(amplitude, seconds) < std::tie(other.amplitude, other.seconds);
  }
  bool operator==(const Buzz&) const = default;
};

// Stands in for the device's motor and keeps what it was asked to do.
class MotorLog : public engine::HapticOutput {
 public:
  // The engine takes ownership of the log object, so the rumbles go to the fixture's vector, where
  // the tests can still read them.
  explicit MotorLog(std::vector<Buzz>& rumbles) : rumbles_(rumbles) {}
  void Rumble(float amplitude, float seconds) override { rumbles_.push_back({amplitude, seconds}); }
  void Stop() override {}

 private:
  std::vector<Buzz>& rumbles_;
};

class Haptics : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::haptics::SetOutput(std::make_unique<MotorLog>(rumbles));
  }
  // Plays the pulse to its end and hands back what the motor did.
  std::vector<Buzz> Played(HapticType type, bool regular = false) {
    // Clearing first leaves just this pulse in the result. Sixty frames are one second of play, so
    // a pattern has to end within that time to be returned whole.
    rumbles.clear();
    orvix::Vibration::DoHaptic(type, regular);
    Frame(60);
    return rumbles;
  }

  std::vector<Buzz> rumbles;
};

TEST_F(Haptics, EachPulseHasItsOwnPatternPlayedOnce) {
  std::vector<Buzz> selection = Played(HapticType::Selection);
  ASSERT_EQ(selection.size(), 1u);
  EXPECT_LT(selection[0].amplitude, 0.5f);
  EXPECT_LT(selection[0].seconds, 0.05f);

  // Starts with the Selection pattern and grows by one for each kind; insert reports false as soon
  // as a kind repeats the pattern of an earlier one.
  std::set<std::vector<Buzz>> patterns{selection};
  for (HapticType type : {HapticType::Success, HapticType::Warning, HapticType::Failure, HapticType::LightImpact,
                          HapticType::MediumImpact, HapticType::HeavyImpact}) {
    std::vector<Buzz> played = Played(type);
    EXPECT_FALSE(played.empty()) << static_cast<int>(type);
    EXPECT_TRUE(patterns.insert(played).second) << static_cast<int>(type);
  }
  EXPECT_GT(Played(HapticType::Failure).size(), Played(HapticType::Success).size());
  EXPECT_TRUE(Played(HapticType::None).empty());
  // A value outside the enumeration is treated like None and plays nothing.
  EXPECT_TRUE(Played(static_cast<HapticType>(42)).empty());
  // The device's plain vibration, whatever the kind asked.
  EXPECT_EQ(Played(HapticType::None, true), Played(HapticType::Selection, true));
  EXPECT_EQ(Played(HapticType::None, true).size(), 1u);
}

TEST_F(Haptics, ASourcePulsesAtMostOncePerIntervalAndOnlyWhenAllowed) {
  auto& source = engine::World::Get().CreateObject("Source").AddComponent<orvix::HapticSource>(
      [](orvix::HapticSource& s) { s.type = HapticType::HeavyImpact; });
  Frame();
  bool allowed = false;
  // The switch reads the local flag by reference, so changing the flag later takes effect without
  // setting the switch again.
  orvix::SetHapticSwitch([&allowed] { return allowed; });
  source.Play();
  // A refused pulse leaves lastTime at its default, so it does not use up the interval and the
  // next allowed pulse can play at once.
  EXPECT_EQ(source.lastTime, engine::DateTime());
  Frame(60);
  EXPECT_TRUE(rumbles.empty());

  allowed = true;
  source.Play();
  EXPECT_EQ(source.lastTime, engine::time::UtcNow());
  Frame(30);
  source.Play();  // 0.5 s later: dropped
  Frame(60);
  source.Play();  // 1.5 s after the first
  Frame(30);
  // A heavy pulse is one rumble, so two entries mean that two of the three allowed calls played.
  EXPECT_EQ(rumbles.size(), 2u);
}

TEST_F(Haptics, ASourceOfNoPulseHandsItOnAndNothingPlays) {
  auto& source = engine::World::Get().CreateObject("Source").AddComponent<orvix::HapticSource>(
      [](orvix::HapticSource& s) { s.type = HapticType::None; });
  Frame();
  source.Play();
  // Unlike a refusal by the switch, a pulse of kind None still stamps the time, although the motor
  // stays still.
  EXPECT_EQ(source.lastTime, engine::time::UtcNow());
  Frame(10);
  EXPECT_TRUE(rumbles.empty());
}

TEST_F(Haptics, PulseKindsAndLinksComeFromContent) {
  engine::Value entry = engine::ParseJson(R"({"name": "Buzzer", "components": [
    {"type": "HapticSource", "hapticType": "Warning", "interval": 0.25}]})");
  // The caller owns the built object, so the source pointer is valid just as long as buzzer lives.
  std::unique_ptr<engine::SceneObject> buzzer = engine::scene::BuildObject(entry, "buzzer.json");
  auto* source = buzzer->GetComponent<orvix::HapticSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->type, HapticType::Warning);
  EXPECT_FLOAT_EQ(source->interval, 0.25f);

  orvix::LinkUrl link;
  engine::LoadContext context;
  engine::FieldCodec<orvix::LinkUrl>::Read(engine::ParseJson(R"({"url": "https://example.org/terms"})"), link, context);
  std::vector<std::string> opened;
  engine::SetLinkHandler([&opened](std::string_view url) { opened.emplace_back(url); });
  link.Open();
  // A link without a URL is still handed to the handler, as an empty string.
  orvix::LinkUrl().Open();
  // The handler refers to the local vector, so it must be taken away before the test returns.
  engine::SetLinkHandler({});
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/terms", ""}));
}

}  // namespace
