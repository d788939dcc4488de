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
  // One login: server deadlines cached, new day decided, every part refreshed, the next-day timer armed.
  engine::Task<void> DoLogin();
  // (Re)arms the next-day timer for the time left to the deadline plus kGapLoginTime, in real time.
  void PrepareForNextDayLogin();

  static void DoAction(ActionData action, std::int64_t value);
  static void EnterLocation(int locationId);
  static void ExitLocation(int locationId);
  // The login refresh of every player part; heard on the profile's login event.
  static void UpdateLogin(bool newDay);

  // The two listeners that come before OnGameActionEvent, installed by the quests and by the offer triggers when
  // they start: DoAction calls the quests, then the triggers, then raises the event. An empty slot is passed over.
  using ActionListener = std::function<void(ActionData action, std::int64_t value)>;
  static void SetQuestActionListener(ActionListener listener);
  static void SetTriggerActionListener(ActionListener listener);
  // Where EnterLocation sends the location id: installed by the offer triggers.
  static void SetEnterLocationListener(std::function<void(int locationId)> listener);
  // Raised once at the end of Init, for the wiring of parts that live outside the player state: the quest
  // drawer, the collect registry and the invite check subscribe here, in that order.
  static engine::Event<>& OnInitWired();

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
};

}  // namespace orvix
