#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/canvas/sprite_info.h"
#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "framework/data/definitions/currency_definition.h"
#include "framework/data/save/base_user_data.h"
#include "framework/foundation/protected/safe_double.h"
#include "framework/online/timers/synchronizable_time.h"
#include "framework/player/currency/unit_apply_type.h"

namespace orvix {

// One currency of the player: a protected amount kept within 0 and the definition's maximum, with the previous
// amount and the last change for the widgets that animate it. A currency that grows over time (lives) gains one
// unit a period while it is below its ceiling; the deadline of the next unit has the currency's id as timer id.
// Only the id, name, amount, previous amount and deadline are saved.
class Currency : public std::enable_shared_from_this<Currency> {
 public:
  static void Reflect(engine::TypeInfo<Currency>& type);

  // For the save file.
  Currency() = default;
  explicit Currency(const CurrencyDefinition& definition);
  virtual ~Currency() = default;

  virtual std::string ToString() const { return name; }
  virtual double Value() const { return safeValue.Value(); }
  virtual double LastValue() const { return lastValue; }
  // What the last AddValue changed, after clamping; 0 after SetValue.
  virtual double Modifier() const { return modifier; }
  // Overwrites the amount, clamped: no events, no analytics, no deadline, no save. A NaN is refused.
  virtual void SetValue(double value);
  // Changes the amount by `value`, clamped, and reports a use or a gain; 0 and NaN do nothing at all.
  virtual void AddValue(double value, bool forceSave, UnitApplyType applyType);
  virtual std::string ValueString() const;

  int Id() const { return id; }
  // Looked up once by id; null for a currency whose definition the designer has removed.
  std::shared_ptr<CurrencyDefinition> Definition();
  std::string Name();
  engine::SpriteName Icon();
  double MaxValue();
  bool GrowOverTime();
  int GrowMaxValue();
  // Seconds until the next regrowth unit; 0 or less once it is due.
  double LastSeconds() const;
  bool NewValueChanged() const { return newValueChanged_; }
  void SetNewValueChanged(bool changed) { newValueChanged_ = changed; }

  // On the currency part, under the scope of this currency's name; told at once.
  void Subscribe(IObserver& observer, bool first);
  // From every scope of the currency part.
  void Unsubscribe(IObserver& observer);
  void Subscribe(BaseUserData::Handler handler);
  void Unsubscribe(const BaseUserData::Handler& handler);
  void DirtyAndNotify();

  // At every login: makes a missing deadline, and with server timers on refreshes it from the server.
  void UpdateLogin();
  // One regrowth step, run every half second for each growable currency.
  engine::Task<> UpdateGrow();
  // Starts the deadline when an AddValue took the amount from the ceiling or above to below it.
  engine::Task<> UpdateGrowTime();

  std::int32_t id = 0;
  std::string name;
  SafeDouble safeValue;
  double lastValue = 0;
  std::optional<SynchronizableTime> growTime;

 private:
  double Clamp(double value);
  int GrowPeriod();
  engine::Task<> Regrow(int period);
  // A regrown amount: set without events, and mirrored to the player's document.
  void SetGrown(double value);
  engine::Task<> RefreshDeadline();

  bool updatingGrowValue_ = false;
  double modifier = 0;
  double currentValue = 0;
  std::shared_ptr<CurrencyDefinition> _definition;
  bool newValueChanged_ = false;
};

}  // namespace orvix
