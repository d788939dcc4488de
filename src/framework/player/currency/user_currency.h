#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/core/reflection.h"
#include "framework/data/save/remotable/remotable_user_data.h"
#include "framework/online/cloud/user/firestore_user_data.h"
#include "framework/player/currency/currency.h"
#include "framework/player/currency/unit_apply_type.h"

namespace orvix {

// The player's currencies, one for each currency definition, found by id or by name. A saved currency whose
// definition the designer has removed stays saved but is found by no lookup, so that bringing the definition
// back brings the amount back. With cloud storage on, each currency is mirrored to "Currencies" of the player's
// document.
class UserCurrency : public RemotableUserData<remotedata::FirestoreUserData> {
 public:
  using CurrencyEvent = engine::Event<Currency&, UnitApplyType>;

  static void Reflect(engine::TypeInfo<UserCurrency>& type);

  static std::shared_ptr<UserCurrency> Ins();
  // Null when no known currency has that name or id.
  static std::shared_ptr<Currency> Get(std::string_view name);
  static std::shared_ptr<Currency> Get(int id);
  // New lists of the known currencies, in saved order.
  static std::vector<std::shared_ptr<Currency>> Currencies();
  static std::vector<std::shared_ptr<Currency>> GrowableCurrencies();
  // The login step of every growable currency.
  static void UpdateLogin();

  void OnLoad() override;
  void OnRemoteDataSync(std::shared_ptr<remotedata::FirestoreUserData> remoteData) override;
  void OnRemoteDataCreated(std::shared_ptr<remotedata::FirestoreUserData> remoteData) override;

  // Raised by AddValue only.
  void NotifyCurrencyUsed(Currency& currency, UnitApplyType applyType);
  void NotifCurrencyAdded(Currency& currency, UnitApplyType applyType);

  // The document writer of both events, hooked at load while cloud storage is on.
  void OnCurrencyUpdated(Currency& currency, UnitApplyType applyType);
  // Queues a synchronised currency's amount at "Currencies.<id>"; nothing before the document has loaded.
  void MirrorCurrency(Currency& currency);

  engine::OrderedMap<int, std::shared_ptr<Currency>> idMaps;
  std::map<std::string, std::shared_ptr<Currency>, std::less<>> stringMaps;
  CurrencyEvent OnCurrencyUsed;
  CurrencyEvent OnCurrencyAdded;

 private:
  std::vector<std::shared_ptr<Currency>> Known(bool growableOnly) const;
};

}  // namespace orvix
