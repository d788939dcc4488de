/*
 * Draws a currency's amount, icon and regrow countdown, and redraws on the currency's
 * notifications between enable and disable. The currency is looked up by id at each use, and when
 * none is found the widget stays as it was. The last-value methods draw an earlier or partial
 * amount through the same ShowValue as a normal update.
 */
#include "framework/ui/widgets/ui_currency.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "framework/foundation/text/number_ext.h"
#include "framework/panels/collect/collecting_manager.h"
#include "framework/player/currency/user_currency.h"

namespace orvix {

void UICurrency::Reflect(engine::TypeInfo<UICurrency>& type) {
  type.Base<engine::Component>()
      .Field("currencyId", &UICurrency::currencyId)
      .Field("icon", &UICurrency::icon)
      .Field("valueText", &UICurrency::valueText)
      .Field("digit", &UICurrency::digit)
      .Field("growCountdown", &UICurrency::growCountdown)
      .Method("UpdateUI", &UICurrency::UpdateUI);
}

std::shared_ptr<Currency> UICurrency::GetCurrency() const { return UserCurrency::Get(currencyId.id); }

void UICurrency::OnEnable() {
  UpdateUI();
  if (std::shared_ptr<Currency> currency = GetCurrency()) currency->Subscribe(*this, true);
}

void UICurrency::OnDisable() {
  // currencyId must not change while enabled, because this lookup has to find the currency that
  // OnEnable subscribed to.
  std::shared_ptr<Currency> currency = GetCurrency();
  if (currency && UserCurrency::Ins()) currency->Unsubscribe(*this);
}

void UICurrency::OnNotify(IObservable&, std::span<const std::string>) {
  std::shared_ptr<Currency> currency = GetCurrency();
  CollectingManager* registry = CollectingManager::Ins();
  const bool allowCollect = registry && registry->AllowCollect();
  // Only gains wait for the collect handler; a spend is drawn at once.
  if (allowCollect && collectHandlerListening_ && currency && currency->Modifier() > 0) return;
  UpdateUI();
}

void UICurrency::UpdateUI() {
  std::shared_ptr<Currency> currency = GetCurrency();
  if (!currency) return;
  const double value = currency->Value();
  if (icon) icon->SetSprite(currency->Icon().name);
  ShowValue(value);
  if (growCountdown) {
    // A currency at its maximum, such as 30 of 30, has no next unit to wait for, so its countdown
    // is switched off.
    const bool grows = currency->GrowOverTime() && value < currency->GrowMaxValue();
    growCountdown->Owner().SetActive(grows);
    if (grows) growCountdown->StartWithDuration(static_cast<float>(currency->LastSeconds()));
  }
}

void UICurrency::ShowLastValue() {
  if (std::shared_ptr<Currency> currency = GetCurrency()) ShowValue(currency->LastValue());
}

void UICurrency::ShowLastValueWithPercent(float percent) {
  if (std::shared_ptr<Currency> currency = GetCurrency()) {
    // percent is a fraction: 100 before a gain of 50 shows 125 at 0.5. With 10 before a change of
    // -30, 0.5 gives -5, which is shown as 0.
    ShowValue(std::max(0.0, currency->LastValue() + currency->Modifier() * static_cast<double>(percent)));
  }
}

void UICurrency::ShowValue(double value) {
  if (valueText) valueText->SetText(NumberExt::ToShortString(value, digit, 0));
}

}  // namespace orvix
