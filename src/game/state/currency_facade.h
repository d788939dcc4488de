#pragma once

#include <memory>

#include "engine/core/process_reset.h"
#include "framework/foundation/notify/observer.h"
#include "framework/player/currency/currency.h"

namespace game {

// Where a facade keeps its currency.
struct CurrencySlot {
  std::shared_ptr<orvix::Currency> currency;
  bool reportedMissing = false;
};
// Fills the slot with the player's currency of that name; when the definitions lack it, that data error is
// logged once.
void FindGameCurrency(CurrencySlot& slot, const char* name);
// Empties the slot when the currency part is deleted, so that the next use finds the new part's currency.
void ForgetOnCurrencyPartDeleted(const std::shared_ptr<CurrencySlot>& slot);

// Short typed access to one game currency, found by name once and kept until the currency part is deleted. T
// names the currency with `static constexpr const char* kName`. With the currency missing (a data error, logged once)
// reads give 0 and changes do nothing.
template <typename T>
class CurrencyFacade {
 public:
  static std::shared_ptr<orvix::Currency> GetCurrency() {
    std::shared_ptr<CurrencySlot>& slot = Cached();
    if (!slot) slot = std::make_shared<CurrencySlot>();
    if (!slot->currency) {
      FindGameCurrency(*slot, T::kName);
      if (slot->currency) ForgetOnCurrencyPartDeleted(slot);
    }
    return slot->currency;
  }
  static double Value() {
    auto currency = GetCurrency();
    return currency ? currency->Value() : 0;
  }
  // Under the scope of the currency's name; the observer is told once at once.
  static void Subscribe(orvix::IObserver& observer, bool first) {
    if (auto currency = GetCurrency()) currency->Subscribe(observer, first);
  }
  static void Unsubscribe(orvix::IObserver& observer) {
    if (auto currency = GetCurrency()) currency->Unsubscribe(observer);
  }
  // Clamped; a use or a gain is reported as a game action and to analytics.
  static void AddValue(double value, bool save) {
    if (auto currency = GetCurrency()) currency->AddValue(value, save, orvix::UnitApplyType::Single);
  }
  // Clamped to the currency's range; no game action, no analytics, no save.
  static void SetValue(double value) {
    if (auto currency = GetCurrency()) currency->SetValue(value);
  }

 private:
  static std::shared_ptr<CurrencySlot>& Cached() {
    static engine::ProcessState<std::shared_ptr<CurrencySlot>> slot;
    return slot.Get();
  }
};

struct Coin : CurrencyFacade<Coin> {
  static constexpr const char* kName = "Coin";
};
struct Life : CurrencyFacade<Life> {
  static constexpr const char* kName = "Life";
};
struct Decor : CurrencyFacade<Decor> {
  static constexpr const char* kName = "Decor";
};
struct Hint : CurrencyFacade<Hint> {
  static constexpr const char* kName = "Hint";
};
struct Freeze : CurrencyFacade<Freeze> {
  static constexpr const char* kName = "Freeze";
};
struct Shuffle : CurrencyFacade<Shuffle> {
  static constexpr const char* kName = "Shuffle";
};
struct ThrowOut : CurrencyFacade<ThrowOut> {
  static constexpr const char* kName = "ThrowOut";
};
// Magnet and Clock only count; nothing in a level uses them.
struct Magnet : CurrencyFacade<Magnet> {
  static constexpr const char* kName = "Magnet";
};
struct Clock : CurrencyFacade<Clock> {
  static constexpr const char* kName = "Clock";
};

}  // namespace game
