#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/foundation/notify/observer.h"
#include "framework/player/currency/currency.h"
#include "framework/ui/countdown/ui_count_down_time.h"

namespace orvix {

// A currency's amount with its icon and, for a currency that regrows, the time to its next unit. It follows the
// currency while enabled. While a collect handler drives it, a gain leaves the old amount shown: the handler counts
// it up as the flying icons land.
class UICurrency : public engine::Component, public IObserver {
 public:
  static void Reflect(engine::TypeInfo<UICurrency>& type);

  void OnNotify(IObservable& subject, std::span<const std::string> scopes) override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void UpdateUI();
  // The amount before the currency's last change.
  virtual void ShowLastValue();
  // The amount before the last change plus that share of it, never below 0.
  virtual void ShowLastValueWithPercent(float percent);
  // Any amount, in the widget's short form.
  void ShowValue(double value);

  // The player's currency of currencyId; null when there is none.
  std::shared_ptr<Currency> GetCurrency() const;
  bool CollectHandlerListening() const { return collectHandlerListening_; }
  void SetCollectHandlerListening(bool listening) { collectHandlerListening_ = listening; }

  CurrencyId currencyId;
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> valueText;
  // Digits kept before the amount takes a group code.
  int digit = 8;
  engine::Handle<UICountDownTime> growCountdown;

 private:
  bool collectHandlerListening_ = false;
};

}  // namespace orvix
