/*
 * Changes the amount of one currency and regrows it against a deadline kept by a timer. SetValue
 * and AddValue both clamp, store the protected amount and copy it to currentValue, which the
 * regrowth tests read; AddValue then also checks the deadline and raises the used or added event.
 * UpdateGrow takes one step per call: it tests the local deadline, and Regrow asks the timer for
 * the time, adds the due units and sets the next deadline. updatingGrowValue_ keeps a step from
 * starting while UpdateGrow or UpdateGrowTime waits for the timer.
 */
#include "framework/player/currency/currency.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <exception>

#include "engine/core/field_codec.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/data/definitions/game_definition_asset.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/profile/user_data.h"
#include "framework/tracking/tracking_manager.h"

namespace orvix {
namespace {

constexpr double kDefaultMaxValue = 99999999;
constexpr int kDefaultGrowMaxValue = 20;
constexpr int kDefaultGrowPeriod = 600;

// A timer call that fails abandons the step it belongs to; the next tick tries again.
engine::Task<bool> Attempt(engine::Task<> call, std::string what) {
  // `what` is taken by value so that the coroutine owns the text across the wait. An exception not
  // derived from std::exception passes through to the caller.
  try {
    co_await call;
    co_return true;
  } catch (const std::exception& error) {
    engine::LogWarning("{} abandoned: {}", what, error.what());
  }
  co_return false;
}

}  // namespace

void Currency::Reflect(engine::TypeInfo<Currency>& type) {
  type.Field("id", &Currency::id)
      .Field("name", &Currency::name)
      .Field("safeValue", &Currency::safeValue)
      .Field("lastValue", &Currency::lastValue)
      .Field("growTime", &Currency::growTime);
}

Currency::Currency(const CurrencyDefinition& definition)
    : id(definition.id),
      name(definition.name),
      safeValue(definition.initialValue),
      lastValue(definition.initialValue),
      growTime(SynchronizableTime(definition.id)) {}

std::shared_ptr<CurrencyDefinition> Currency::Definition() {
  // A failed lookup is not remembered: while the definition is null, each call searches again.
  if (!_definition) {
    GameDefinitionAsset* definitions = GameDefinitionAsset::Ins();
    if (definitions) _definition = definitions->FindCurrency(id);
  }
  return _definition;
}

std::string Currency::Name() {
  std::shared_ptr<CurrencyDefinition> definition = Definition();
  return definition ? definition->name : name;
}

engine::SpriteName Currency::Icon() {
  std::shared_ptr<CurrencyDefinition> definition = Definition();
  return definition ? definition->icon : engine::SpriteName();
}

double Currency::MaxValue() {
  std::shared_ptr<CurrencyDefinition> definition = Definition();
  return definition ? definition->maxValue : kDefaultMaxValue;
}

bool Currency::GrowOverTime() {
  std::shared_ptr<CurrencyDefinition> definition = Definition();
  return definition && definition->growOverTime;
}

int Currency::GrowMaxValue() {
  std::shared_ptr<CurrencyDefinition> definition = Definition();
  return definition ? definition->growMaxValue : kDefaultGrowMaxValue;
}

int Currency::GrowPeriod() {
  std::shared_ptr<CurrencyDefinition> definition = Definition();
  return definition ? definition->growPeriod : kDefaultGrowPeriod;
}

double Currency::LastSeconds() const { return growTime ? growTime->LocalTime().SecondsSince(engine::time::Now()) : 0; }

std::string Currency::ValueString() const {
  // The shortest text that reads back as the same double takes at most 24 characters, so 32 are
  // enough.
  std::array<char, 32> text{};
  auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), Value());
  return std::string(text.data(), end);
}

// A NaN would pass through both comparisons unchanged, which is why SetValue and AddValue turn it
// away first.
double Currency::Clamp(double value) { return std::max(std::min(value, MaxValue()), 0.0); }

void Currency::SetValue(double value) {
  if (std::isnan(value)) return;
  const double amount = Clamp(value);
  lastValue = amount;
  safeValue.SetValue(amount);
  modifier = 0;
  currentValue = amount;
  DirtyAndNotify();
}

void Currency::AddValue(double value, bool forceSave, UnitApplyType applyType) {
  if (value == 0 || std::isnan(value)) return;
  // The previous amount must be taken before the new one is stored: modifier and UpdateGrowTime
  // both compare against it.
  lastValue = Value();
  const double amount = Clamp(lastValue + value);
  safeValue.SetValue(amount);
  newValueChanged_ = true;
  // The change after clamping, not the one asked for: adding -8 to 5 stores 0 and reports -5. At a
  // limit it can be 0, and then neither event nor analytics follows, though subscribers are still
  // notified.
  modifier = amount - lastValue;
  currentValue = amount;
  // Needs lastValue and currentValue both set, since it looks for the step across the ceiling.
  UpdateGrowTime();
  DirtyAndNotify();
  std::shared_ptr<UserCurrency> part = UserCurrency::Ins();
  const auto change = engine::SaturatingCast<std::int64_t>(modifier);
  if (modifier < 0) {
    if (part) part->NotifyCurrencyUsed(*this, applyType);
    tracking::TrackingManager::OnSpendCurrency(change, name, "");
  } else if (modifier > 0) {
    if (part) part->NotifCurrencyAdded(*this, applyType);
    tracking::TrackingManager::OnEarnCurrency(change, name, "");
  }
  if (forceSave && part) part->Save();
}

