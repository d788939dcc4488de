/*
 * Checks the handler that turns stored unlimited-lives counts into time on one deadline. Raising
 * onSetInfinityLive is the sole trigger used; results are read from the counts, the deadline in
 * the save data, and the UpdateLife notices. The same sums are tested with local time and with a
 * server that answers frames later, where time must not be lost between a request and its reply.
 */
#include "game/state/set_health_protect.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "engine/core/value.h"
#include "engine/scene/world.h"
#include "framework/foundation/notify/observer.h"
#include "game/level/play/game_broker.h"
#include "game/state/state_fixture.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

// Counts the "UpdateLife" notices of the level event hub.
struct LifeWidget : orvix::IObserver {
  void OnNotify(orvix::IObservable&, std::span<const std::string>) override { ++updates; }
  int updates = 0;
};

class SetHealthProtectTest : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    UserSaveData::Ins();
    engine::World::Get().CreateObject("GameController").AddComponent<SetHealthProtect>();
    GameBroker::Subscribe(widget_, {"UpdateLife"});
  }
  void TearDown() override {
    // Done before the base teardown and before the widget member dies, so the broker holds no
    // reference to a dead observer.
    GameBroker::Unsubscribe(widget_);
    StateTest::TearDown();
  }
  static void LeaveUnlimited(double seconds) {
    // Writes the local deadline directly, bypassing the handler, so the test can choose how much
    // time is left before a raise.
    UserSaveData::Ins()->healthProtectTime->localTime = Now().AddSeconds(seconds);
  }
  // Zero or negative once the deadline has passed or when no grant was made.
  static double Unlimited() { return UserSaveData::Ins()->healthProtectTime->DiffSeconds(); }
  // A server that sets each pushed deadline to now plus the pushed seconds.
  void ServeTimers() {
    UseServerTimers(true);
    backend_.functions->Register("syncdate-pushseconds", [this](const engine::Value& data) {
      // Counts requests, not timers: one request may carry several ids, and the loop below answers
      // them all.
      ++pushes_;
      engine::Value reply = engine::Value::MakeArray();
      const engine::Value& ids = data["ids"];
      for (std::size_t i = 0; i < ids.Size(); ++i) {
        engine::Value entry = engine::Value::MakeObject();
        entry["id"] = ids[i];
        entry["seconds"] = data["values"][i];
        reply.Append(std::move(entry));
      }
      // The reply is the array as JSON text wrapped in a string value, not the array itself.
      return engine::Value(engine::ToJson(reply));
    });
  }

  LifeWidget widget_;
  int pushes_ = 0;
};

TEST_F(SetHealthProtectTest, ACountAddsItsTimeToWhatIsLeft) {
  LeaveUnlimited(600);
  UserProperty::SetHealthProtect30m(1);

  SetHealthProtect::onSetInfinityLive().Raise();

  // 600 s left plus 30 minutes (1800 s) gives 2400 s; a grant that replaced the remainder would
  // give 1800.
  EXPECT_NEAR(Unlimited(), 2400, 1);
  EXPECT_EQ(UserProperty::HealthProtect30m().AsInt(), 0);
  EXPECT_EQ(widget_.updates, 1);
}

TEST_F(SetHealthProtectTest, EachRaiseTurnsOneCountOfEachKindIntoTime) {
  ASSERT_LE(Unlimited(), 0);
  UserProperty::SetHealthProtect15m(2);
  UserProperty::SetHealthProtect8h(1);

  SetHealthProtect::onSetInfinityLive().Raise();
  // One 15-minute count and one 8-hour count are spent together, 29700 s in all, with one notice
  // for each kind.
  EXPECT_NEAR(Unlimited(), 900 + 28800, 1);
  EXPECT_EQ(UserProperty::HealthProtect15m().AsInt(), 1);
  EXPECT_EQ(UserProperty::HealthProtect8h().AsInt(), 0);
  EXPECT_EQ(widget_.updates, 2);

  SetHealthProtect::onSetInfinityLive().Raise();
  EXPECT_NEAR(Unlimited(), 1800 + 28800, 1);
  EXPECT_EQ(UserProperty::HealthProtect15m().AsInt(), 0);

  // No counts are left, so this raise adds no time and sends no notice: the total stays at 30600 s
  // and the updates at 3.
  SetHealthProtect::onSetInfinityLive().Raise();
  EXPECT_NEAR(Unlimited(), 1800 + 28800, 1);
  EXPECT_EQ(widget_.updates, 3);
}

// The counts are written with the deadline, so a kill right after cannot grant them again.
TEST_F(SetHealthProtectTest, TheSpentCountsAreSavedWithTheDeadline) {
  UserProperty::SetHealthProtect6h(1);
  // Puts the count of 1 on disk first. If the raise did not save its own change, the restart would
  // bring that 1 back.
  UserProperty::Save();
  SetHealthProtect::onSetInfinityLive().Raise();

  RestartGame();
  EXPECT_EQ(UserProperty::HealthProtect6h().AsInt(), 0);
  EXPECT_NEAR(Unlimited(), 21600, 1);
}

// With server timers a restart lands frames later: the kinds of one raise must not each start from the same old
// deadline.
TEST_F(SetHealthProtectTest, WithServerTimersTheKindsOfARaiseAddUp) {
  ServeTimers();
  // Lets traffic from switching the timers on settle, so that pushes_ can be reset and then count
  // the raise alone.
  Frame(30);
  pushes_ = 0;
  LeaveUnlimited(600);
  UserProperty::SetHealthProtect15m(2);
  UserProperty::SetHealthProtect8h(1);

  SetHealthProtect::onSetInfinityLive().Raise();
  Frame(30);
  // Both kinds must travel in a single push of their sum. The total is 30300 s; the tolerance is 2
  // because the frames run half a second of time.
  EXPECT_EQ(pushes_, 1);
  EXPECT_NEAR(Unlimited(), 600 + 900 + 28800, 2);

  SetHealthProtect::onSetInfinityLive().Raise();
  Frame(30);
  EXPECT_NEAR(Unlimited(), 600 + 900 + 28800 + 900, 2);
  EXPECT_EQ(UserProperty::HealthProtect15m().AsInt(), 0);
}

// Two raises before the server answers go out in one batch; the second's time must not be lost.
TEST_F(SetHealthProtectTest, WithServerTimersTwoRaisesOfOneMomentBothCount) {
  ServeTimers();
  Frame(30);
  LeaveUnlimited(600);
  UserProperty::SetHealthProtect15m(1);
  // No frame runs between the two raises, so the second must build on the first one's result.
  // Starting from the old 600 s would give 2400 s instead of 3300 and lose the 15 minutes.
  SetHealthProtect::onSetInfinityLive().Raise();
  UserProperty::SetHealthProtect30m(1);
  SetHealthProtect::onSetInfinityLive().Raise();
  Frame(30);
  EXPECT_NEAR(Unlimited(), 600 + 900 + 1800, 2);
}

TEST_F(SetHealthProtectTest, ADisabledHandlerHearsNothing) {
  engine::World::Get().FindComponent<SetHealthProtect>()->SetEnabled(false);
  UserProperty::SetHealthProtect15m(1);
  SetHealthProtect::onSetInfinityLive().Raise();
  // The count stays unspent, so it can still be granted later.
  EXPECT_EQ(UserProperty::HealthProtect15m().AsInt(), 1);
}

}  // namespace
}  // namespace game
