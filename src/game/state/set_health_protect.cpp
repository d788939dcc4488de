#include "game/state/set_health_protect.h"

#include <array>
#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/core/time.h"
#include "game/level/config/game_defines.h"
#include "game/level/play/game_broker.h"
#include "game/state/grow_time_handler.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game {

namespace {

struct ProtectKind {
  orvix::StatValue (*count)();
  void (*setCount)(orvix::StatValue);
  int seconds;
};

constexpr std::array<ProtectKind, 4> kKinds{{
    {&UserProperty::HealthProtect15m, &UserProperty::SetHealthProtect15m, SecondDefine::k15min},
    {&UserProperty::HealthProtect30m, &UserProperty::SetHealthProtect30m, SecondDefine::k30min},
    {&UserProperty::HealthProtect6h, &UserProperty::SetHealthProtect6h, SecondDefine::k6hour},
    {&UserProperty::HealthProtect8h, &UserProperty::SetHealthProtect8h, SecondDefine::k8hour},
}};

}  // namespace

void SetHealthProtect::Reflect(engine::TypeInfo<SetHealthProtect>& type) {
  type.Method("SetProtectTime", &SetHealthProtect::SetProtectTime);
}

engine::Event<>& SetHealthProtect::onSetInfinityLive() {
  // An event cannot be moved, so the reset state holds it.
  static engine::ProcessState<std::unique_ptr<engine::Event<>>> event;
  std::unique_ptr<engine::Event<>>& held = event.Get();
  if (!held) held = std::make_unique<engine::Event<>>();
  return *held;
}

void SetHealthProtect::OnEnable() {
  onSetInfinityLive().Add([this] { SetProtectTime(); }, this);
}

void SetHealthProtect::OnDisable() { onSetInfinityLive().RemoveOwner(this); }

int SetHealthProtect::GetRemainTime() {
  UserSaveData* record = UserSaveData::Ins();
  int remain = 0;
  if (record && record->healthProtectTime) {
    double seconds = record->healthProtectTime->DiffSeconds();
    if (seconds > 0) remain = engine::SaturatingCast<int>(seconds);
  }
  engine::LogInfo("Last {}", remain);
  return remain;
}

// The kinds of one call are summed into one restart of the deadline. With server timers a restart lands later,
// so restarting once per kind would let each start from the same old deadline and only the last would count; the
// deadline is also moved on the device at once, so that a raise before the answer lands builds on it too.
void SetHealthProtect::SetProtectTime() {
  UserSaveData* record = UserSaveData::Ins();
  if (!record) return;
  if (!record->healthProtectTime) record->healthProtectTime = std::make_shared<orvix::SynchronizableTime>();
  orvix::SynchronizableTime& deadline = *record->healthProtectTime;
  int remain = GetRemainTime();
  int total = remain;
  int granted = 0;
  for (const ProtectKind& kind : kKinds) {
    int count = kind.count().AsInt();
    if (count < 1) continue;
    total += kind.seconds;
    kind.setCount(count - 1);
    ++granted;
  }
  if (granted == 0) return;
  deadline.localTime = engine::time::Now().AddSeconds(total);
  GrowTimeHandler::UpdateTimeBySecond(deadline, KeyTimeDefine::kHealthProtect, total);
  // The counts go to their file with the deadline, so that a kill cannot grant the same time twice.
  UserProperty::Save();
  for (int i = 0; i < granted; ++i) UpdateUI();
  double left = deadline.DiffSeconds();
  engine::LogInfo("now {}", left > 0 ? engine::SaturatingCast<int>(left) : 0);
}

void SetHealthProtect::UpdateUI() { GameBroker::Notify({"UpdateLife"}); }

}  // namespace game