// Without a currency part this and the forwards below do nothing, so a subscription made then is
// not kept for later. The scope is the saved name, the same one DirtyAndNotify uses.
void Currency::Subscribe(IObserver& observer, bool first) {
  if (std::shared_ptr<UserCurrency> part = UserCurrency::Ins()) part->Subscribe(observer, first, {name});
}

void Currency::Unsubscribe(IObserver& observer) {
  if (std::shared_ptr<UserCurrency> part = UserCurrency::Ins()) part->Unsubscribe(observer);
}

void Currency::Subscribe(BaseUserData::Handler handler) {
  if (std::shared_ptr<UserCurrency> part = UserCurrency::Ins()) part->Subscribe(name, std::move(handler), true);
}

void Currency::Unsubscribe(const BaseUserData::Handler& handler) {
  if (std::shared_ptr<UserCurrency> part = UserCurrency::Ins()) part->Unsubscribe(name, handler);
}

void Currency::DirtyAndNotify() {
  if (std::shared_ptr<UserCurrency> part = UserCurrency::Ins()) part->DirtyAndNotify({name});
}

void Currency::UpdateLogin() {
  if (!growTime) growTime.emplace(id);
  RefreshDeadline();
}

engine::Task<> Currency::RefreshDeadline() {
  // Holds the currency alive while the coroutine is suspended; the lock is null if no shared_ptr
  // owns it.
  std::shared_ptr<Currency> keep = weak_from_this().lock();
  try {
    co_await growTime->GetTime(UserData::UserId());
  } catch (const std::exception& error) {
    engine::LogWarning("The regrowth deadline of {} was not refreshed: {}", name, error.what());
  }
}

engine::Task<> Currency::UpdateGrowTime() {
  std::shared_ptr<Currency> keep = weak_from_this().lock();
  if (!GrowOverTime()) co_return;
  // With a ceiling of 20, going from 20 to 19 starts the deadline, while 19 to 18 leaves the
  // running one alone.
  if (!(lastValue >= GrowMaxValue() && currentValue < GrowMaxValue())) co_return;
  if (!growTime) growTime.emplace(id);
  updatingGrowValue_ = true;
  co_await Attempt(growTime->UpdateTimeBySecond(UserData::UserId(), GrowPeriod()), "The regrowth deadline of " + name);
  updatingGrowValue_ = false;
  DirtyAndNotify();
}

engine::Task<> Currency::UpdateGrow() {
  // The tick may come again before the timer has answered, so a step still under way turns the
  // next one away.
  if (updatingGrowValue_ || currentValue >= GrowMaxValue()) co_return;
  if (!growTime) growTime.emplace(id);
  // The locally known deadline spares a timer call on ticks where nothing is due.
  if (growTime->LocalTime() > engine::time::Now()) co_return;
  std::shared_ptr<Currency> keep = weak_from_this().lock();
  const int period = GrowPeriod();
  updatingGrowValue_ = true;
  // currentValue is not saved and is 0 after a load, so the real amount is read before deciding to
  // regrow.
  currentValue = Value();
  // The mark is cleared however the step ends, so that a failed timer call never stops the regrowth.
  try {
    if (currentValue < GrowMaxValue()) co_await Regrow(period);
  } catch (...) {
    updatingGrowValue_ = false;
    throw;
  }
  updatingGrowValue_ = false;
  DirtyAndNotify();
}

engine::Task<> Currency::Regrow(int period) {
  const std::string step = "The regrowth of " + name;
  engine::DateTime deadline;
  try {
    deadline = co_await growTime->GetTime(UserData::UserId());
  } catch (const std::exception& error) {
    engine::LogWarning("{} abandoned: {}", step, error.what());
    co_return;
  }
  // Measured again from the deadline GetTime returned, which may differ from the local one; 0 or
  // less adds nothing.
  const double elapsed = engine::time::Now().SecondsSince(deadline);
  const double ceiling = GrowMaxValue();
  if (elapsed > period) {
    // A long absence: whole periods at once, and the remainder itself until the next unit.
    const double units = std::floor(elapsed / period);
    const double remainder = std::fmod(elapsed, period);
    SetGrown(std::min(currentValue + units, ceiling));
    // SetGrown has just updated currentValue. At the ceiling no deadline is set; UpdateGrowTime
    // starts one when an amount is next spent below it.
    if (currentValue < ceiling) {
      const std::int32_t seconds = remainder == 0 ? period : engine::SaturatingCast<std::int32_t>(remainder);
      co_await Attempt(growTime->UpdateTimeBySecond(UserData::UserId(), seconds), step);
    }
  } else if (elapsed > 0) {
    // Up to and including one full period past the deadline: a single unit, then a whole period
    // for the next.
    SetGrown(std::min(currentValue + 1, ceiling));
    if (currentValue < ceiling) co_await Attempt(growTime->UpdateTimeBySecond(UserData::UserId(), period), step);
  }
}

void Currency::SetGrown(double value) {
  SetValue(value);
  // SetValue raises neither the used nor the added event that the mirroring listens to, so without
  // this call regrown units would not reach the player's document.
  if (std::shared_ptr<UserCurrency> part = UserCurrency::Ins()) part->MirrorCurrency(*this);
}

}  // namespace orvix
