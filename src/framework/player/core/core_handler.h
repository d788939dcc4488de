#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/tween/tween.h"
#include "framework/data/actions/action_data.h"
#include "framework/data/singleton_component.h"

namespace orvix {

class Currency;
class Shop;
class StatProgressGroupDetail;
class TickInterval;
class UserStore;

// The game-action hub: the one entry for game actions (quests, then offer triggers, then the tutorial's wait),
// the wiring of the player state at Init, the daily login with its next-day timer, and the half-second tick that
// refreshes shops, regrows currencies and flushes the cloud writes. Kept across scene loads.
class CoreHandler : public SingletonComponent<CoreHandler> {
 public:
  static constexpr float kGapLoginTime = 0.5f;

  static void Reflect(engine::TypeInfo<CoreHandler>& type);

  // Wires the player state together; once, before the first DoLogin.
  void Init();
  // One login: server deadlines cached, new day decided, every part refreshed, the next-day timer armed. A login
  // asked for before Init, or while another runs, does nothing: a day is never counted twice or lost.
  engine::Task<void> DoLogin();
  bool Initialized() const { return initialized_; }
  bool LoggingIn() const { return loggingIn_; }
  // (Re)arms the next-day timer for the time left to the deadline plus kGapLoginTime, in real time.
  void PrepareForNextDayLogin();

  // Delivers the action to the quests, then the offer triggers, then OnGameActionEvent. A listener that throws
  // stops the delivery, and the error reaches the caller.
  static void DoAction(ActionData action, std::int64_t value);
  static void EnterLocation(int locationId);
  static void ExitLocation(int locationId);
  // The login refresh of every player part; heard on the profile's login event.
  static void UpdateLogin(bool newDay);

  // The unlock rule and the track handlers; Init subscribes them to the stats they watch.
  static void UpdateUnlockCondition(int statId);
  static void UpdateActiveProgress(const StatProgressGroupDetail& track);
  static void UpdatePremiumActiveProgress(const StatProgressGroupDetail& track);
  static void UpdatePassiveProgress(const StatProgressGroupDetail& track);
  static void UpdatePremiumPassiveProgress(const StatProgressGroupDetail& track);

  static engine::Event<ActionData>& OnGameActionEvent();
  static engine::Event<bool>& OnLoginEvent();
  static float ScaleFactor();
  static void SetScaleFactor(float factor);

  std::vector<std::shared_ptr<Shop>> refreshableShops;
  std::vector<std::shared_ptr<Currency>> growableCurrencies;
  engine::Tween nextDayLoginCall;

  void OnCreate() override;
  void OnAppPause(bool paused) override;

 private:
  void OnUpdate();
  static void RefreshNewDay(const std::shared_ptr<UserStore>& store);
  static void RefreshSameDay(const std::shared_ptr<UserStore>& store);
  // Subscribes one run of `handler` to the profile scope of the stat, and runs it at once.
  static void Watch(int statId, std::function<void()> handler);
  engine::Task<void> RunLogin();

  bool initialized_ = false;
  bool loggingIn_ = false;
  bool paused_ = false;
};

}  // namespace orvix
