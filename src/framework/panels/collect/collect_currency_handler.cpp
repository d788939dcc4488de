/*
 * Keeps a currency counter behind the real value while icons are flying. Each started collect
 * records its amount in inFlight_, each arrival shrinks the part that remains, and ShowCounter
 * redraws the counter from the currency's value and the sum of those parts. The base class tracks
 * separately which collects are in the air, and that decides when the end is announced.
 */
#include "framework/panels/collect/collect_currency_handler.h"

#include <algorithm>
#include <memory>

#include "framework/panels/collect/collecting_manager.h"
#include "framework/player/currency/user_currency.h"

namespace orvix {

void CollectCurrencyHandler::Reflect(engine::TypeInfo<CollectCurrencyHandler>& type) {
  type.Base<CollectHandler>().Field("uiCurrency", &CollectCurrencyHandler::uiCurrency);
}

void CollectCurrencyHandler::OnEnable() {
  // Set before the base enables, because its subscription notifies at once and may start a flight,
  // and so write the counter, inside that call. OnDisable undoes the two steps in reverse.
  if (uiCurrency) uiCurrency->SetCollectHandlerListening(true);
  CollectHandler::OnEnable();
}

void CollectCurrencyHandler::OnDisable() {
  CollectHandler::OnDisable();
  if (uiCurrency) uiCurrency->SetCollectHandlerListening(false);
}

void CollectCurrencyHandler::PlayAnim() {
  CollectingManager* registry = CollectingManager::Ins();
  if (!registry || !uiCurrency) return;
  std::shared_ptr<Currency> currency = uiCurrency->GetCurrency();
  if (!currency) return;
  // Takes the request of this currency alone. The base version would take the whole currency list,
  // including gains that belong to other counters.
  if (std::shared_ptr<CollectCurrency> request = registry->FindCurrency(currency->Id(), true)) DoPlay(request);
}

void CollectCurrencyHandler::OnCollectStarted(int collect, const CollectRequest& request) {
  CollectHandler::OnCollectStarted(collect, request);
  // An entry is cleared only by an arrival with a full share, so a collect without units gets
  // none; it would hold the counter down for good.
  if (Collecting() && animConfig && animConfig->LastCollect() == collect && animConfig->MaxUnit() > 0) {
    const double amount = static_cast<double>(request.amount);
    inFlight_[collect] = Landing{amount, amount};
  }
  // Before the first icon lands the counter shows the amount before the gain.
  ShowCounter();
}

void CollectCurrencyHandler::OnAnimDone(int, float percent) {
  if (collectSfx) collectSfx->Play();
  const int collect = animConfig ? animConfig->ArrivingCollect() : 0;
  if (auto found = inFlight_.find(collect); found != inFlight_.end()) {
    if (percent >= 1) {
      inFlight_.erase(found);
    } else {
      // The share is that of the whole collect, not of one icon: for an amount of 200 and a share
      // of 0.25, 150 remains.
      found->second.remaining = found->second.amount * (1 - static_cast<double>(percent));
    }
  }
  ShowCounter();
  if (uiCurrency) {
    if (std::shared_ptr<Currency> currency = uiCurrency->GetCurrency()) {
      currency->SetNewValueChanged(false);
      if (std::shared_ptr<UserCurrency> part = UserCurrency::Ins()) part->dirty = true;
    }
  }
  if (LandArrival(percent)) HandleCollectingEnd();
}

void CollectCurrencyHandler::ShowCounter() {
  if (!uiCurrency) return;
  std::shared_ptr<Currency> currency = uiCurrency->GetCurrency();
  if (!currency) return;
  double landing = 0;
  for (const auto& [collect, flight] : inFlight_) landing += flight.remaining;
  // The currency can be spent while icons fly. A value of 30 with 50 still in the air shows 0, not
  // -20.
  uiCurrency->ShowValue(std::max(0.0, currency->Value() - landing));
}

}  // namespace orvix
