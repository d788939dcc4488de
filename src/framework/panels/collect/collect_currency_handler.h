#pragma once

#include <cstdint>
#include <map>

#include "engine/core/reflection.h"
#include "framework/panels/collect/collect_handler.h"
#include "framework/ui/widgets/ui_currency.h"

namespace orvix {

// Plays the gains of the currency its counter shows, and counts the counter up as the icons land. The counter
// shows the currency's amount less what is still in the air, so gains that overlap add up and the last arrival
// leaves the exact amount.
class CollectCurrencyHandler : public CollectHandler {
 public:
  static void Reflect(engine::TypeInfo<CollectCurrencyHandler>& type);

  void OnEnable() override;
  void OnDisable() override;
  void PlayAnim() override;
  void OnAnimDone(int count, float percent) override;

  engine::Handle<UICurrency> uiCurrency;

 protected:
  std::optional<CollectType> OwnKind() const override { return CollectType::Currency; }
  void OnCollectStarted(int collect, const CollectRequest& request) override;

 private:
  void ShowCounter();

  struct Landing {
    double amount = 0;
    double remaining = 0;
  };

  // By collect: its amount and the part not yet landed.
  std::map<int, Landing> inFlight_;
};

}  // namespace orvix
