/*
 * Switches a fixed set of currencies in and out of the collecting manager's ignore list when two
 * broker events arrive. Both handlers rebuild the same id list and apply it one id at a time, so
 * adding and removing stay matched while the same currencies exist.
 */
#include "game/level/play/check_ingame_collect.h"

#include "engine/core/log.h"
#include "framework/panels/collect/collecting_manager.h"
#include "framework/player/currency/currency.h"
#include "game/level/play/game_broker.h"
#include "game/state/currency_facade.h"

namespace game {

namespace {

// The currencies the booster shop grants.
std::vector<int> BoosterShopCurrencies() {
  std::vector<int> ids;
  for (const auto& currency : {Decor::GetCurrency(), Hint::GetCurrency(), Shuffle::GetCurrency(), Freeze::GetCurrency(),
                               ThrowOut::GetCurrency()}) {
    // A currency that is not there is left out, so the list may hold fewer than five ids or none.
    if (currency) ids.push_back(currency->Id());
  }
  return ids;
}

}  // namespace

void CheckIngameCollect::Reflect(engine::TypeInfo<CheckIngameCollect>& type) { type.Base<engine::Component>(); }

void CheckIngameCollect::OnEnable() {
  // Passing false makes the handler wait for the event. With true, enabling this component while a
  // level controller exists would start the ignoring at once. The scope is matched as text, so its
  // spelling must equal the sender's.
  GameBroker::Subscribe("AddIngoredCurrency", GameBroker::Handler::Bind(*this, &CheckIngameCollect::OnAddIngored),
                        false);
  GameBroker::Subscribe("RemoveIngoredCurrency", GameBroker::Handler::Bind(*this, &CheckIngameCollect::OnRemoveIngored),
                        false);
}

void CheckIngameCollect::OnDisable() {
  GameBroker::Unsubscribe("AddIngoredCurrency", GameBroker::Handler::Bind(*this, &CheckIngameCollect::OnAddIngored));
  GameBroker::Unsubscribe("RemoveIngoredCurrency",
                          GameBroker::Handler::Bind(*this, &CheckIngameCollect::OnRemoveIngored));
}

void CheckIngameCollect::OnAddIngored(GameManager&) {
  engine::LogInfo("Add Ingored");
  orvix::CollectingManager* collect = orvix::CollectingManager::Ins();
  if (!collect) return;
  for (int id : BoosterShopCurrencies()) collect->AddIgnoredCurrency(id);
}

void CheckIngameCollect::OnRemoveIngored(GameManager&) {
  engine::LogInfo("Remove Ingored");
  orvix::CollectingManager* collect = orvix::CollectingManager::Ins();
  // Without a collecting manager there is no ignore list to change, so the event has no effect.
  if (!collect) return;
  for (int id : BoosterShopCurrencies()) collect->RemoveIgnoredCurrency(id);
}

}  // namespace game
