/*
 * Checks which events make the phone vibrate and that all sound is held while the app is in the
 * background. For vibration, a counting output replaces the motor, and a level event or a button
 * click travels through a VibrateHandler and the HapticSource on its object to that counter.
 * PulsesOf wraps each request so that the source's minimum gap does not carry over from one check
 * to the next. The pause test sends the world's pause message and follows two playing sounds by
 * their controllers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/device/haptics.h"
#include "engine/scene/world.h"
#include "engine/surfaces/button_category.h"
#include "engine/surfaces/sound_controller.h"
#include "framework/foundation/device/haptic_source.h"
#include "game/level/audio/audio_fixture.h"
#include "game/level/audio/check_application.h"
#include "game/level/audio/vibrate_handler.h"
#include "game/level/audio/vibrate_key.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/state/user_property.h"

namespace {

using game::VibrateHandler;
using game::VibrateKey;

// Counts what the motor is asked to do.
class MotorCount : public engine::HapticOutput {
 public:
  // Ownership of the output moves to the haptics system, so the count lives in the test and is
  // lent by reference.
  explicit MotorCount(int& rumbles) : rumbles_(rumbles) {}
  void Rumble(float, float) override { ++rumbles_; }
  void Stop() override {}

 private:
  int& rumbles_;
};

class VibrateHandlerTest : public audio_test::GameAudioTest {
 protected:
  void SetUp() override {
    GameAudioTest::SetUp();
    engine::haptics::SetOutput(std::make_unique<MotorCount>(rumbles));
    engine::World::Get().CreateObject("Level").AddComponent<game::GameManager>();
  }

  VibrateHandler& MakeHandler(VibrateKey key) {
    engine::SceneObject& object = engine::World::Get().CreateObject(game::ToScope(key));
    object.AddComponent<orvix::HapticSource>();
    VibrateHandler& handler =
        object.AddComponent<VibrateHandler>([key](VibrateHandler& vibrate) { vibrate.listenKey = key; });
    Frame();
    return handler;
  }
  static void Click(const std::string& name) {
    engine::World::Get().CreateObject(name).AddComponent<engine::ButtonCategory>().Click();
  }
  // Each pulse after the source's one-second gap.
  int PulsesOf(std::function<void()> request) {
    // 70 frames are about 1.17 s, longer than the gap, so a pulse from an earlier check cannot
    // swallow this one. The count is cleared after the wait to leave out anything that arrived
    // during it.
    Frame(70);
    rumbles = 0;
    request();
    Frame(2);
    return rumbles;
  }

  int rumbles = 0;
};

TEST_F(VibrateHandlerTest, EachKeyPulsesOnItsOwnLevelEventOnly) {
  MakeHandler(VibrateKey::DoVibrate);
  EXPECT_EQ(PulsesOf([] { game::GameBroker::Notify({"DoVibrate"}); }), 1);
  EXPECT_EQ(PulsesOf([] { game::GameBroker::Notify({"UIVibrate"}); }), 0);
  // Only the pick handler hears buttons.
  EXPECT_EQ(PulsesOf([] { Click("Play"); }), 0);
}

TEST_F(VibrateHandlerTest, ThePickHandlerPulsesOnButtonsButBackAndDropsPulsesTooCloseTogether) {
  MakeHandler(VibrateKey::UIVibrate);
  EXPECT_EQ(PulsesOf([] { game::GameBroker::Notify({"UIVibrate"}); }), 1);
  EXPECT_EQ(PulsesOf([] { Click("Back"); }), 0);
  EXPECT_EQ(PulsesOf([] { Click("Play"); }), 1);
  // Both events arrive in the same frame, well inside the one-second gap, so the second is dropped
  // and not queued.
  EXPECT_EQ(PulsesOf([] {
              game::GameBroker::Notify({"UIVibrate"});
              game::GameBroker::Notify({"UIVibrate"});
            }),
            1);
}

TEST_F(VibrateHandlerTest, NothingWithHapticsOffOrTheHandlerDisabled) {
  VibrateHandler& handler = MakeHandler(VibrateKey::UIVibrate);
  game::UserProperty::SetHapticOn(false);
  EXPECT_EQ(PulsesOf([] { game::GameBroker::Notify({"UIVibrate"}); }), 0);
  game::UserProperty::SetHapticOn(true);
  // The saved setting is on again here, so the silence comes from the disabled handler alone.
  handler.SetEnabled(false);
  EXPECT_EQ(PulsesOf([] {
              game::GameBroker::Notify({"UIVibrate"});
              Click("Play");
            }),
            0);
  // Enabling must bring the button listener back, not just let the handler run.
  handler.SetEnabled(true);
  EXPECT_EQ(PulsesOf([] { Click("Play"); }), 1);
}

class CheckApplicationTest : public audio_test::GameAudioTest {};

TEST_F(CheckApplicationTest, EverySoundHoldsInTheBackgroundAndGoesOnWhenTheAppReturns) {
  engine::World::Get().CreateObject("GameChecking").AddComponent<game::CheckApplication>();
  game::SoundManager& sound = MakeSoundManager();
  sound.PlayBGMusic();
  engine::SoundController effect = sound.PlaySoundSfxReturn("hint");
  RunFor(0.5);
  // The hint lasts 3 s and plays for about one second in this test, so it cannot end by itself and
  // be mistaken for a held sound.
  double position = effect.Position();
  engine::World::Get().SendPause(true);
  RunFor(1);
  // A held sound keeps its controller valid and merely stops advancing; a stopped one would test
  // false here.
  EXPECT_TRUE(effect);
  EXPECT_FALSE(effect.IsPlaying());
  EXPECT_FALSE(sound.bgSound->soundController.IsPlaying());
  // The position is compared exactly, because a held sound must not move at all in the 60 frames
  // between.
  EXPECT_DOUBLE_EQ(effect.Position(), position);
  engine::World::Get().SendPause(false);
  RunFor(0.5);
  EXPECT_TRUE(effect.IsPlaying());
  EXPECT_TRUE(sound.bgSound->soundController.IsPlaying());
  EXPECT_GT(effect.Position(), position);
}

}  // namespace
